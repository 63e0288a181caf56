/*
 * Settles what a defeat costs the user, in two calls that must come in order. DefeatReports takes
 * the war path when the district's threat is above 0 and the peace path otherwise; each may roll
 * for a capture, hand the district to a new ruler and name a reporter. A capture is passed on by
 * setting scr.go to -5. DefeatOutcome then reads scr.go and the reporter to choose between a cell,
 * the Bedroom and the Hospital.
 */
#include "core/defeat_outcomes.h"

#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "storylines/missions.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "world/fixtures.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

constexpr int kHospital = 11, kPrisonBlock = 14, kBedroom = 40;
constexpr int kAlwaysSuper = -1;
constexpr int kAsleepLying = 104, kAsleepPose = 1052;
constexpr int kLostPowersPromo = 222;
enum Report {
  kHeld = 1030,
  kLost = 1031,
  kTakenAnyway = 1032,
  kAttackFailed = 1033,
  kCapturedDefending = 1034,
  kCapturedAttacking = 1035,
  kCapturedNoWar = 1036,
};

size_t Row(int c) { return static_cast<size_t>(c); }
bool IsChar(int c) { return c >= 1 && c <= no_chars; }
// 0 means both no team and a number outside the roster, so callers also test IsChar before they
// compare teams.
int Team(int c) { return IsChar(c) ? ToWhole(roster.charTeam[Row(c)]) : 0; }

// The one who beat the user, if it is of another team (independents never capture).
bool RivalAttacker(int attacker) {
  const int t = Team(attacker);
  return IsChar(attacker) && t != 0 && t != Team(gam.gamChar);
}

void QueueReport(int reporter, int promo) {
  if (!IsChar(reporter)) return;
  roster.charPromo[Row(reporter)] = promo;
}

void LearnsIdentity(int c) {
  if (IsChar(c) && IsChar(gam.gamChar)) roster.charKnowledge[Row(c)][Row(gam.gamChar)] = 1;
}

// Only a capture yields a reporter here. A threat equal to the user's number negated marks a
// settled challenger: for user 7, a threat of -7 selects the Rnd(0, 1) roll instead of Rnd(0, 3).
int PeaceReports(int here, int attacker) {
  int reporter = 0;
  const double threat = locations.mapThreat[Row(here)];
  if (here != kPrisonBlock && RivalAttacker(attacker)) {
    const bool settledChallenger = IsChar(gam.gamChar) && threat == -gam.gamChar;
    const bool captured = settledChallenger ? Rnd(0, 1) == 0 : Rnd(0, 3) == 0;
    if (captured) {
      reporter = attacker;
      scr.go = -5;
      QueueReport(attacker, kCapturedNoWar);
      roster.charPromoVariable[Row(attacker)] = here;
      LearnsIdentity(attacker);
    }
  }
  // Captured or not, a ruler of the user's team loses the district to the attacker.
  const int boss = ToWhole(locations.mapBoss[Row(here)]);
  if (IsChar(attacker) && IsChar(boss) && Team(boss) == Team(gam.gamChar)) {
    locations.mapOldBoss[Row(here)] = boss;
    locations.mapBoss[Row(here)] = attacker;
  }
  return reporter;
}

// The last active, living team-mate of the user's person, in person order.
int LastTeamMate() {
  // The search goes on after a match: with team-mates at persons 3 and 6 it returns 6, and with
  // none it returns 0.
  int found = 0;
  const int me = players.matchPlayer;
  for (int p = 1; p <= players.no_plays && p < kPlayerRows; ++p) {
    const size_t n = static_cast<size_t>(p);
    if (p == me || players.pActive[n] <= 1 || players.pDead[n] != 0) continue;
    if (TeamMates(me, p) != 0) found = p;
  }
  return found;
}

