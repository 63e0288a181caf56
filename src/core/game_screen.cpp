/*
 * Sets up a game scene and runs its ticks until it ends. SetUpGame fixes the location, picks the
 * people present, loads world, persons, objects and overlays in an order where later loads use
 * earlier results, then installs GameScreen as the tick handler. Each unpaused tick handles the
 * pause menu and music, walks the kTickSteps table, and finishes with the fade and the back key.
 * Those two leave the scene only by setting scr.go, which GameScreen reads last to call EndScene.
 */
#include "core/game_screen.h"

#include <cstddef>
#include <string>

#include "bodies/draw_list.h"
#include "bodies/health_meter.h"
#include "bodies/overhead_messages.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "control/gamepads.h"
#include "control/input_devices.h"
#include "control/menu_input.h"
#include "control/virtual_controls.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/scene_end.h"
#include "core/screen_state.h"
#include "core/screen_table.h"
#include "core/screens.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/projectiles.h"
#include "objects/scene_objects.h"
#include "objects/spurts.h"
#include "platform/app.h"
#include "platform/display.h"
#include "storylines/clock_display.h"
#include "storylines/missions.h"
#include "storylines/teams.h"
#include "storylines/wars.h"
#include "ui/ad_service.h"
#include "ui/menu_boxes.h"
#include "ui/music.h"
#include "ui/pause_menu.h"
#include "ui/screen_menus.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "ui/text_slots.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/city_map.h"
#include "world/districts.h"
#include "world/fixtures.h"
#include "world/lighting.h"
#include "world/locations.h"
#include "world/offscreen_world.h"
#include "world/scene_assembly.h"
#include "world/tunnels.h"

