/*
 * Runs the user's single mission from choice to outcome, all of it kept in the shared mission
 * record and gamMission. AssignMission draws a client, a type and what that type needs, while
 * AssignRescue sets up a rescue for a given client. CheckMission then tests the goal for one
 * person at a time and, once it is met, may start a talk and calls EndMission. EndMission leaves
 * the client's answer pending, in person or by phone, and clears gamMission, which makes later
 * checks return at once. GetReward picks the code that is added to promo 570.
 */
#include "storylines/missions.h"

#include <cstddef>
#include <string>

#include "bodies/overhead_messages.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "storylines/war_sides.h"
#include "world/districts.h"
#include "world/locations.h"

namespace {

using namespace war_sides;

constexpr int kAfterlife = 0, kPartsUnknown = 41;
constexpr int kPayPhone = 40;
constexpr int kCarrying = 41, kCarryingHeavy = 121;  // AnimIds of a person with an item
constexpr int kGreen = 0x40E040, kRed = 0xFF3030;
// The open redraws end here; the rules leave them unbounded, which could hang the game.
constexpr int kMaxDraws = 200;

// A negative row or one past the table's end reads as 0, so callers may pass a row they have not
// checked.
int Whole(const std::vector<double>& table, int row) {
  return row >= 0 && Row(row) < table.size() ? ToWhole(table[Row(row)]) : 0;
}
int LocationOf(int c) { return IsChar(c) ? Whole(roster.charLocation, c) : 0; }
int UserTeam() { return TeamOfChar(gam.gamChar); }
int UserPerson() { return Person(players.matchPlayer) ? players.matchPlayer : 0; }
int RulerOf(int district) { return Whole(locations.mapBoss, district); }
bool HeldByUserTeam(int district) {
  return district > 0 && district <= no_locations && TeamOfChar(RulerOf(district)) == UserTeam();
}
bool Challenged(int district) { return Whole(locations.mapThreat, district) > 0; }

// The scene prop person p holds, 0 none.
int HeldProp(int p) {
  if (!Person(p)) return 0;
  const int w = players.pHolding[Row(p)];
  return w >= 1 && w <= sceneObjects.no_weaps ? w : 0;
}
// Missions remember the stock ID, not the scene row; FindWeapon turns it back into a row when the
// goal is checked.
int HeldStock(int p) {
  const int w = HeldProp(p);
  return w > 0 && Row(w) < weaps.weapStockID.size() ? weaps.weapStockID[Row(w)] : 0;
}
int HeldType(int p) {
  const int w = HeldProp(p);
  return w > 0 && Row(w) < weaps.weapType.size() ? weaps.weapType[Row(w)] : 0;
}
int CarriedItem(int p) {
  if (!Person(p)) return 0;
  const int i = players.pCarrying[Row(p)];
  return i >= 1 && i <= sceneObjects.no_items ? i : 0;
}
int CarriedStock(int p) {
  const int i = CarriedItem(p);
  return i > 0 && Row(i) < items.iStockID.size() ? items.iStockID[Row(i)] : 0;
}

// The user passes close by the person, sees it, and nobody is talking.
bool Near(int p) {
  const int up = UserPerson();
  return up > 0 && Person(p) && promo.matchPromo == 0 && InProximity(up, p, 100, 25, 1) > 0;
}

// A location in play where `fits` holds; the last draw when none came up.
template <class Fits>
int DrawLocation(Fits fits) {
  // This draw counts as the first, so the loop adds at most 199 and the 200th is returned
  // untested. Callers must cope with a location that does not fit.
  int l = RandomLocation(0);
  for (int k = 1; k < kMaxDraws && !fits(l); ++k) l = RandomLocation(0);
  return l;
}

bool AnyDistrict(bool heldByUser) {
  for (int d = 1; d <= no_locations; ++d)
    if (ActiveArea(d) > 0 && HeldByUserTeam(d) == heldByUser) return true;
  return false;
}

int DrawClient() {
  // A user with a team is called only by its own side while the draws last; without a team anyone
  // fit may call. After 100 unfit draws the next one is returned unchecked.
  const int user = gam.gamChar, team = UserTeam();
  int c = Rnd(1, no_chars);
  for (int k = 1; k <= 100; ++k) {
    const int where = LocationOf(c);
    // Nobody calls from the dead, the Afterlife or Parts Unknown.
    const bool fit = c != user && where != gam.gamLocation && where != kAfterlife &&
                     where != kPartsUnknown && Whole(roster.charDead, c) == 0 &&
                     !(team > 0 && TeamOfChar(c) != team);
    if (fit) break;
    c = Rnd(1, no_chars);
  }
  return c;
}

// Whether the type may be given now; `speaker` is the speaker's person, 0 on the phone.
bool TypeAllowed(int type, int speaker, int client, bool carrying) {
  const bool clientHere = LocationOf(client) == gam.gamLocation;
  if (type == kMissionMoveItem && !carrying) return false;
  // A client on the phone is normally drawn from another location, which rules out both of these
  // types for calls.
  if ((type == kMissionGiveProp || type == kMissionMoveItem) && !clientHere) return false;
  if (type == kMissionTakeProp && HeldProp(speaker) == 0 && HeldProp(UserPerson()) == 0)
    return false;
  // Defending needs a client of the user's side and an active district held by it, or DrawLocation
  // would have nothing to find.
  if (type == kMissionDefend &&
      (CountTerritory(UserTeam()) == 0 || !AnyDistrict(true) || TeamOfChar(client) != UserTeam()))
    return false;
  // With every district already the user's side's there is none to take.
  if (type == kMissionTakeDistrict && !AnyDistrict(false)) return false;
  return true;
}

int DrawType(int speaker, int client) {
  const int up = UserPerson();
  const bool carrying = CarriedItem(speaker) > 0 || CarriedItem(up) > 0;
  for (int k = 0; k < kMaxDraws; ++k) {
    int type = Rnd(6, 17);
    // A user with a team gets one of these two types in 1 of 3 rounds, on top of their share of
    // the plain draw.
    if (UserTeam() > 0 && Rnd(0, 2) == 0) type = Rnd(15, 16);
    if (carrying && Person(speaker)) {
      const int anim = players.pAnim[Row(speaker)];
      // This comes last and so overrides both draws above: 1 in 2 for the first pose, 1 in 3 for
      // the heavy one.
      if ((anim == kCarrying && Rnd(0, 1) == 0) || (anim == kCarryingHeavy && Rnd(0, 2) == 0))
        type = kMissionMoveItem;
    }
    if (TypeAllowed(type, speaker, client, carrying)) return type;
  }
  // TypeAllowed has no condition on this type, so it can be given when every draw was refused.
  return kMissionFind;
}

int DrawPropType(int speaker) {
  // When the client is to receive the prop, one it already holds would accomplish the mission at
  // the first check. Empty hands give 0, which no draw equals.
  const int avoid = HeldType(speaker);
  int type = Rnd(1, no_weaptypes);
  for (int k = 1; k < kMaxDraws; ++k) {
    if (type != avoid && weapTypes.weapBanned[Row(type)] <= 0 && type != kPayPhone) break;
    type = Rnd(1, no_weaptypes);
  }
  return type;
}

// Some of the rules draw lots, so the same character may be refused in one call and pass in the
// next.
bool TargetRefused(int c, int type, int client) {
  const int clientTeam = TeamOfChar(client);
  const int user = gam.gamChar;
  // A client with a team never wants an ally beaten, wants one unmasked only half the time, and
  // has props brought to allies alone.
  if (clientTeam > 0) {
    const bool same = TeamOfChar(c) == clientTeam;
    if (same && type == kMissionDefeat) return true;
    if (same && type == kMissionUnmask && Rnd(0, 1) > 0) return true;
    if (!same && (type == kMissionGiveProp || type == kMissionBringType)) return true;
  }
  if (type == kMissionUnmask) {
    // CheckMission counts the unmasking as done once this knowledge is above 0, so a character
    // already known would end the mission at once.
    if (roster.charKnowledge[Row(user)][Row(c)] > 0) return true;
    if (Whole(roster.charTransform, c) == 0) return true;
    if (Whole(roster.charCostume, c) != 2 && Rnd(0, 1) == 0) return true;
  }
  if (c == user || c == client) return true;
  const int where = LocationOf(c);
  // A target in the user's present location is refused too, so the user has to travel to it.
  return where == kAfterlife || where == kPartsUnknown || where == gam.gamLocation;
}

// Draws a target; when no draw passes, the last that is not the user or the client stands.
int DrawTarget(int type, int client) {
  // There are as many draws as characters, but repeats are possible, so a fitting character can be
  // missed. The fallback ignores the team, knowledge and location rules.
  int target = 0, fallback = 0;
  for (int k = 0; k < no_chars; ++k) {
    target = Rnd(1, no_chars);
    if (!TargetRefused(target, type, client)) return target;
    if (target != gam.gamChar && target != client) fallback = target;
  }
  return fallback > 0 ? fallback : target;
}

// A character has one pending promo, so this replaces an earlier one that was not yet spoken.
void Pend(int c, int id, int argument) {
  if (!IsChar(c)) return;
  roster.charPromo[Row(c)] = id;
  roster.charPromoVariable[Row(c)] = argument;
}

}  // namespace

