// A scripted war over a district, run headless with a fixed seed on the game's own scene and
// renderer, with screenshots for review: a Hero ruler's side and a Villain side meet, the ruler
// challenges the Villains' captain and war is declared in the two pages of the challenge while
// the sides line up behind their captains and the bystanders leave the floor; a Villain who walked
// about as a civilian puts on the costume and announces that it joins; the fight goes on until one
// side's last fighter is beaten, the district changes hands, and the city map shows its new
// colour. Usage:
//   war_story --out DIR [--seed N] [--place LOCATION]
// Writes DIR/war_1_declared.png, war_2_sides.png, war_3_join.png, war_4_fight.png,
// war_5_won.png and war_6_map.png; exits 0 when the war was declared by talking, the sides
// lined up, the newcomer joined, the district changed hands and its map segment took the
// winner's colour.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bodies/dressing.h"
#include "bodies/player.h"
#include "bodies/transformation.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_screen.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "frontend/save_screens.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "sheet_kit.h"
#include "storylines/relationships.h"
#include "storylines/teams.h"
#include "storylines/war_promos.h"
#include "storylines/wars.h"
#include "war_kit.h"
#include "world/arena.h"
#include "world/city_map.h"
#include "world/locations.h"
#include "world/relocation.h"
#include "core/source_tree.h"

namespace {

constexpr int kPerSide = 4, kBystanders = 3;
constexpr int kMaxTalkTicks = 400;  // the challenge's pages, unskipped
constexpr int kMaxFightTicks = 20000;
constexpr double kFighterHealth = 700;  // a short war: a few good blows beat anyone

using war_kit::Row;
using war_kit::Team;

bool Challenging() {
  return promo.matchPromo == kPromoChallenge || promo.matchPromo == kPromoChallengeAnswered;
}

// The one who stays to watch, rather than leave the floor with the other bystanders.
int watcher = 0;
double watcherFuel = 0;  // the watcher's power energy, held back while it watches

// Runs the scene until `done`, at most `limit` ticks; whether it came.
template <class Done>
bool RunUntil(Done done, int limit) {
  for (int t = 0; t < limit && scr.go == 0; ++t) {
    if (done()) return true;
    if (watcher > 0) {
      players.pTX[Row(watcher)] = players.pX[Row(watcher)];
      players.pTY[Row(watcher)] = players.pGround[Row(watcher)];
      // With no energy to spare it never changes identity by chance before the story has it.
      players.pFuel[Row(watcher)] = 0;
    }
    GameScreen();
  }
  return done();
}

// Every fighter of the war stands or walks behind its captain, everyone else walks off.
bool SidesLinedUp(int captainA, int captainB) {
  bool ok = true;
  for (int p = 1; p <= players.no_plays; ++p) {
    if (p == captainA || p == captainB || p == watcher || players.pActive[Row(p)] <= 1) continue;
    const double tx = players.pTX[Row(p)];
    if (CombatStatus(p) == 0) {
      if (tx > -200 && tx < arena.arenaWidth + 200) ok = false;
      continue;
    }
    const int lead =
        Team(players.pChar[Row(p)]) == Team(players.pChar[Row(captainA)]) ? captainA : captainB;
    const int other = lead == captainA ? captainB : captainA;
    const double gap =
        (tx - players.pX[Row(lead)]) * (players.pX[Row(lead)] > players.pX[Row(other)] ? 1 : -1);
    if (gap < 20 || gap > 100) ok = false;
  }
  return ok;
}

bool Shot(const std::string& dir, const std::string& name) {
  return war_kit::Shot("war_story", dir, name);
}

}  // namespace