namespace {

constexpr int kTimeMachine = 18;
constexpr int kDeathThroes = 100, kDeathThroesEnd = 101;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// A row outside the table reads as 0, so a partner or location number can be looked up without a
// check.
double RosterAt(const std::vector<double>& table, int c) {
  return c >= 0 && c < static_cast<int>(table.size()) ? table[Row(c)] : 0;
}

bool StoryMode() { return gam.gamMode > 0; }

// The user's person, or 0 when the user's character is not in the scene.
int UserPerson() {
  const int p = players.matchPlayer;
  return p > 0 && p <= players.no_plays ? p : 0;
}

platform::Clip* AddFullScreen(const char* cls) {
  platform::Clip* clip = platform::Stage().AddChild(platform::CreateClip(cls));
  clip->scaleX = scr.resX;
  clip->scaleY = scr.resY;
  return clip;
}

void BringToTop(platform::Clip* clip) {
  if (platform::Clip* parent = clip->Parent())
    parent->SetChildIndex(clip, parent->NumChildren() - 1);
}

// Further human players on ports 2-4 (and the keyboard) take persons IncludeHuman picks.
void HandOutControllers() {
  if (opt.optGamepad <= 0) return;
  UserTakesFirstController();
  // On desktop builds with no pad on port 2, one person goes to the keyboard before the pads are
  // handed out. pGamepad 0 stands for the keyboard, 2 to 4 for a port.
  if (opt.optDevice <= 1 && opt.optMultiplayer > 0 && pads.padConnected[2] <= 0) {
    const int p = IncludeHuman();
    if (p > 0) {
      players.pControl[Row(p)] = 1;
      players.pGamepad[Row(p)] = 0;
    }
  }
  if (opt.optMultiplayer > 0 && pads.padConnected[1] > 0) {
    for (int port = 2; port <= 4; ++port) {
      const int p = IncludeHuman();
      if (pads.padConnected[Row(port)] > 0 && p > 0) {
        players.pControl[Row(p)] = 1;
        players.pGamepad[Row(p)] = port;
      }
    }
  }
}

// The user's partner, and whoever has the user as partner, follow the user's person.
void PartnersFollow() {
  const int user = UserPerson();
  if (!StoryMode() || user == 0) return;
  const int me = gam.gamChar;
  const int partner = ToWhole(RosterAt(roster.charPartner, me));
  for (int p = 1; p <= players.no_plays; ++p) {
    if (p == user) continue;
    const int c = players.pChar[Row(p)];
    // One direction is enough: this person is the user's partner, or names the user as its own.
    if (c != partner && ToWhole(RosterAt(roster.charPartner, c)) != me) continue;
    players.pAgenda[Row(p)] = players.pOldAgenda[Row(p)] = 1;
    players.pFoc[Row(p)] = user;
    // Written both ways round, because each person keeps its own row of whom it acknowledges.
    players.pAcknowledge[Row(p)][Row(user)] = 2;
    players.pAcknowledge[Row(user)][Row(p)] = 2;
  }
}

// The levels nest: optFX 2 gives explosions and spurts but no pools. A count of 0 also keeps the
// matching step of the tick table from running. Bullets are loaded at every level.
void LoadEffectRings() {
  sceneObjects.no_explosions = opt.optFX >= 1 ? kExplosionSlots : 0;
  sceneObjects.no_spurts = opt.optFX >= 2 ? kSpurtSlots : 0;
  sceneObjects.no_pools = opt.optFX >= 3 ? kPoolSlots : 0;
  if (sceneObjects.no_explosions > 0) LoadExplosions();
  if (sceneObjects.no_spurts > 0) LoadSpurts();
  if (sceneObjects.no_pools > 0) LoadPools();
  LoadBullets();
}

// Hidden, unless the user's character arrives dead: then the scene opens black and the user is
// revived at once.
void LoadBlackout() {
  platform::Clip* blackout = AddFullScreen("Blackout");
  blackout->blendMode = platform::BlendMode::kMultiply;
  music.gBlackout = blackout;
  const int me = gam.gamChar;
  // Both the roster row and the person's row must be revived. If pDead stayed set, UserSideLost
  // could hold the screen black and end the scene, where FadeToBlack should now fade it in. This
  // needs matchPlayer, so the persons are loaded before.
  if (RosterAt(roster.charDead, me) > 0) {
    blackout->visible = true;
    blackout->SetAlpha(1);
    roster.charDead[Row(me)] = 0;
    if (UserPerson() > 0) players.pDead[Row(UserPerson())] = 0;
  } else {
    blackout->visible = false;
    blackout->SetAlpha(0);
  }
}

// Builds the menu ahead of time and leaves it unseen: the boxes are inactive and invisible, and
// the arrow has an opacity of 0.
void LoadPauseMenu() {
  ChangeMenu();
  for (int b = 1; b <= menu.no_boxes && b <= kMenuRows; ++b) {
    menu.menuActive[Row(b)] = -1;
    if (platform::Clip* box = LiveMenuBox(b)) box->visible = false;
  }
  menu.foc = gameScene.oldFoc = 1;
  platform::Clip* arrow = platform::Stage().AddChild(platform::CreateClip("BackArrow"));
  arrow->x = 50 * scr.resX;
  arrow->y = 40 * scr.resY;
  platform::ColourTransform tint;
  tint.redMultiplier = 1.25;
  tint.greenMultiplier = 0.1;
  tint.blueMultiplier = 0.1;
  arrow->SetColourTransform(tint);
  arrow->SetAlpha(0);
  gameScene.menuArrow = arrow;
}

void LoadCityMap() {
  LoadMap();
  UpdateMap();
  for (platform::Clip* clip : {arena.gMap, arena.gMapHighlightLarge, arena.gMapHighlightSmall})
    if (clip) clip->visible = false;
}

// --- The tick's steps after the pause gate, in their fixed order. ---

bool Always() { return true; }
bool LightingOn() { return opt.optLighting > 0; }
bool HasCages() { return fixtures.no_cages > 0; }
bool HasCells() { return fixtures.no_cells > 0; }
bool InTimeMachine() { return gam.gamLocation == kTimeMachine; }
bool HasItems() { return sceneObjects.no_items > 0; }
bool HasProps() { return sceneObjects.no_weaps > 0; }
bool HasTunnels() { return tunnels.no_tunnels > 0; }
bool HasBullets() { return sceneObjects.no_bullets > 0; }
bool HasExplosions() { return sceneObjects.no_explosions > 0; }
bool HasSpurts() { return sceneObjects.no_spurts > 0; }
bool HasPools() { return sceneObjects.no_pools > 0; }
bool DisplaysOn() { return opt.optDisplays > 0; }
// Only a threat above 0 is a war; 0 and negative values are peace, as in DefeatReports.
bool AtWar() { return RosterAt(locations.mapThreat, gam.gamLocation) > 0; }

// Gives PlayerCycle the argument-free form the table needs. Set-up passes -1 instead of 0 for its
// untimed step.
void PersonsStep() { PlayerCycle(0); }

// The meter shows the user's person, or whoever it controls, or whoever controls it.
void MeterStep() {
  const int user = players.matchPlayer;
  meter.meterFoc = user;
  // The second test has the last word: when both fields are set, the meter shows the person being
  // controlled.
  if (user > 0 && user <= kMaxPlays) {
    if (players.pController[Row(user)] > 0) meter.meterFoc = players.pController[Row(user)];
    if (players.pControlling[Row(user)] > 0) meter.meterFoc = players.pControlling[Row(user)];
  }
  UpdateHealthMeter(meter.meterFoc);
}

// The name goes to the step trace. The runs test is asked every tick just before its step, so an
// earlier step can switch a later one on or off within the same tick.
struct TickStep {
  const char* name;
  bool (*runs)();
  void (*step)();
};

// clang-format off
constexpr TickStep kTickSteps[] = {
  {"ResetText",          Always,        ResetText},
  {"ManageTime",         Always,        ManageTime},
  {"ManageCamera",       Always,        ManageCamera},
  {"ManageLighting",     LightingOn,    ManageLighting},
  {"CageCycle",          HasCages,      CageCycle},
  {"ManageCells",        HasCells,      ManageCells},
  {"UpdateTimeLogs",     InTimeMachine, UpdateTimeLogs},
  {"ManageVehicles",     Always,        ManageVehicles},
  {"ManageAtmos",        Always,        ManageAtmos},
  {"FindGestures",       Always,        FindGestures},
  {"PlayerCycle",        Always,        PersonsStep},
  {"ItemCycle",          HasItems,      ItemCycle},
  {"WeaponCycle",        HasProps,      WeaponCycle},
  {"TunnelCycle",        HasTunnels,    TunnelCycle},
  {"BulletCycle",        HasBullets,    BulletCycle},
  {"ExplosionCycle",     HasExplosions, ExplosionCycle},
  {"SpurtCycle",         HasSpurts,     SpurtCycle},
  {"PoolCycle",          HasPools,      PoolCycle},
  {"UpdateHealthMeter",  DisplaysOn,    MeterStep},
  {"DisplayClock",       DisplaysOn,    DisplayClock},
  {"ManagePromos",       Always,        ManagePromos},
  {"DepthSorting",       Always,        DepthSorting},
  {"UpdateScreenBorder", AtWar,         UpdateScreenBorder},
};
// clang-format on

// Fades the screen to black while the user's side has lost, ending the scene once black, and
// fades a black screen back in otherwise.
void FadeToBlack() {
  platform::Clip* blackout = music.gBlackout;
  if (blackout == nullptr) return;
  if (UserSideLost()) {
    if (!blackout->visible) {
      blackout->visible = true;
      blackout->SetAlpha(0);
    }
    // Repeated on each tick of the fade, so that clips added since the last one do not cover the
    // black.
    BringToTop(blackout);
    blackout->SetAlpha(blackout->Alpha() + kFadeStep);
    // A hundred steps of 0.01 fall short of 1 by a rounding error.
    if (blackout->Alpha() >= 1 - 1e-9) {
      blackout->SetAlpha(1);
      // With optGameOver 0 the scene ends as a defeat, -4, which DefeatReports may turn into a
      // capture; any other setting ends it with -1.
      scr.go = opt.optGameOver == 0 ? -4 : -1;
    }
  } else if (blackout->visible) {
    // Also undoes a fade that was cut short: at steps of 0.01, an opacity of 0.4 clears in 40
    // ticks.
    BringToTop(blackout);
    blackout->SetAlpha(blackout->Alpha() - kFadeStep);
    if (blackout->Alpha() <= 1e-9) {
      blackout->SetAlpha(0);
      blackout->visible = false;
    }
  }
}

// The desktop back key leaves the scene, as a defeat when the user's person is beaten.
void BackKey() {
  // gotim grows only on ticks without a conversation, so time spent talking does not count towards
  // the ten ticks that must pass first.
  if (opt.optDevice > 1 || scr.gotim <= 10 || ctl.cExit <= 0 || promo.matchPromo != 0) return;
  ProduceSound(sounds.sBack, 0, 0, 1);
  const int user = UserPerson();
  const bool beaten = user > 0 && players.pDead[Row(user)] > 0;
  scr.go = beaten && opt.optGameOver == 0 ? -4 : -1;
}

}  // namespace

