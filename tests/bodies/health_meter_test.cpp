/*
 * Exercises the on-screen meter that follows one person, with its bars, name, transform icon and
 * the portrait beside it. The fixture resets the shared player, meter and portrait state, clears
 * the stage, and gives two characters a civilian and a super identity with different heads, tints
 * and names. Tests build the clips with LoadHealthMeter, advance them with UpdateHealthMeter once
 * per tick, and check pShowStat, which holds the values on display, or the clips themselves. The
 * stage owns those clips, so clearing it takes meter and portrait away.
 */
#include "bodies/health_meter.h"

#include <gtest/gtest.h>

#include <vector>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "conversations/portraits.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/text_field.h"
#include "test_support.h"

namespace {

constexpr int kP = 1, kQ = 2;
constexpr int kCivilianHead = 5, kSuperHead = 12;  // Head05, Head12

class HealthMeterTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");  // the meter's art
    players = {};
    meter = {};
    portraits = {};
    platform::ClearStage();
    SeedRandom(9);
    gam.gamMode = 1;
    players.no_plays = 2;
    for (int n : {kP, kQ}) {
      players.pChar[static_cast<size_t>(n)] = n;
      roster.charCostume[static_cast<size_t>(n)] = kCivilian;
      roster.charTransform[static_cast<size_t>(n)] = 1;
      roster.charName[static_cast<size_t>(n)] = {"", "Civ" + std::to_string(n),
                                                 "Super" + std::to_string(n)};
      players.pHealth[static_cast<size_t>(n)] = 10000;
      players.pStat[static_cast<size_t>(n)] = {0, 80, 100, 100, 80};
      players.pFuel[static_cast<size_t>(n)] = 5000;
      SetCostumeVariant(n, kCivilian, kSlotHead, kCivilianHead);
      SetCostumeVariant(n, kSuper, kSlotHead, kSuperHead);
      SetCostumeTint(n, kCivilian, kSlotHead, {0.9, 0.7, 0.6});
      SetCostumeTint(n, kSuper, kSlotHead, {0.5, 0.5, 1});
    }
  }
  void TearDown() override { platform::ClearStage(); }
  // The meter is looked up anew on each call, because loading or clearing the stage can replace or
  // remove it. Without a meter the result is null.
  static platform::Clip* Part(const char* name) {
    return LiveMeter() ? LiveMeter()->Child(name) : nullptr;
  }
  // Needs a live meter that has the named part; the pointer is used unchecked.
  static double Green(const char* name) { return Part(name)->GetColourTransform().greenMultiplier; }
  // Heads on the stage: a portrait redrawn must not leave the old one behind.
  static int Heads() {
    int count = 0;
    for (int i = 0; i < platform::Stage().NumChildren(); ++i)
      count += platform::Stage().ChildAt(i)->ClassName().rfind("Head", 0) == 0 ? 1 : 0;
    return count;
  }
};

TEST_F(HealthMeterTest, BarsGlideTowardTheLiveValues) {
  // Slot 1 is the health shown, slot 3 the defence and slot 4 the energy, which comes from pFuel
  // rather than pStat.
  players.pShowStat[kP] = {0, 10000, 100, 100, 5000};  // as the person was loaded
  LoadHealthMeter(kP, 45, 32);
  ASSERT_NE(LiveMeter(), nullptr);
  players.pHealth[kP] = 4000;
  players.pStat[kP][3] = 97;
  std::vector<double> health, defence;
  for (int t = 0; t < 3; ++t) {
    UpdateHealthMeter(kP);
    health.push_back(players.pShowStat[kP][1]);
    defence.push_back(players.pShowStat[kP][3]);
  }
  // Each tick closes a tenth of the gap to 4000: 10000 - 600 = 9400, then 9400 - 540 = 8860, then
  // 8860 - 486 = 8374. Defence takes 100 to 99, then lands on 97 and stays there.
  EXPECT_EQ(health, (std::vector<double>{9400, 8860, 8374}));
  EXPECT_EQ(defence, (std::vector<double>{99, 97, 97}));
  ASSERT_NE(Part("HealthMeter"), nullptr);
  // A full bar is 10000 for health and 400 for defence, so the shown values divide by those.
  EXPECT_DOUBLE_EQ(Part("HealthMeter")->scaleX, 0.8374);
  EXPECT_DOUBLE_EQ(Part("DefenceMeter")->scaleX, 97.0 / 400);

  players.pHealth[kP] = 0;  // the last stretch never crawls below 10 a tick
  double last = players.pShowStat[kP][1];
  // The tick limit ends the loop even if the bar never empties. A tenth of the gap drops below 10
  // once less than 100 is left, so without the minimum step the bar would creep toward 0.
  for (int t = 0; t < 200 && players.pShowStat[kP][1] > 0; ++t) {
    UpdateHealthMeter(kP);
    const double fell = last - players.pShowStat[kP][1];
    // The final step is left out, since it may have less than 10 left to cover.
    if (players.pShowStat[kP][1] > 0) {
      EXPECT_GE(fell, 10);
    }
    last = players.pShowStat[kP][1];
  }
  EXPECT_EQ(players.pShowStat[kP][1], 0);
}