int main(int argc, char** argv) {
  war_kit::StoryArgs args;
  if (!war_kit::ReadStoryArgs("war_story", argc, argv, args)) return 2;
  const std::string& out = args.out;
  const std::uint64_t seed = args.seed;
  const int place = args.place;
  ResetGameState();
  SeedRandom(seed);
  const std::string data = std::string(SourceTreeDir()) + "/data";
  platform::SetDataDir(data);
  if (sheet_kit::LoadSheetData("war_story", data) < 2 * kPerSide + kBystanders) return 1;
  if (!platform::OpenHeadlessRenderer()) {
    std::fprintf(stderr, "war_story: no headless renderer\n");
    return 1;
  }

  // The cast: Heroes, Villains and bystanders; nobody else is here.
  std::vector<int> heroes = war_kit::Pick(kHeroes, kPerSide, {});
  std::vector<int> villains = war_kit::Pick(kVillains, kPerSide, heroes);
  std::vector<int> taken = heroes;
  taken.insert(taken.end(), villains.begin(), villains.end());
  std::vector<int> bystanders = war_kit::Pick(kNoTeam, kBystanders, taken);
  taken.insert(taken.end(), bystanders.begin(), bystanders.end());
  const std::vector<int> reserve = war_kit::Pick(kVillains, 1, taken);
  if (reserve.empty()) {
    std::fprintf(stderr, "war_story: no Villain left to join the war\n");
    return 1;
  }
  const int newcomer = reserve[0];
  war_kit::EmptyDistrict(place);
  auto bring = [&](int c, int identity) { war_kit::Bring(c, place, identity); };
  for (int c : heroes) bring(c, 2);
  for (int c : villains) bring(c, 2);
  for (int c : bystanders) bring(c, 1);
  bring(newcomer, 1);
  // Nobody knows who the newcomer is or has any feeling about it, so it stays out of the war
  // until it shows itself.
  for (int c = 1; c <= no_chars; ++c) {
    roster.charKnowledge[Row(c)][Row(newcomer)] = 0;
    roster.charRelationship[Row(c)][Row(newcomer)] = 0;
    roster.charRelationship[Row(newcomer)][Row(c)] = 0;
  }
  const int ruler = heroes[0], challenger = villains[0];
  locations.mapBoss[Row(place)] = ruler;
  locations.mapOldBoss[Row(place)] = ruler;
  locations.mapThreat[Row(place)] = 0;
  gam.gamActive = 1;
  gam.gamChar = bystanders[0];  // the user looks on
  gam.gamHours = 12;
  opt.optPopulation = 100;

  // Set up as a fight scene would be, so that the roster's off-screen moves leave the cast
  // where it was put; then the story goes on.
  war_kit::OpenScene(place);
  for (int p = 1; p <= players.no_plays; ++p) {
    // The user looks on without a hand on the controls; everyone else is the computer's.
    if (p != players.matchPlayer) players.pControl[Row(p)] = 0;
    if (Team(players.pChar[Row(p)]) != kNoTeam) players.pHealth[Row(p)] = kFighterHealth;
  }
  const int ruling = FindCharacter(ruler), challenging = FindCharacter(challenger);
  const int joiner = FindCharacter(newcomer);
  if (ruling == 0 || challenging == 0 || joiner == 0) {
    std::fprintf(stderr, "war_story: the cast is not in the scene\n");
    return 1;
  }
  // The two captains face each other across the middle of the floor; the newcomer stands back.
  players.pX[Row(ruling)] = arena.arenaWidth / 2 - 90;
  players.pX[Row(challenging)] = arena.arenaWidth / 2 + 90;
  players.pX[Row(joiner)] = arena.arenaWidth / 2 + 160;
  watcher = joiner;
  watcherFuel = players.pFuel[Row(joiner)];
  // The scene was set up as a fight scene, which dresses everyone in costume: the newcomer
  // walks about as a civilian.
  players.pCostume[Row(joiner)] = 1;
  UpdateCostume(joiner, newcomer, 1, 1);
  roster.charCostume[Row(newcomer)] = 1;

  // The ruler sees the challenger and speaks up: the challenge declares the war on the set-up
  // tick of its first page, and the sides line up while the two speak.
  for (int t = 0; t < 3; ++t) GameScreen();
  TriggerPromo(ruling, challenging, kPromoChallenge);
  const int id = promo.matchPromo;
  const int defender = promo.promoActor[kSpeaker], attacker = promo.promoActor[kAddressee];
  std::printf("war_story: promo %d, P%d (%s) defends against P%d (%s)\n", id, defender,
              roster.charName[Row(players.pChar[Row(defender)])][2].c_str(), attacker,
              roster.charName[Row(players.pChar[Row(attacker)])][2].c_str());
  const bool silentBefore = locations.mapThreat[Row(place)] == 0;
  RunUntil([] { return promo.promoPage == 1 && promo.promoTim > 40; }, kMaxTalkTicks);
  const bool declared = silentBefore && locations.mapThreat[Row(place)] > 0 && Challenging();
  Shot(out, "war_1_declared.png");
  RunUntil([] { return !Challenging() || (promo.promoPage == 2 && promo.promoTim > 90); },
           kMaxTalkTicks);
  const bool linedUp = Challenging() && SidesLinedUp(attacker, defender);
  Shot(out, "war_2_sides.png");
  RunUntil([] { return !Challenging(); }, kMaxTalkTicks);

  // The newcomer puts on its costume in the war: it joins and says so.
  watcher = 0;
  players.pFuel[Row(joiner)] = watcherFuel;
  PlayTransformSound(joiner);
  players.pTransform[Row(joiner)] = GetTransformCode(newcomer);
  RunUntil([] { return promo.matchPromo == kPromoJoinEnemy || promo.matchPromo == kPromoJoinAlly; },
           kMaxTalkTicks);
  const bool announced =
      (promo.matchPromo == kPromoJoinEnemy || promo.matchPromo == kPromoJoinAlly) &&
      promo.promoActor[kSpeaker] == joiner;
  RunUntil([] { return promo.promoTim > 40; }, kMaxTalkTicks);
  const bool joined = CombatStatus(joiner) > 0;
  Shot(out, "war_3_join.png");
  std::printf("war_story: declared by talking %s, sides lined up %s, newcomer %s and %s\n",
              declared ? "yes" : "NO", linedUp ? "yes" : "NO", announced ? "spoke" : "was SILENT",
              joined ? "joined" : "did NOT join");

  const int oldRuler = ToWhole(locations.mapBoss[Row(place)]);
  int ticks = 0;
  bool fightShot = false;
  while (ticks < kMaxFightTicks && locations.mapThreat[Row(place)] > 0 && scr.go == 0 &&
         scr.screen == ScreenId::kGame) {
    GameScreen();
    ++ticks;

    if (!fightShot && ticks >= 240) fightShot = Shot(out, "war_4_fight.png");
  }
  for (int t = 0; t < 20 && scr.go == 0; ++t) GameScreen();
  Shot(out, "war_5_won.png");
  for (int p = 1; p <= players.no_plays; ++p) {
    const size_t n = Row(p);
    std::printf(
        "war_story: P%d %s, team %d, active %d, dead %d, anim %d, health %.0f, fights P%d\n", p,
        roster.charName[Row(players.pChar[n])][2].c_str(), Team(players.pChar[n]),
        players.pActive[n], players.pDead[n], players.pAnim[n], players.pHealth[n],
        CombatStatus(p));
  }
  const int newRuler = ToWhole(locations.mapBoss[Row(place)]);
  std::printf(
      "war_story: after %d ticks the ruler of %s is %d (team %d), was %d (team %d); threat %d\n",
      ticks, locations.mapName[Row(place)].c_str(), newRuler, Team(newRuler), oldRuler,
      Team(oldRuler), ToWhole(locations.mapThreat[Row(place)]));

  // The journey's map: the district in its new ruler's colour.
  platform::ClearStage();
  arena = {};
  gam.gamOldLocation = place;
  gam.gamLocation = place;
  scr.newScreen = ScreenId::kGame;
  scr.screen = ScreenId::kMap;
  SetUpMap();
  scr.gotim = 5;
  UpdateMap();
  Shot(out, "war_6_map.png");
  const platform::Clip* segment = arena.mapSegment[Row(place)];
  const bool changed = newRuler != oldRuler && locations.mapThreat[Row(place)] < 0;
  bool coloured = false;
  if (segment != nullptr) {
    const int team = Team(newRuler);
    coloured = team == 2 ? segment->GetColourTransform().redMultiplier == 1 &&
                               segment->GetColourTransform().greenMultiplier == 0
               : team == 1 ? segment->GetColourTransform().redMultiplier == 0 &&
                                 segment->GetColourTransform().greenMultiplier == 1
                           : segment->GetColourTransform().redMultiplier == 1 &&
                                 segment->GetColourTransform().greenMultiplier == 1;
  }
  std::printf("war_story: district %s, map segment %s\n", changed ? "changed hands" : "kept",
              coloured ? "in the ruler's colour" : "NOT in the ruler's colour");
  platform::ClearStage();
  platform::CloseRenderer();
  return declared && linedUp && announced && joined && changed && coloured ? 0 : 1;
}
