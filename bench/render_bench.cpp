// RenderFrame and DepthSorting for a scene of 40 dressed persons, per tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/puppet_renderer.h"
#include "characters/costume_rules.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "platform/display.h"

namespace {

// Also the number of items credited per tick, so the reported rate is persons per second, not
// ticks per second.
constexpr int kPersons = 40;

// 40 persons of 13 limb clips with their costume sub-clips, walking through poses 1 and 2.
struct Scene {
  // Owns every limb clip. players.pLimb keeps plain pointers into it, so the scene must outlive
  // each RenderFrame call that uses them.
  platform::Clip container;
  Scene() {
    ResetGameState();
    players = {};
    drawList = {};
    scr.screen = ScreenId::kGame;
    SetNeutralPose(poses, 1);
    SetNeutralPose(poses, 2);
    // Both poses start neutral; setting a to 20 on each limb of pose 2 gives the alternating
    // frames something to change.
    for (int limb = 1; limb <= no_limbs; ++limb) {
      LimbPose p = GetLimbPose(poses, 2, limb);
      p.a = 20;
      SetLimbPose(poses, 2, limb, p);
    }
    players.no_plays = kPersons;
    for (int person = 1; person <= kPersons; ++person) {
      const auto n = static_cast<size_t>(person);
      players.pChar[n] = person;
      players.pCostume[n] = kCivilian;
      players.pTransition[n] = 5;
      players.pX[n] = person * 20;
      players.pY[n] = 200 + person;
      players.pFilterZ[n] = 200 + person;
      for (int slot = 1; slot <= kSlotCount; ++slot) SetCostumeVariant(person, kCivilian, slot, 1);
      for (int limb = 1; limb <= no_limbs; ++limb) {
        auto clip = std::make_unique<platform::Clip>("Limb");
        clip->SetTotalFrames(12);
        for (const char* sub : {"Shirt", "Sleeve", "Hair", "Hat", "Glove"}) {
          auto child = std::make_unique<platform::Clip>();
          child->name = sub;
          child->SetTotalFrames(300);
          clip->AddChild(std::move(child));
        }
        platform::Clip* sprite = container.AddChild(std::move(clip));
        players.pLimb[n][static_cast<size_t>(limb)] = sprite;
        // The limb's ID is the entity count read straight after logging, so nothing else may be
        // logged between these two lines.
        LogEntity(sprite, 0);
        players.pLimbID[n][static_cast<size_t>(limb)] = drawList.no_entities;
      }
    }
  }
};

void BM_RenderAndSort(benchmark::State& state) {
  Scene scene;
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    for (int person = 1; person <= kPersons; ++person) {
      const auto n = static_cast<size_t>(person);
      // Alternates poses 1 and 2 every ten ticks, with neighbours in opposite poses: person 1
      // shows pose 2 at tick 9 and pose 1 at tick 10.
      players.pAnimFrame[n] = (tick / 10 + person) % 2 + 1;
      // Depth stays within 200 to 249 and wraps: person 7 reaches 249 at tick 50 and drops to 200
      // at tick 51, so the sort keeps meeting a changed order.
      players.pFilterZ[n] = 200 + (person * 7 + tick) % 50;  // people walk past each other
      RenderFrame(person);
    }
    DepthSorting();
  }
  state.SetItemsProcessed(state.iterations() * kPersons);
}
BENCHMARK(BM_RenderAndSort);

}  // namespace