// The type decides what the shared fields mean. missionTarget is a character for some types and a
// location for others; missionProp is a weapon's stock ID, an item's stock ID or a prop type. Code
// that reads them must look at gamMission first.
void AssignMission(int cyc) {
  Mission& m = mission;
  m.missionContext = 0;
  m.missionClient = 0;
  const int speaker = Person(cyc) ? cyc : 0;
  const int up = UserPerson();
  m.missionClient = speaker > 0 ? CharOf(speaker) : DrawClient();
  m.missionTarget = m.missionProp = m.missionLocation = 0;
  int type = DrawType(speaker, m.missionClient);
  platform::Log("Assigning mission " + std::to_string(type));
  m.missionDeadline = kMissionTicks;
  m.missionReward = 0;
  // This must precede the draws below, since it can change the type. The speaker's prop goes
  // before the user's; a client on the phone gives stock 0, so the mission becomes one to bring a
  // prop type, which then gets its prop and target below.
  if (type == kMissionGiveProp || type == kMissionTakeProp) {
    const int stock = speaker == 0             ? 0
                      : HeldStock(speaker) > 0 ? HeldStock(speaker)
                                               : HeldStock(up);
    if (stock > 0) {
      m.missionProp = stock;
    } else {
      type = kMissionBringType;
    }
  }
  if (type == kMissionBringType || type == kMissionBringClient)
    m.missionProp = DrawPropType(speaker);
  if (type == kMissionDefeat || type == kMissionFind || type == kMissionGiveProp ||
      type == kMissionBringType || type == kMissionUnmask) {
    m.missionTarget = DrawTarget(type, m.missionClient);
    // This is where the target is now; it is not updated if the target moves on. EndMission and
    // GetReward later ask who holds this place.
    m.missionLocation = LocationOf(m.missionTarget);
    platform::Log("Target " + std::to_string(m.missionTarget) + " " +
                  roster.charName[Row(m.missionTarget)][2]);
  }
  if (type == kMissionMoveItem)
    m.missionProp = CarriedStock(speaker) > 0 ? CarriedStock(speaker) : CarriedStock(up);
  const auto elsewhere = [](int l) { return l != gam.gamLocation; };
  switch (type) {
    case kMissionTakeProp:
    case kMissionMoveItem:
    case kMissionMeet:
      // These goals are tested against the location, so the present one is avoided: a meeting, for
      // one, could otherwise be over on the spot.
      m.missionTarget = m.missionLocation = DrawLocation(elsewhere);
      break;
    case kMissionTunnel:
      m.missionTarget = m.missionLocation = RandomLocation(0);
      break;
    case kMissionTakeDistrict:
      // TypeAllowed has already made sure that an active district outside the side's hands exists.
      m.missionTarget = DrawLocation([](int l) { return !HeldByUserTeam(l); });
      m.missionLocation = RandomLocation(0);
      break;
    case kMissionDefend:
      m.missionTarget = DrawLocation([](int l) { return HeldByUserTeam(l); });
      m.missionLocation = RandomLocation(0);
      break;
    default:
      break;
  }
  // Stored last, because the type may have changed since it was drawn.
  gam.gamMission = type;
}