// Finds a reporter first, then rolls for capture, which may replace that reporter, and only then
// judges the district, because both judgements below depend on the capture.
int WarReports(int here, int attacker) {
  // The nearest ally may lie dead on the floor; only a living one reports.
  int person = FindAlly(players.matchPlayer, 0);
  if (person > 0 && players.pDead[static_cast<size_t>(person)] != 0) person = 0;
  if (person == 0) person = LastTeamMate();
  // From here on the reporter is a roster row, no longer a person's index.
  int reporter = person > 0 ? players.pChar[static_cast<size_t>(person)] : 0;
  if (!IsChar(reporter)) reporter = 0;

  bool captured = false;
  // With nobody on the user's side to report, a rival attacker captures whatever the roll gives.
  if (here != kPrisonBlock && RivalAttacker(attacker) && (Rnd(0, 2) == 0 || reporter == 0)) {
    reporter = attacker;
    captured = true;
    scr.go = -5;
  }
  if (reporter > 0) {
    roster.charPromoVariable[Row(reporter)] = here;
    LearnsIdentity(reporter);
  }

  const int boss = ToWhole(locations.mapBoss[Row(here)]);
  const int challenger = ToWhole(locations.mapThreat[Row(here)]);
  locations.mapOldBoss[Row(here)] = boss;
  int report = 0;
  if (IsChar(boss) && Team(boss) == Team(gam.gamChar)) {
    if (captured) {
      // After a capture the reporter is the attacker, so the captor becomes ruler.
      locations.mapBoss[Row(here)] = reporter;
      report = kCapturedDefending;
    } else if (Rnd(0, 2) > 0) {
      locations.mapBoss[Row(here)] = challenger;
      report = kLost;
    } else {
      report = kHeld;
    }
  }
  // Tests the challenger as read before mapBoss changed. A capture on this side leaves the ruler
  // in place.
  if (IsChar(challenger) && Team(challenger) == Team(gam.gamChar)) {
    if (captured) {
      report = kCapturedAttacking;
    } else if (Rnd(0, 2) == 0) {
      locations.mapBoss[Row(here)] = challenger;
      report = kTakenAnyway;
    } else {
      report = kAttackFailed;
    }
  }
  if (reporter > 0 && report > 0) QueueReport(reporter, report);
  // The war ends here whoever won.
  locations.mapThreat[Row(here)] = 0;
  return reporter;
}

}  // namespace

int DefeatReports() {
  const int here = gam.gamLocation;
  if (here < 0 || here > no_locations || !IsChar(gam.gamChar)) return 0;
  const int attacker = ToWhole(roster.charAttacker[Row(gam.gamChar)]);
  const int reporter = locations.mapThreat[Row(here)] > 0 ? WarReports(here, attacker)
                                                          : PeaceReports(here, attacker);
  platform::Log("Defeat at " + std::to_string(here) + ": attacker " + std::to_string(attacker) +
                ", reporter " + std::to_string(reporter) + (scr.go == -5 ? ", captured" : ""));
  return reporter;
}

void DefeatOutcome(int reporter) {
  const int me = gam.gamChar;
  if (!IsChar(me)) return;
  const size_t r = Row(me);
  const int here = gam.gamLocation;

  // SkipTime does not count the deadline down, so a running mission has to be closed here or it
  // would outlive the lost hours.
  if (gam.gamMission > 0) EndMission(-1);
  SkipTime(Rnd(24, 112));
  roster.charHealth[r] = 2500;
  roster.charFuel[r] = 2500;

  if (scr.go == -5) {
    const int team = Team(me);
    // Cells 1 to 3 hold team 1, cells 4 to 6 team 2, and anyone else may land in any of the six.
    const int cell = team == 1 ? Rnd(1, 3) : team == 2 ? Rnd(4, 6) : Rnd(1, 6);
    RelocateChar(me, kPrisonBlock, ToWhole(fixtures.cellX[static_cast<size_t>(cell)]),
                 ToWhole(fixtures.cellY[static_cast<size_t>(cell)]));
    if (IsChar(reporter)) {
      RelocateChar(reporter, kPrisonBlock, ToWhole(roster.charX[r]) + Rnd(-150, 150),
                   Rnd(300, 500));
    }
  } else {
    // A defeat in the Hospital leads to the Bedroom and one in the Bedroom to the Hospital; only
    // elsewhere does the roll decide.
    const bool bedroom = (Rnd(0, 1) == 0 && here != kBedroom) || here == kHospital;
    if (bedroom) {
      RelocateChar(me, kBedroom, 350, 300);
    } else {
      RelocateChar(me, kHospital, ToWhole(locations.mapWidth[kHospital] / 2), 300);
      if (Rnd(0, 1) == 0) {
        roster.charInjured[r] = Rnd(1, 4);
        roster.charHealth[r] = 5000;
      }
    }
    if (IsChar(reporter)) RelocateChar(reporter, gam.gamLocation, -1, -1);
  }

  // A kind of -1 is lost without a roll, any other nonzero kind only when the roll gives 0.
  const int kind = ToWhole(roster.charTransform[r]);
  if (kind != 0 && (kind == kAlwaysSuper || Rnd(0, 3) == 0)) {
    roster.charTransform[r] = 0;
    roster.charPromo[r] = kLostPowersPromo;
  }
  roster.charAnim[r] = kAsleepLying;
  roster.charAnimFrame[r] = kAsleepPose;
}