void ChoosePeoplePresent() {
  players.no_plays = 0;
  // A fractional cap rounds up in effect: optPopulation 52 gives 10.4, and since 10 is still below
  // that, an eleventh person is let in but not a twelfth.
  const double cap = opt.optPopulation / 5.0;
  for (int c = 1; c <= no_chars && players.no_plays < kMaxPlays; ++c) {
    if (ToWhole(roster.charLocation[Row(c)]) != gam.gamLocation) continue;
    // The cap binds story scenes only and lets the user's character through even when it is
    // reached. kMaxPlays limits every scene through the loop condition.
    if (!StoryMode() || c == gam.gamChar || players.no_plays < cap) {
      ++players.no_plays;
      players.pChar[Row(players.no_plays)] = c;
    }
  }
}

bool UserSideLost() {
  if (StoryMode()) {
    const int user = UserPerson();
    if (user == 0 || players.pDead[Row(user)] <= 0) return false;
    const int anim = players.pAnim[Row(user)];
    // The defeat waits until the death throes are over, so the fade does not start during them.
    if (anim == kDeathThroes || anim == kDeathThroesEnd) return false;
    // A conversation the user's person takes part in holds the defeat back; one between others
    // does not.
    return !(promo.matchPromo > 0 && FindActor(user) != 0);
  }
  if (promo.matchPromo != 0) return false;
  // With both sides cast, the fight is over as soon as either has nobody left, so this is true
  // when the user's side wins as well. Without two casts, it is over when at most one combatant
  // remains.
  if (teams.teamCastCount[1] > 0 && teams.teamCastCount[2] > 0)
    return teams.teamCount[1] == 0 || teams.teamCount[2] == 0;
  return CountCombatants(-1) <= 1;
}

