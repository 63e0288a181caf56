// The war's later conversations in play, run headless with a fixed seed on the game's own scene
// and renderer, with screenshots for review. The user's Hero and a team-mate hold a district two
// Villains challenge; in turn: a Villain defects to the Heroes and the sides line up anew; the
// user is beaten and the winner's join-or-die question is answered yes and, in a second run, no;
// a Villain the user beat begs for mercy, taken in once and refused once; the user beats both
// Villains and the Heroes celebrate the victory with its speech; and in a Bathroom ruled by a
// Villain, the user walks to the mirror and a Villain there refuses it. Usage:
//   war_talk_story --out DIR [--seed N] [--place LOCATION]
// Writes DIR/talk_1_defection.png, talk_2_join_question.png, talk_3_join_yes.png,
// talk_4_join_no.png, talk_5_mercy_yes.png, talk_6_mercy_no.png, talk_7_victory.png and
// talk_8_mirror_refused.png; exits 0 when every scene went as the war's rules give it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bodies/dressing.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "control/control_state.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "sheet_kit.h"
#include "storylines/defeat.h"
#include "storylines/teams.h"
#include "storylines/wars.h"
#include "war_kit.h"
#include "world/arena.h"
#include "world/locations.h"
#include "core/source_tree.h"

namespace {

using war_kit::Row;
using war_kit::Team;

constexpr int kBathroom = 5;
constexpr int kMaxTicks = 900;
constexpr const char* kTool = "war_talk_story";

struct Cast {
  int user = 0, mate = 0, villain = 0, villainMate = 0;  // scene persons
  int userChar = 0, villainChar = 0, villainMateChar = 0;
};

std::string data;
std::string out;
std::uint64_t seed = 1;
int place = 29;

// A fresh roster and scene at `where`: the user's Hero and a team-mate (in `heroIdentity`),
// two Villains in costume, the district ruled by the user or by the Villains' captain.
bool Stage(Cast& cast, int where, bool villainsRule, std::uint64_t s, int heroIdentity = 2) {
  platform::ClearStage();
  ResetGameState();
  SeedRandom(s);
  if (sheet_kit::LoadSheetData(kTool, data) < 4) return false;
  const std::vector<int> heroes = war_kit::Pick(kHeroes, 2, {});
  const std::vector<int> villains = war_kit::Pick(kVillains, 2, heroes);
  if (heroes.size() < 2 || villains.size() < 2) return false;
  war_kit::EmptyDistrict(where);
  for (int c : heroes) war_kit::Bring(c, where, heroIdentity);
  for (int c : villains) war_kit::Bring(c, where, 2);
  const int ruler = villainsRule ? villains[0] : heroes[0];
  locations.mapBoss[Row(where)] = ruler;
  locations.mapOldBoss[Row(where)] = ruler;
  locations.mapThreat[Row(where)] = 0;
  gam.gamActive = 1;
  gam.gamChar = heroes[0];
  gam.gamHours = 12;
  war_kit::OpenScene(where);
  cast.user = FindCharacter(heroes[0]);
  cast.mate = FindCharacter(heroes[1]);
  cast.villain = FindCharacter(villains[0]);
  cast.villainMate = FindCharacter(villains[1]);
  cast.userChar = heroes[0];
  cast.villainChar = villains[0];
  cast.villainMateChar = villains[1];
  if (cast.user == 0 || cast.mate == 0 || cast.villain == 0 || cast.villainMate == 0) {
    std::fprintf(stderr, "%s: the cast is not in the scene\n", kTool);
    return false;
  }
  for (int p = 1; p <= players.no_plays; ++p) players.pControl[Row(p)] = p == cast.user ? 1 : 0;
  // The scene was set up as a fight scene, which dresses everyone in costume.
  for (int p : {cast.user, cast.mate}) {
    if (heroIdentity == 2) continue;
    players.pCostume[Row(p)] = heroIdentity;
    UpdateCostume(p, players.pChar[Row(p)], heroIdentity, 1);
    roster.charCostume[Row(players.pChar[Row(p)])] = heroIdentity;
  }
  // Two and two, a short step apart across the middle of the floor.
  const double mid = arena.arenaWidth / 2;
  players.pX[Row(cast.mate)] = mid - 140;
  players.pX[Row(cast.user)] = mid - 60;
  players.pX[Row(cast.villain)] = mid + 60;
  players.pX[Row(cast.villainMate)] = mid + 140;
  for (int p : {cast.mate, cast.user, cast.villain, cast.villainMate}) {
    players.pTX[Row(p)] = players.pX[Row(p)];
    players.pGround[Row(p)] = players.pY[Row(p)] = players.pTY[Row(p)] = 300;
  }
  for (int t = 0; t < 3; ++t) GameScreen();
  return true;
}

bool RunUntil(const std::function<bool()>& done, int limit = kMaxTicks) {
  for (int t = 0; t < limit; ++t) {
    if (done()) return true;
    GameScreen();
  }
  return done();
}

bool Showing(int id, int stage, int page = 1) {
  return promo.matchPromo == id && promo.negStage == stage && promo.promoPage == page &&
         promo.promoTim > 40;
}

// The user's answer to the question that waits: the first (a press on it) or the second.
void Answer(int id, bool first) {
  RunUntil([&] {
    return promo.matchPromo != id || (promo.negStage == kStageQuestion && promo.promoTim > 30);
  });
  if (first) {
    ctl.cClick = 1;
    pads.cMouseX = 300;
    pads.cMouseY = 339;
  } else {
    ctl.cExit = 1;
  }
  GameScreen();
  ctl.cClick = 0;
  ctl.cExit = 0;
}

void Report(const char* scene, bool ok) {
  std::printf("%s: %s %s\n", kTool, scene, ok ? "as the rules give it" : "went WRONG");
}

bool Defection() {
  Cast c;
  if (!Stage(c, place, false, seed)) return false;
  DeclareWar(c.user, c.villain);
  TriggerPromo(c.villainMate, c.villain, 1005);
  const bool spoke = RunUntil([] { return Showing(1005, kStageTalk); });
  war_kit::Shot(kTool, out, "talk_1_defection.png");
  RunUntil([] { return promo.matchPromo == 0; });
  const bool ok = spoke && Team(c.villainMateChar) == kHeroes && CombatStatus(c.villainMate) > 0;
  Report("the defection", ok);
  return ok;
}

// The user, beaten by the Villain captain, is asked to join or die.
bool JoinOrDie(bool yes) {
  Cast c;
  if (!Stage(c, place, false, seed)) return false;
  DeclareWar(c.user, c.villain);
  players.pAttacker[Row(c.user)] = c.villain;
  players.pHealth[Row(c.user)] = 0;
  TriggerDeath(c.user, 100);
  TriggerPromo(c.villain, c.user, 1016);
  bool asked = true;
  if (yes) {
    asked = RunUntil([] {
      return promo.matchPromo == 1016 && promo.negStage == kStageQuestion && promo.promoTim > 30;
    });
    war_kit::Shot(kTool, out, "talk_2_join_question.png");
  }
  Answer(1016, yes);
  const bool replied = RunUntil([] { return Showing(1016, kStageOutcome); });
  war_kit::Shot(kTool, out, yes ? "talk_3_join_yes.png" : "talk_4_join_no.png");
  RunUntil([] { return promo.matchPromo == 0; });
  const bool outcome = yes ? players.pDead[Row(c.user)] == 0 && Team(c.userChar) == kVillains
                           : players.pDead[Row(c.user)] == 1 && Team(c.userChar) == kHeroes;
  const bool ok = asked && replied && outcome;
  Report(yes ? "join or die, answered yes" : "join or die, answered no", ok);
  return ok;
}

// A Villain the user has beaten begs to be spared and taken in.
bool Mercy(bool yes) {
  Cast c;
  if (!Stage(c, place, false, seed)) return false;
  DeclareWar(c.user, c.villain);
  players.pAttacker[Row(c.villainMate)] = c.user;
  players.pHealth[Row(c.villainMate)] = 0;
  TriggerDeath(c.villainMate, 100);
  TriggerPromo(c.villainMate, c.user, 1017);
  Answer(1017, yes);
  const bool replied = RunUntil([] { return Showing(1017, kStageOutcome); });
  war_kit::Shot(kTool, out, yes ? "talk_5_mercy_yes.png" : "talk_6_mercy_no.png");
  RunUntil([] { return promo.matchPromo == 0; });
  const int p = c.villainMate;
  const bool outcome = yes ? players.pDead[Row(p)] == 0 && Team(c.villainMateChar) == kHeroes &&
                                 ToWhole(roster.charPartner[Row(c.userChar)]) == c.villainMateChar
                           : players.pDead[Row(p)] == 1 && Team(c.villainMateChar) == kVillains;
  const bool ok = replied && outcome;
  Report(yes ? "mercy, granted" : "mercy, refused", ok);
  return ok;
}

// The user beats both Villains: the war ends, the Heroes celebrate and the winner speaks. The
// elimination's own words may go on instead of the victory's, so a few draws are tried.
bool Victory() {
  for (std::uint64_t k = 0; k < 6; ++k) {
    Cast c;
    if (!Stage(c, place, false, seed + k)) return false;
    DeclareWar(c.user, c.villain);
    for (int loser : {c.villainMate, c.villain}) {
      RunUntil([] { return promo.matchPromo == 0; });
      players.pAttacker[Row(loser)] = c.user;
      players.pHealth[Row(loser)] = 0;
      TriggerDeath(loser, 100);
    }
    const int id = promo.matchPromo;
    if (id < 1020 || id > 1025) continue;
    const bool cheering = players.pReaction[Row(c.user)] != 0 || players.pTaunt[Row(c.user)] > 0;
    const bool spoke = RunUntil([id] { return Showing(id, kStageTalk); });
    war_kit::Shot(kTool, out, "talk_7_victory.png");
    const bool settled = ToWhole(locations.mapThreat[Row(place)]) < 0 &&
                         Team(ToWhole(locations.mapBoss[Row(place)])) == kHeroes;
    std::printf("%s: the victory speaks promo %d\n", kTool, id);
    const bool ok = cheering && spoke && settled;
    Report("the victory", ok);
    return ok;
  }
  Report("the victory (no victory talk in six draws)", false);
  return false;
}

// In a Bathroom the Villains rule, the user walks through the mirror's door: a Villain refuses.
bool MirrorRefused() {
  Cast c;
  // The Heroes come as civilians, whom the Villains do not challenge; no grudge either: the
  // Villains only watch the door.
  if (!Stage(c, kBathroom, true, seed, 1)) return false;
  const int cast[] = {c.userChar, players.pChar[Row(c.mate)], c.villainChar, c.villainMateChar};
  for (int a : cast)
    for (int b : cast) roster.charRelationship[Row(a)][Row(b)] = 0;
  for (int p = 1; p <= players.no_plays; ++p) players.pAnger[Row(p)] = 0;
  // The mirror is a door in the back wall at the right: the user stands below it and walks up.
  const std::size_t u = Row(c.user);
  players.pX[u] = players.pTX[u] = arena.arenaWidth - 80;
  players.pGround[u] = players.pY[u] = players.pTY[u] = arena.arenaHorizon + 40;
  players.pX[Row(c.villainMate)] = players.pTX[Row(c.villainMate)] = arena.arenaWidth - 250;
  // Walked there by the computer's legs (no hand on the controls here), into the wall.
  players.pControl[u] = 0;
  bool refused = false;
  for (int t = 0; t < kMaxTicks && !refused && scr.go == 0; ++t) {
    players.pTX[u] = arena.arenaWidth - 80;
    players.pTY[u] = arena.arenaHorizon - 60;
    players.pAgenda[u] = 0;
    GameScreen();
    refused = promo.matchPromo == 1043;
  }
  players.pControl[u] = 1;
  std::printf("%s: the user stands at %.0f, %.0f\n", kTool, players.pX[u], players.pGround[u]);
  const bool spoke = RunUntil([] { return Showing(1043, kStageTalk); });
  war_kit::Shot(kTool, out, "talk_8_mirror_refused.png");
  const int witness = promo.promoActor[kSpeaker];
  const bool angry = witness > 0 && players.pAnger[Row(witness)] == c.user;
  RunUntil([] { return promo.matchPromo == 0; });
  const bool ok = refused && spoke && angry && scr.go == 0;
  Report("the mirror refused", ok);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  war_kit::StoryArgs args;
  if (!war_kit::ReadStoryArgs(kTool, argc, argv, args)) return 2;
  out = args.out;
  seed = args.seed;
  place = args.place;
  std::error_code made;
  std::filesystem::create_directories(out, made);
  data = std::string(SourceTreeDir()) + "/data";
  platform::SetDataDir(data);
  if (!platform::OpenHeadlessRenderer()) {
    std::fprintf(stderr, "%s: no headless renderer\n", kTool);
    return 1;
  }
  bool ok = Defection();
  ok = JoinOrDie(true) && ok;
  ok = JoinOrDie(false) && ok;
  ok = Mercy(true) && ok;
  ok = Mercy(false) && ok;
  ok = Victory() && ok;
  ok = MirrorRefused() && ok;
  platform::ClearStage();
  platform::CloseRenderer();
  return ok ? 0 : 1;
}