void AssignRescue(int clientChar) {
  Mission& m = mission;
  gam.gamMission = kMissionRescue;
  m.missionContext = 0;
  m.missionClient = clientChar;
  m.missionProp = m.missionLocation = 0;
  m.missionDeadline = kMissionTicks;
  m.missionReward = 0;
  const int user = gam.gamChar;
  const int friend_ = Whole(roster.charFriend, user), lover = Whole(roster.charLover, user);
  // Fit to be rescued is a living friend, lover or teammate of the user who is not in the
  // Afterlife and not in the present scene.
  const auto refused = [&](int c) {
    if (!IsChar(c) || c == user) return true;
    const bool close = c == friend_ || c == lover || TeamOfChar(c) == UserTeam();
    return !close || LocationOf(c) == kAfterlife || Whole(roster.charDead, c) > 0 ||
           FindCharacter(c) > 0;
  };
  int target = 0, fallback = 0;
  for (int k = 0; k < 100; ++k) {
    target = Rnd(1, no_chars);
    // The first draw takes the lover over the friend, the second the friend: a lover who does
    // not qualify leaves the friend its turn.
    if (k < 2 && IsChar(friend_)) target = friend_;
    if (k == 0 && IsChar(lover)) target = lover;
    if (k == 1 && !IsChar(friend_) && IsChar(lover)) target = lover;
    if (!refused(target)) break;
    // The user's own character is never the one to rescue: the rescue pins it down and its
    // failure kills it.
    if (IsChar(target) && target != user && target != clientChar) fallback = target;
    // On the hundredth refusal the last usable draw is taken, though it may be no friend at all.
    if (k == 99) target = fallback > 0 ? fallback : target;
  }
  // Reached when no draw left a fallback: user 1 gets target 2, any other user gets target 1.
  if (target == user) target = user == 1 ? 2 : 1;
  m.missionTarget = target;
  platform::Log("Rescue target " + std::to_string(target));
}