void SetUpGame() {
  BeginScreenSetUp(ScreenId::kGame);
  if (opt.optFrameRate != 15) platform::SetTickRate(opt.optFrameRate);
  gam.gamSlowMotion = 0;
  PrepareInterstitial();
  drawList = {};

  if (StoryMode()) {
    // Must precede LoadWorld and ChoosePeoplePresent, which compares every character's location
    // with this one. A fight scene keeps the location it was given.
    gam.gamLocation = ToWhole(RosterAt(roster.charLocation, gam.gamChar));
    RelocateChars();
  }
  gam.matchPaused = 0;
  promo.matchPromo = 0;

  LoadWorld();
  if (opt.optLighting > 0) LoadLighting();
  if (VirtualControlsWanted()) LoadVirtualControls();

  ChoosePeoplePresent();
  // The number of fields depends on no_plays, so the people must have been chosen already.
  LoadTextFields(10 + players.no_plays);

  // Person 1 is the fallback for a scene without the user; the lines after the load replace it
  // when matchPlayer is set.
  arena.camFoc = 1;
  cam.camTempFoc = 0;
  cam.camTempTim = 0;
  // A user's person left from the scene before must not stand for one absent from this one.
  players.matchPlayer = 0;
  // Row 0 is loaded too, though it is nobody's person: UserPerson uses 0 for an absent user.
  for (int p = 0; p <= players.no_plays; ++p) LoadPlayer(p);
  if (players.matchPlayer > 0) arena.camFoc = players.matchPlayer;

  if (!StoryMode() && UserPerson() > 0)
    OverheadMessage(players.matchPlayer, "Control", kControlColour);
  // Both this and PartnersFollow write to the persons' rows, so they have to follow the loading
  // loop.
  HandOutControllers();
  PartnersFollow();
  // Each side's fighters start at its cast.
  if (!StoryMode()) {
    // UserSideLost ends a two-sided fight when either count is 0, so both must be filled before
    // the first tick.
    teams.teamCount[1] = teams.teamCastCount[1];
    teams.teamCount[2] = teams.teamCastCount[2];
  }

  for (int t = 0; t <= 2; ++t) teams.teamTerritory[Row(t)] = CountTerritory(t);
  // The captains are not saved: a war that goes on here takes its ruler and challenger.
  if (StoryMode()) ResumeWar();

  LoadItems();
  LoadWeapons();
  RestoreItemInteraction();
  tunnels.tunnelGo = 0;
  LoadTunnels();
  LoadEffectRings();

  if (opt.optDisplays > 0)
    LoadHealthMeter(players.matchPlayer, ToWhole(45 * scr.resX), ToWhole(32 * scr.resY));
  LoadSpeechBubble();

  music.arenaAtmos = ToWhole(RosterAt(locations.mapAtmos, gam.gamLocation));
  LoadAtmos(music.arenaAtmos);

  // One untimed step so that the first picture is complete.
  PlayerCycle(-1);
  // Runs without the table's gates but in the table's order: depth is sorted only after persons,
  // items and weapons have been stepped.
  ItemCycle();
  WeaponCycle();
  DepthSorting();

  arena.gScreenBorder = AddFullScreen("ScreenBorder");
  arena.mapBorderTim = 0;
  UpdateScreenBorder();
  LoadBlackout();
  LoadPauseMenu();
  LoadCityMap();
  // The pause menu's boxes lock input for their own time; the scene's lock is 10 ticks.
  scr.keytim = 10;
  // Comes last, so that no tick runs on a scene that is half loaded.
  InstallTickHandler(GameScreen);
}