TEST_F(HealthMeterTest, LoadingTintsTheBarsAndShowsTheStoredIdentity) {
  roster.charTeam[kP] = 2;
  LoadHealthMeter(kP, 45, 32);
  ASSERT_NE(Part("StrengthBase"), nullptr);
  EXPECT_DOUBLE_EQ(LiveMeter()->Alpha(), 0.8);
  EXPECT_DOUBLE_EQ(LiveMeter()->scaleX, 1.25);
  EXPECT_DOUBLE_EQ(Green("HealthMeter"), 1.25);
  EXPECT_DOUBLE_EQ(Green("MindBase"), 0.55);
  EXPECT_DOUBLE_EQ(Green("DefenceMeter"), 0.75);
  EXPECT_DOUBLE_EQ(Green("TransformIcon"), 0.25) << "Villain tint";
  EXPECT_EQ(meter.meterTeam, 2);
  platform::Clip* head = PortraitClip(1);
  ASSERT_NE(head, nullptr) << "the portrait beside the meter";
  EXPECT_EQ(head->ClassName(), "Head05") << "the stored identity's head";
  // The portrait sits 17 left of the meter's position and 10 below it: 45, 32 gives 28, 42.
  EXPECT_DOUBLE_EQ(head->x, 45 - 17);
  EXPECT_DOUBLE_EQ(head->y, 32 + 3 + 7);
  EXPECT_DOUBLE_EQ(head->scaleX, 1);
  EXPECT_DOUBLE_EQ(head->scaleY, 1);
  EXPECT_EQ(head->CurrentFrame(), 2) << "the face";
  EXPECT_DOUBLE_EQ(head->GetColourTransform().redMultiplier, 0.9) << "the skin tint";
  // A higher child index is drawn later, and so on top.
  EXPECT_GT(platform::Stage().GetChildIndex(head), platform::Stage().GetChildIndex(LiveMeter()))
      << "drawn over the meter's edge";
  platform::Clip* name = Part("Name");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(name->AsTextField(), nullptr);
  EXPECT_EQ(name->AsTextField()->Text(), "Civ1");
}

TEST_F(HealthMeterTest, TheIconShowsOnlyForAChangeAtWill) {
  struct Case {
    double kind;
    bool shown;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {4, true}, {5, false}};
  // The kinds on both sides of each limit are covered: 0 hides the icon and 1 shows it, 4 shows it
  // and 5 hides it.
  for (const Case& c : cases) {
    roster.charTransform[kP] = c.kind;
    LoadHealthMeter(kP, 45, 32);
    ASSERT_NE(Part("TransformIcon"), nullptr);
    EXPECT_EQ(Part("TransformIcon")->visible, c.shown) << "kind " << c.kind;
  }
}

TEST_F(HealthMeterTest, ChangingIdentityFadesThePortraitAcrossTenTicks) {
  LoadHealthMeter(kP, 45, 32);
  players.pCostume[kP] = kSuper;  // loaded super though stored civilian
  std::vector<double> alpha;
  for (int t = 0; t < 10; ++t) {
    UpdateHealthMeter(kP);
    // The portrait is fetched again on every tick because the clip is replaced halfway through the
    // fade, which would leave an earlier pointer stale.
    platform::Clip* head = PortraitClip(1);
    ASSERT_NE(head, nullptr) << "tick " << t;
    alpha.push_back(head->Alpha());
    // The super head is drawn in at the faded-out middle tick.
    EXPECT_EQ(head->ClassName(), t < 4 ? "Head05" : "Head12") << "tick " << t;
    EXPECT_EQ(Heads(), 1) << "tick " << t;
  }
  EXPECT_DOUBLE_EQ(PortraitClip(1)->GetColourTransform().blueMultiplier, 1);
  EXPECT_DOUBLE_EQ(PortraitClip(1)->scaleX, 1) << "drawn anew at full size";
  EXPECT_DOUBLE_EQ(PortraitClip(1)->x, 45 - 17);
  // Alpha moves by 0.2 a tick, five ticks down to 0 and five back up to 1. The head changes at the
  // 0, where the swap cannot be seen.
  const std::vector<double> want = {0.8, 0.6, 0.4, 0.2, 0, 0.2, 0.4, 0.6, 0.8, 1};
  ASSERT_EQ(alpha.size(), want.size());
  // Repeated steps of 0.2 are not exact in floating point, hence the small tolerance.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(alpha[i], want[i], 1e-9) << "tick " << i;
  EXPECT_EQ(meter.meterTransform, 0);
  EXPECT_DOUBLE_EQ(Part("TransformIcon")->rotation, -180);
  EXPECT_EQ(Part("Name")->AsTextField()->Text(), "Super1");
}