// Called for one person at a time. Goals about a character wait for that character's turn, and
// goals about a thing laid down are tested on the user's turn, so one pass over the scene does not
// repeat them.
void CheckMission(int cyc) {
  const int type = gam.gamMission;
  if (type <= 0 || !Person(cyc)) return;
  const Mission& m = mission;
  const int c = CharOf(cyc), up = UserPerson();
  // A hand-over talk starts as the mission ends, in the same tick.
  const auto handOver = [&](int id) {
    TriggerPromo(cyc, up, id);
    EndMission(1);
  };
  switch (type) {
    case kMissionFind:
      if (c == m.missionTarget && Near(cyc)) {
        const int a = TeamOfChar(c), b = TeamOfChar(m.missionClient);
        // Promo 555 needs two different teams, such as 2 and 3; if either side has no team it is
        // 550.
        handOver(a > 0 && b > 0 && a != b ? 555 : 550);
      }
      break;
    case kMissionGiveProp:
    case kMissionBringType:
    case kMissionBringClient: {
      const int receiver = type == kMissionBringClient ? m.missionClient : m.missionTarget;
      if (c != receiver) break;
      // A given prop must be the very one in stock, while a brought one may be any of the right
      // type.
      const auto fits = [&](int p) {
        return type == kMissionGiveProp ? HeldProp(p) > 0 && HeldStock(p) == m.missionProp
                                        : HeldProp(p) > 0 && HeldType(p) == m.missionProp;
      };
      // The receiver may have picked the prop up without the user, in which case the mission ends
      // without a talk.
      if (fits(cyc)) {
        EndMission(1);
      } else if (fits(up) && Near(cyc)) {
        handOver(type == kMissionGiveProp ? 551 : type == kMissionBringType ? 552 : 553);
      }
      break;
    }
    case kMissionTakeProp: {
      if (cyc != up) break;
      // The prop must be present in the scene, out of every hand and bag, and its stock entry must
      // name the target location.
      const int w = FindWeapon(m.missionProp);
      if (Whole(weaponStock.stock_weapLocation, m.missionProp) == m.missionTarget && w > 0 &&
          weaps.weapHolder[Row(w)] == 0 && weaps.weapBag[Row(w)] == 0)
        EndMission(1);
      break;
    }
    case kMissionMoveItem: {
      if (cyc != up) break;
      const int i = FindItem(m.missionProp);
      // An item that is not in the scene gives row 0 and counts as not carried, so its stock
      // location alone decides.
      const bool carried = i > 0 && Row(i) < items.iCarrier.size() && items.iCarrier[Row(i)] > 0;
      if (Whole(itemStock.stock_iLocation, m.missionProp) == m.missionTarget && !carried)
        EndMission(1);
      break;
    }
    case kMissionUnmask:
      if (IsChar(m.missionTarget) &&
          roster.charKnowledge[Row(gam.gamChar)][Row(m.missionTarget)] > 0)
        EndMission(1);
      break;
    case kMissionTakeDistrict:
      // The side's rule is not enough while a threat to the district still stands.
      if (HeldByUserTeam(m.missionTarget) && !Challenged(m.missionTarget)) EndMission(1);
      break;
    case kMissionMeet:
      if (c == m.missionClient && gam.gamLocation == m.missionTarget && Near(cyc)) {
        // The reward code selects the thanks: 0 gives promo 570, 9 gives 579 and 12 gives 582.
        TriggerPromo(cyc, up, 570 + GetReward(cyc));
        // A second draw of nothing leaves the plain thanks for meeting.
        if (promo.matchPromo == 570) {
          promo.matchPromo = 554;
          platform::Log("Promo 554 starts: the thanks for meeting");
        }
        EndMission(1);
      }
      break;
    case kMissionRescue:
      if (c == m.missionTarget && Near(cyc)) handOver(556);
      break;
    default:
      break;
  }
}