void GameScreen() {
  // This stops everything, even the pause menu and the key lock. matchPaused further down stops
  // only the scene, while the lock, the menu and the music go on.
  if (scr.screenPaused != 0) return;
  if (scr.keytim > 0) --scr.keytim;
  TraceStep("PauseProcess", 0);
  PauseProcess();
  TraceStep("ManageMusic", 0);
  ManageMusic();
  // Tested after PauseProcess, so a change the menu makes to matchPaused takes effect in the same
  // tick.
  if (gam.matchPaused != 0) return;

  for (const TickStep& s : kTickSteps) {
    if (!s.runs()) continue;
    TraceStep(s.name, 0);
    s.step();
  }
  // Follows the steps so that it judges the persons as this tick left them.
  FadeToBlack();
  if (promo.matchPromo == 0) ++scr.gotim;
  // A positive value counts ticks, 1 becoming 2 and then 3. A negative one is seen by this tick's
  // steps and then returns to 0.
  if (ctl.cClick > 0) {
    ++ctl.cClick;
  } else if (ctl.cClick < 0) {
    ctl.cClick = 0;
  }
  BackKey();
  // Read last because a step, the fade or the back key may have set go during this tick.
  if (scr.go != 0) {
    TraceStep("EndScene", 0);
    EndScene();
  }
}