TEST_F(HealthMeterTest, InjuryFlickersRedUntilTheColoursAreRestored) {
  LoadHealthMeter(kP, 45, 32);
  players.pInjured[kP] = 2;
  UpdateHealthMeter(kP);
  const auto& tint = Part("HealthMeter")->GetColourTransform();
  EXPECT_EQ(tint.greenMultiplier, 0);
  EXPECT_GE(tint.redMultiplier, 0.75);
  EXPECT_LE(tint.redMultiplier, 1.25);
  players.pInjured[kP] = 0;
  UpdateHealthMeter(kP);
  EXPECT_EQ(Green("HealthMeter"), 0) << "not undone by the meter itself";
  // Recovery alone leaves green at 0, so whoever clears an injury has to call this to bring back
  // the 1.25 given on loading.
  ColourHealthMeter();
  EXPECT_DOUBLE_EQ(Green("HealthMeter"), 1.25);
}

TEST_F(HealthMeterTest, FollowingAnotherPersonJumpsToItsValuesAndResetsTints) {
  LoadHealthMeter(kP, 45, 32);
  players.pHealth[kQ] = 3000;
  players.pCostume[kP] = kSuper;
  UpdateHealthMeter(kP);  // shimmering energy bar
  // Cleared so that the 1 expected below comes from the switch to the other person, not from the
  // first person's change of costume.
  meter.meterTransform = 0;
  UpdateHealthMeter(kQ);
  // The switch skips the glide: one update is enough to show the full 3000.
  EXPECT_EQ(players.pShowStat[kQ][1], 3000);
  EXPECT_EQ(players.pShowStat[kQ][4], 5000);
  EXPECT_DOUBLE_EQ(Green("MindMeter"), 1.1);
  EXPECT_EQ(meter.meterOldFoc, kQ);
  EXPECT_EQ(meter.meterTransform, 1);
  EXPECT_EQ(Part("Name")->AsTextField()->Text(), "Civ2");
}

TEST_F(HealthMeterTest, WithoutAMeterNothingIsShownOrTinted) {
  // With no meter built yet, these three calls must return without touching any part and without
  // creating a meter.
  ColourHealthMeter();
  ColourSpecialMeter();
  UpdateHealthMeter(kP);
  EXPECT_EQ(LiveMeter(), nullptr);
  LoadHealthMeter(kP, 45, 32);
  ASSERT_NE(PortraitClip(1), nullptr);
  LoadHealthMeter(0, 45, 32);  // no person: no meter, and no portrait left beside none
  EXPECT_EQ(LiveMeter(), nullptr);
  EXPECT_EQ(PortraitClip(1), nullptr);
  EXPECT_EQ(Heads(), 0);
  LoadHealthMeter(kP, 45, 32);
  platform::ClearStage();  // the scene end took it away
  // The clips went with the stage, so both lookups must report null rather than hand out the old
  // pointers.
  EXPECT_EQ(LiveMeter(), nullptr);
  EXPECT_EQ(PortraitClip(1), nullptr);
  players.pCostume[kP] = kSuper;  // a fade now would touch the portrait that went
  // Ten ticks are the length of a whole fade, so the middle tick that swaps the portrait is passed
  // as well.
  for (int t = 0; t < 10; ++t) UpdateHealthMeter(kP);
  LoadHealthMeter(kP, 45, 32);
  // Loading again after all this leaves exactly one head on the stage, with no second one from the
  // interrupted change.
  EXPECT_EQ(Heads(), 1);
}

}  // namespace