int StayForMission(int char_) {
  if (!IsChar(char_)) return 0;
  const Mission& m = mission;
  switch (gam.gamMission) {
    case kMissionDefeat:
    case kMissionFind:
    case kMissionGiveProp:
    case kMissionBringType:
    case kMissionRescue:
      return m.missionTarget == char_ ? 1 : 0;
    case kMissionBringClient:
      return m.missionClient == char_ ? 1 : 0;
    // The client is held only after arriving; until then it must be free to travel to the meeting.
    case kMissionMeet:
      return m.missionClient == char_ && LocationOf(char_) == m.missionTarget ? 1 : 0;
    default:
      return 0;
  }
}

// Any value above 0 is success, all else failure. gamMission is cleared near the end, so a second
// call for the same mission does nothing.
void EndMission(int success) {
  const int type = gam.gamMission;
  if (type <= 0) return;
  Mission& m = mission;
  const int up = UserPerson(), client = m.missionClient, user = gam.gamChar;
  const bool clientAway = LocationOf(client) != gam.gamLocation;
  if (success > 0) {
    platform::Log("Mission " + std::to_string(type) + " accomplished");
    if (up > 0) OverheadMessage(up, "Accomplished!", kGreen);
    m.missionDisplay = 25;
    if (type == kMissionRescue) {
      Pend(client, 563, m.missionTarget);
    } else if (type != kMissionMeet) {
      Pend(client, 570, 0);
      if (clientAway) gam.gamPhonePromo = 570;
    }
  } else {
    platform::Log("Mission " + std::to_string(type) + " failed");
    if (up > 0) OverheadMessage(up, "Failed!", kRed);
    m.missionDisplay = -25;
    if (type == kMissionRescue) {
      if (IsChar(m.missionTarget)) {
        // The death goes into the roster, and also onto the person if the target is in the scene
        // now.
        roster.charDead[Row(m.missionTarget)] = 1;
        const int p = FindCharacter(m.missionTarget);
        if (Person(p)) players.pDead[Row(p)] = 1;
      }
      Pend(client, 564, m.missionTarget);
    } else {
      int id = 560;
      // Only a client of the user's own team goes beyond 560: 561 if the side holds the mission's
      // location, and then in 1 of 3 cases 562, which replaces either.
      if (TeamOfChar(client) > 0 && TeamOfChar(client) == TeamOfChar(user)) {
        if (m.missionLocation > 0 && HeldByUserTeam(m.missionLocation)) id = 561;
        if (Rnd(0, 2) == 0) id = 562;
      }
      Pend(client, id, 0);
      if (clientAway) gam.gamPhonePromo = id;
    }
  }
  promo.promoUsed[500] = EncodedTime();
  gam.gamOldMission = type;
  gam.gamMission = 0;
  // Filled in after the test for 561, so a mission without a location is not judged by the place
  // where it failed.
  if (m.missionLocation == 0) m.missionLocation = gam.gamLocation;
}

