// A fixture for the animation tests: a reset game state with two persons of plain characters
// standing apart on the game screen, empty prop tables and a recorder of the sounds started.
#pragma once

#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "animation/knockdowns.h"
#include "animation/lying.h"
#include "animation/state_predicates.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "platform/display.h"
#include "platform/log.h"
#include "scene_props_support.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"

namespace hallowmere_test {

class AnimationTest : public GameTest {
 protected:
  void SetUp() override {
    TakeDownBackground();
    GameTest::SetUp();
    animNotes = {};
    stepTrace = {};
    SeedRandom(4242);
    scr.screen = ScreenId::kGame;
    players.no_plays = 2;
    for (int c = 1; c <= 2; ++c) {
      const auto n = static_cast<size_t>(c);
      players.pChar[n] = c;
      players.pCostume[n] = 1;
      players.pX[n] = 100.0 * c;
      players.pY[n] = players.pGround[n] = 300;
      players.pHP[n] = 500;
      for (int s = 1; s <= 4; ++s) players.pStat[n][static_cast<size_t>(s)] = 80;
      roster.charStance[n] = {1, 1, 1};
    }
    sounds.sStep = SoundList(9, "step");
    sounds.sIce = "ice";
    sounds.sPain = SoundList(6, "pain");
    played().clear();
    effectSink = [](const SoundName& sound, double volume) { played().push_back({sound, volume}); };
    platform::SetLogSink(
        [this](platform::LogLevel, const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    TakeDownBackground();
    effectSink = nullptr;
    platform::SetLogSink(nullptr);
    stepTrace = {};
  }

  // The scene's background, bare but for a notice board part at x (world units), as the
  // Classroom's holds one.
  static void HangNoticeBoard(double x) {
    TakeDownBackground();
    arena.gBGClip = platform::Stage().AddChild(platform::CreateClip("EmptyClip"));
    platform::Clip* board = arena.gBGClip->AddChild(platform::CreateClip("EmptyClip"));
    board->name = "Board";
    board->x = x;
  }
  static void TakeDownBackground() {
    if (arena.gBGClip != nullptr && arena.gBGClip->Parent() != nullptr)
      arena.gBGClip->Parent()->RemoveChild(arena.gBGClip);
    arena.gBGClip = nullptr;
  }

  struct Played {
    SoundName sound;
    double volume;
  };
  static std::vector<Played>& played() {
    static std::vector<Played> list;
    return list;
  }
  static int PlayedCount(const SoundName& sound) {
    int k = 0;
    for (const auto& p : played()) k += p.sound == sound;
    return k;
  }

  // Scene prop 1 of the given type (and wear) in the person's hand.
  static void Hold(int person, int type, int wear = 0) {
    hallowmere_test::MakeSceneProps({type});
    weaps.weapWear[1] = wear;
    weaps.weapHolder[1] = person;
    players.pHolding[static_cast<size_t>(person)] = 1;
  }
  // A column of the prop-type table, set for one type.
  static void SetTypeColumn(std::vector<int>& column, int type, int value) {
    if (column.size() <= static_cast<size_t>(type)) column.resize(static_cast<size_t>(type) + 1);
    column[static_cast<size_t>(type)] = value;
  }

  bool LoggedContaining(const std::string& part) const {
    for (const auto& l : logLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logLines;
};

// The falls and the lying states, stepped without the rest of the frame.
class DownStatesTest : public AnimationTest {
 protected:
  // One tick of the down states as the frame runs them, with the condition step's down-time
  // count.
  static void Step(int person) {
    const auto n = static_cast<size_t>(person);
    FallStates(person);
    LyingStates(person);
    ++players.pAnimTim[n];
    if (players.pDT[n] > 0) --players.pDT[n];
  }
};

}  // namespace hallowmere_test