int GetReward(int cyc) {
  const int client = mission.missionClient, user = gam.gamChar;
  if (!IsChar(client) || !IsChar(user)) return 0;
  const auto stat = [](int c, int s) {
    // In costume 2 the stats are read four columns further on, so stat 3 comes from column 7.
    // Client and user are each read by what they wear.
    const int worn = Whole(roster.charCostume, c) == 2 ? 4 : 0;
    return roster.charStat[Row(c)][Row(s + worn)];
  };
  int reward = 0;
  // One number is drawn and only its own reward is tested: with r = 3 the client must beat the
  // user in stat 3, or the reward stays 0 for now.
  int r = Rnd(2, 6);
  for (int s = 2; s <= 4; ++s)
    if (r == s && stat(client, s) > stat(user, s)) reward = s;
  const int power = Whole(roster.charTrigger, client);
  if (r == 5 && power > 0 && power != Whole(roster.charTrigger, user)) reward = 5;
  const int fly = Whole(roster.charFlight, client), userFly = Whole(roster.charFlight, user);
  // Flight is offered only as a step up: level 1 to a user with 0, level 2 or more to a user with
  // at most 1.
  if (r == 6 && ((fly == 1 && userFly == 0) || (fly >= 2 && userFly <= 1))) reward = 6;
  // The second draw can replace the first reward but never resets it, so a reward of 3 survives if
  // nothing below applies.
  r = Rnd(9, 12);
  const int team = TeamOfChar(client);
  // A client of another team gives 10 in 5 of 8 cases: 1/4 by r, and half of the other 3/4.
  // Setting r to 10 keeps the test for 12 from replacing it.
  if (team > 0 && team != UserTeam() && (r == 10 || Rnd(0, 1) == 0)) {
    reward = 10;
    r = 10;
  }
  if (team > 0 && team == UserTeam()) {
    if (r == 9 && Whole(roster.charPartner, client) == 0) reward = 9;
    if (r == 11 && mission.missionLocation > 0 && !HeldByUserTeam(mission.missionLocation))
      reward = 11;
  }
  // The client must have a prop in hand and the user's hands must be empty; a cyc that is no
  // person is ruled out before its hands are looked at.
  if (r == 12 && Person(cyc) && HeldProp(cyc) > 0 && HeldProp(UserPerson()) == 0) reward = 12;
  platform::Log("Mission reward = " + std::to_string(reward));
  return reward;
}

void AccomplishTask(int, int) {}
void FailTask(int, int) {}
