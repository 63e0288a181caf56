// Identity changes on a real story scene with the game's own data: each look's steps and order,
// the requests by hand and by chance, the witnesses who learn the secret, and the war rules of a
// change. Screenshots of a gradual change go to transform_shots/ in the working folder.
#include "bodies/transformation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bodies/dressing.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "characters/roster_file.h"
#include "characters/roster_queries.h"
#include "combat/move_lists.h"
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
#include "platform/log.h"
#include "platform/renderer.h"
#include "storylines/relationships.h"
#include "storylines/teams.h"
#include "storylines/wars.h"
#include "test_support.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

constexpr int kPlace = 29;
constexpr int kUserChar = 1, kMateChar = 2, kOtherChar = 6;  // two Heroes and a Villain

// Turns a row number into an index without sign warnings. A negative number would wrap round to a
// huge index, so callers pass 0 or more.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Kept outside the fixture so that sink lambdas can fill it without a capture. Tests clear it
// before listening.
std::vector<std::string> heard;  // the sounds made while a test listens

// A failed read is reported but does not stop the test; the caller's own ASSERT on the parsed text
// does that.
std::string ReadFile(const std::string& path) {
  std::string text, reason;
  EXPECT_TRUE(platform::ReadWholeFile(path, &text, &reason)) << reason;
  return text;
}

// Puts three characters into a story scene at kPlace, in plain clothes, with log lines and risked
// promos recorded in members. The changes themselves are started by the tests through pTransform
// or ManageTransformations.
class TransformationTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetLogSink([this](platform::LogLevel, const std::string& l) { log_.push_back(l); });
    // A renderer left open by an earlier test is used again; only without one is a headless
    // renderer opened.
    ASSERT_TRUE(platform::RendererOpen() || platform::OpenHeadlessRenderer());
    SeedRandom(4);
    const std::string data = hallowmere_test::SourceDir() + "/data";
    platform::SetDataDir(data);
    RosterReport report;
    // The tests use roster rows up to kOtherChar, so fewer characters than that would make the
    // setup meaningless.
    ASSERT_GE(ParseDefaultChars(ReadFile(data + "/Characters.txt"), MoveArsenalLists(), report),
              kOtherChar);
    ASSERT_TRUE(FramesLoaded(ReadFile(data + "/Frames.txt")));
    LoadSounds();
    for (int c = 1; c <= no_chars; ++c) {
      // Sends everyone away from kPlace first, so this has to come before the three are relocated
      // there.
      roster.charLocation[Row(c)] = 1;
      for (int k : {kUserChar, kMateChar, kOtherChar}) {
        // Clears what everybody knows about the three. As c runs over the whole roster, what the
        // three know of each other goes too.
        roster.charKnowledge[Row(c)][Row(k)] = 0;
        roster.charRelationship[Row(c)][Row(k)] = 0;
        roster.charRelationship[Row(k)][Row(c)] = 0;
      }
    }
    roster.charTeam[kUserChar] = roster.charTeam[kMateChar] = 1;
    roster.charTeam[kOtherChar] = 2;
    for (int c : {kUserChar, kMateChar, kOtherChar}) {
      RelocateChar(c, kPlace, 0, 0);
      roster.charCostume[Row(c)] = 1;
      roster.charTransform[Row(c)] = 1;
    }
    roster.charX[kUserChar] = 500;
    roster.charX[kMateChar] = 620;
    roster.charX[kOtherChar] = 700;
    gam.gamChar = kUserChar;
    gam.gamLocation = kPlace;
    locations.mapBoss[kPlace] = kMateChar;
    locations.mapThreat[kPlace] = 0;
    scr.screen = ScreenId::kGame;
    // The stage is shared between tests, so clips from the scene before have to go before a new
    // one is built.
    platform::Stage().RemoveAllChildren();
    // Set up as a fight scene would be, so that the roster's off-screen moves leave the cast
    // where it was put; then the story goes on, everyone in plain clothes.
    gam.gamMode = 0;
    SetUpGame();
    gam.gamMode = 1;
    for (int p = 1; p <= players.no_plays; ++p) {
      // The person and its character record each hold the worn identity; both are set to 1 before
      // the limbs are dressed to match.
      players.pCostume[Row(p)] = 1;
      roster.charCostume[Row(players.pChar[Row(p)])] = 1;
      UpdateCostume(p, players.pChar[Row(p)], 1, 1);
    }
    user_ = players.matchPlayer;
    // Persons are numbered by the scene, not by the roster, so they are looked up after SetUpGame.
    // The asserts below stop the test if one is absent.
    mate_ = FindCharacter(kMateChar);
    other_ = FindCharacter(kOtherChar);
    ASSERT_GT(user_, 0);
    ASSERT_GT(mate_, 0);
    ASSERT_GT(other_, 0);
    for (int p = 1; p <= players.no_plays; ++p) {
      // Nobody changes by chance unless a test asks: a human hand on each, with no stick pressed.
      players.pControl[Row(p)] = 1;
      // Enough energy to stay in costume; a person in costume with none left changes back by
      // itself.
      players.pFuel[Row(p)] = 5000;
    }
    riskPromoWatch = [this](int c, int id, int about, int) { risked_.push_back({c, id, about}); };
  }
  // Both hooks hold a pointer to this fixture, so they have to be gone before it is destroyed.
  void TearDown() override {
    riskPromoWatch = nullptr;
    platform::SetLogSink(nullptr);
  }

  // Steps the person's change to its end; the steps taken.
  int RunChange(int p) {
    int steps = 0;
    // The limit keeps a counter that never gets back to 0 from hanging the test. With no change
    // under way the result is 0.
    while (players.pTransform[Row(p)] != 0 && steps < 200) {
      ManageTransformations(p);
      ++steps;
    }
    return steps;
  }
  // The limbs replaced, in order, from the log since `from`.
  std::vector<int> Replaced(std::size_t from, int p) const {
    std::vector<int> limbs;
    // The blank and the letter before the number keep person 2 from matching a line that ends in
    // P12.
    const std::string tail = " on P" + std::to_string(p);
    for (std::size_t k = from; k < log_.size(); ++k) {
      const std::string& l = log_[k];
      // The prefix is 15 characters long, and stoi stops at the first character that is no digit:
      // "Replacing limb 12 on P3" gives 12.
      if (l.rfind("Replacing limb ", 0) == 0 && l.ends_with(tail))
        limbs.push_back(std::stoi(l.substr(15)));
    }
    return limbs;
  }
  // Looks through everything logged since SetUp began, so a text that setup itself may log proves
  // nothing.
  bool Logged(const std::string& text) const {
    for (const std::string& l : log_)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> log_;
  // The first three arguments of every riskPromoWatch call, in the order the calls came.
  std::vector<std::array<int, 3>> risked_;
  int user_ = 0, mate_ = 0, other_ = 0;
};

TEST_F(TransformationTest, EachLookTakesItsStepsInItsOrderAndEndsInTheNewIdentity) {
  struct Case {
    const char* what;
    int kind, from, counter, steps;
    std::vector<int> limbs;  // the order limbs are replaced in, for the changes by limbs
  };
  const std::vector<int> feetFirst = {5, 7, 4, 6, 1, 10, 13, 9, 12, 8, 11, 2, 3};
  // Five pairs and three single limbs add up to eight steps. This is not a plain reversal of the
  // other list: within a pair the same limb comes first both ways.
  const std::vector<int> headFirst = {3, 2, 8, 11, 9, 12, 10, 13, 1, 4, 6, 5, 7};
  // A positive counter leads into the costume and a negative one out of it. Size 21 goes feet
  // first and 31 head first, so a bottom-up change into the costume, 21, is undone from the head
  // down with -31.
  const Case cases[] = {
      {"gradual, into the costume", 1, 1, 1, 20, {}},
      {"gradual, out of it", 1, 2, -1, 20, {}},
      {"instant", 2, 1, 100, 1, {}},
      {"bottom up, into the costume", 3, 1, 21, 8, feetFirst},
      {"bottom up, out of it", 3, 2, -31, 8, headFirst},
      {"top down, into the costume", 4, 1, 31, 8, headFirst},
      {"top down, out of it", 4, 2, -21, 8, feetFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int p = other_;
    roster.charTransform[kOtherChar] = c.kind;
    roster.charCostume[kOtherChar] = c.from;
    players.pCostume[Row(p)] = c.from;
    // Swaps the two identities: 3 - 1 = 2 and 3 - 2 = 1.
    const int to = 3 - c.from;
    // The worn identity has to be set before this, because the code for kinds 3 and 4 depends on
    // it: kind 3 gives 21 from plain clothes and 31 from the costume.
    const int code = (to == 2 ? 1 : -1) * GetTransformCode(kOtherChar);
    EXPECT_EQ(code, c.counter);
    players.pTransform[Row(p)] = code;
    // Marks the end of the log, so limbs replaced in earlier cases are not counted again.
    const std::size_t mark = log_.size();
    EXPECT_EQ(RunChange(p), c.steps);
    EXPECT_EQ(players.pCostume[Row(p)], to);
    EXPECT_EQ(ToWhole(roster.charCostume[kOtherChar]), to);
    if (!c.limbs.empty()) {
      EXPECT_EQ(Replaced(mark, p), c.limbs);
    } else {
      // Size and colours have eased to the identity's own.
      EXPECT_NEAR(players.pScale[Row(p)], roster.charScale[kOtherChar][Row(to)][0], 1.5);
      const ScratchColour live = CostumeTint(kOtherChar, kIdentityLive, 2);
      const ScratchColour want = CostumeTint(kOtherChar, to, 2);
      EXPECT_NEAR(live.r, want.r, 0.05);
      EXPECT_NEAR(live.b, want.b, 0.05);
    }
  }
}

TEST_F(TransformationTest, AGradualChangeShowsTheNewClothesInTheOldColoursFirst) {
  std::filesystem::create_directories("transform_shots");
  const int p = user_;
  // Makes the costumed identity 15 larger, so that growth can be measured.
  roster.charScale[kUserChar][2][0] = roster.charScale[kUserChar][1][0] + 15;
  for (int t = 0; t < 3; ++t) GameScreen();
  EXPECT_TRUE(platform::WriteScreenshot("transform_shots/1_civilian.png"));
  const ScratchColour before = CostumeTint(kUserChar, kIdentityLive, 2);
  const double smaller = players.pScale[Row(p)];
  players.pTransform[Row(p)] = GetTransformCode(kUserChar);
  GameScreen();
  EXPECT_EQ(players.pCostume[Row(p)], 2) << "the costume is on from the first step";
  // With the step above this makes five of the twenty a gradual change takes, so size and colours
  // are still in between.
  for (int t = 0; t < 4; ++t) GameScreen();
  EXPECT_TRUE(platform::WriteScreenshot("transform_shots/2_changing.png"));
  const ScratchColour during = CostumeTint(kUserChar, kIdentityLive, 2);
  const ScratchColour after = CostumeTint(kUserChar, 2, 2);
  // Red must have covered less than its full way. Where the two identities differ by less than
  // 0.01 there is nothing to measure, and the second half lets the check pass.
  EXPECT_TRUE(std::abs(during.r - before.r) < std::abs(after.r - before.r) ||
              std::abs(after.r - before.r) < 0.01)
      << "the colours are still on their way";
  EXPECT_GT(players.pScale[Row(p)], smaller) << "growing";
  for (int t = 0; t < 40 && players.pTransform[Row(p)] != 0; ++t) GameScreen();
  EXPECT_EQ(players.pTransform[Row(p)], 0);
  EXPECT_TRUE(platform::WriteScreenshot("transform_shots/3_super.png"));
  EXPECT_NEAR(players.pScale[Row(p)], roster.charScale[kUserChar][2][0], 1.5);
}

TEST_F(TransformationTest, TheUserAsksWithAPressInTheCornerOrTheLeftStick) {
  struct Case {
    const char* what;
    int kind, worn;
    double fuel;
    bool stick;
    int counter;  // afterwards
  };
  // An energy of 30 is enough to put the costume on and 25 is not; taking it off works even at 0.
  const Case cases[] = {
      {"into the costume", 1, 1, 30, false, 1},
      {"too little energy", 1, 1, 25, false, 0},
      {"out of it, whatever the energy", 1, 2, 0, false, -1},
      {"with the left stick", 1, 1, 30, true, 1},
      {"the uncontrollable kind will not", 5, 1, 5000, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t n = Row(user_);
    roster.charTransform[kUserChar] = c.kind;
    roster.charCostume[kUserChar] = c.worn;
    players.pCostume[n] = c.worn;
    players.pTransform[n] = 0;
    players.pFuel[n] = c.fuel;
    players.pGamepad[n] = 1;
    // The pointer stays in the corner in every case, so the stick case has to drop the click to
    // prove that the stick alone is enough.
    ctl.cClick = c.stick ? 0 : 1;
    ctl.cMouseSX = 20;
    ctl.cMouseSY = 30;
    pads.padLeftStickPress[1] = c.stick ? 1 : 0;
    heard.clear();
    effectSink = [](const SoundName& sound, double) { heard.push_back(sound); };
    ManageTransformations(user_);
    effectSink = nullptr;
    const int started = players.pTransform[n];
    // Read before the step: the first step has moved the counter on already.
    EXPECT_EQ(started == 0 ? 0 : (started > 0 ? 1 : -1),
              c.counter == 0 ? 0 : (c.counter > 0 ? 1 : -1));
    const bool blocked = std::find(heard.begin(), heard.end(), sounds.sBlock) != heard.end();
    // Too little energy is answered with the block sound, while the uncontrollable kind ignores
    // the request in silence.
    EXPECT_EQ(blocked, c.kind != 5 && c.counter == 0) << "a refusal is heard";
    // Plays the change out, so that the next case does not begin on a half-changed body.
    RunChange(user_);
  }
}

TEST_F(TransformationTest, AComputerPersonChangesByChance) {
  struct Case {
    const char* what;
    int worn;
    double fuel;
    bool angry;
    double chance;  // per step
  };
  const Case cases[] = {
      {"a calm civilian", 1, 9000, false, 1.0 / (2 * 6000)},
      {"an angry civilian", 1, 9000, true, 1.0 / (2 * 1500)},
      {"a civilian short of energy", 1, 100, true, 0},
      {"in costume with no energy left", 2, 0, false, 1},
  };
  const std::size_t n = Row(other_);
  // Hands the person to the computer; SetUp had put a human hand on everyone to keep chance out.
  players.pControl[n] = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    constexpr int kTrials = 120000;
    int changes = 0;
    for (int t = 0; t < kTrials; ++t) {
      // Everything is put back for each trial, because a change that has begun would otherwise run
      // on into the next one.
      players.pCostume[n] = c.worn;
      roster.charCostume[kOtherChar] = c.worn;
      players.pTransform[n] = 0;
      players.pFuel[n] = c.fuel;
      players.pAnger[n] = c.angry ? mate_ : 0;
      ManageTransformations(other_);
      if (players.pTransform[n] != 0) ++changes;
      // A certain change needs no long run: this stops after 52 trials, of which more than 50 must
      // have started a change.
      if (c.chance == 1 && t > 50) break;
    }
    if (c.chance == 1) {
      EXPECT_GT(changes, 50);
    } else {
      // The spread of an observed rate over kTrials trials. For the angry civilian about 40
      // changes are expected and four sigma allow some 25 either way; for a chance of 0 the margin
      // is so small that a single change fails.
      const double sigma = std::sqrt(c.chance * (1 - c.chance) / kTrials);
      EXPECT_NEAR(static_cast<double>(changes) / kTrials, c.chance, 4 * sigma + 1e-9);
    }
  }
}

TEST_F(TransformationTest, WhoeverSeesTheChangeLearnsTheSecretAndHasSomethingToSay) {
  // The user changes beside a team-mate who did not know and has no feeling about him.
  players.pX[Row(mate_)] = players.pX[Row(user_)] + 60;
  players.pGround[Row(mate_)] = players.pGround[Row(user_)];
  players.pY[Row(mate_)] = players.pY[Row(user_)];
  // A witness has to face the change. The team-mate stands 60 to the right of the user, so it
  // looks left.
  players.pDir[Row(mate_)] = players.pX[Row(user_)] < players.pX[Row(mate_)] ? -1 : 1;
  players.pX[Row(other_)] = arena.arenaWidth + 900;  // out of sight
  players.pTransform[Row(user_)] = GetTransformCode(kUserChar);
  ManageTransformations(user_);
  EXPECT_GT(roster.charKnowledge[kMateChar][kUserChar], 0);
  EXPECT_EQ(roster.charKnowledge[kOtherChar][kUserChar], 0);
  ASSERT_EQ(risked_.size(), 1u);
  EXPECT_EQ(risked_[0], (std::array<int, 3>{kMateChar, 200, 1}));
  EXPECT_TRUE(Logged(roster.charName[kMateChar][2] + " witnessed the transformation of " +
                     roster.charName[kUserChar][2]));
  RunChange(user_);
  // Changing back in the same sight tells the team-mate nothing new.
  risked_.clear();
  players.pTransform[Row(user_)] = -GetTransformCode(kUserChar);
  RunChange(user_);
  EXPECT_TRUE(risked_.empty());
  // The user's person sees the Villain change: the Villain has words for the user.
  players.pX[Row(other_)] = players.pX[Row(user_)] - 60;
  players.pGround[Row(other_)] = players.pGround[Row(user_)];
  players.pY[Row(other_)] = players.pY[Row(user_)];
  // The Villain now stands 60 to the user's left, so the user has to look that way to see it.
  players.pDir[Row(user_)] = -1;
  players.pTransform[Row(other_)] = GetTransformCode(kOtherChar);
  ManageTransformations(other_);
  EXPECT_GT(roster.charKnowledge[kUserChar][kOtherChar], 0);
  ASSERT_EQ(risked_.size(), 1u);
  // Here the character who changed has the words, while in the first part it was the witness.
  EXPECT_EQ(risked_[0], (std::array<int, 3>{kOtherChar, 227, 1}));
}

TEST_F(TransformationTest, AChangeEndsTheWarOfTheLastFighterOfASide) {
  // The Villain is the only one of its side at war with the Heroes here.
  for (int p : {user_, mate_, other_}) {
    // All three start in costume, in the person and in the record, since the test turns on one of
    // them leaving that identity.
    players.pCostume[Row(p)] = 2;
    roster.charCostume[Row(players.pChar[Row(p)])] = 2;
  }
  DeclareWar(mate_, other_);
  // Without a running war that includes the Villain, the end checked below would prove nothing.
  ASSERT_GT(CombatStatus(other_), 0);
  players.pAttacker[Row(other_)] = mate_;
  // Unseen: nobody learns who the Villain is, so in plain clothes it is nobody's enemy.
  players.pX[Row(other_)] = players.pX[Row(user_)] + 900;
  players.pTransform[Row(other_)] = -GetTransformCode(kOtherChar);
  RunChange(other_);
  EXPECT_TRUE(Logged(roster.charName[kOtherChar][2] + " disappearing as the last known member"));
  EXPECT_TRUE(Logged("War at " + std::to_string(kPlace) + " ends (reason 1)"));
  EXPECT_LE(locations.mapThreat[kPlace], 0);
}

TEST_F(TransformationTest, AChangeSoundsByItsKindAndTheGapInSize) {
  struct Case {
    const char* what;
    int kind, worn;
    double sizeGap;
    std::string sound;
  };
  // Built inside the test because the sound names are filled in by LoadSounds during SetUp. A gap
  // of 11 counts as growing in either direction; at 10 the direction decides.
  const Case cases[] = {
      {"growing a lot, into the costume", 1, 1, 11, sounds.sGrow},
      {"growing a lot, out of it", 1, 2, 11, sounds.sGrow},
      {"much the same size, into the costume", 1, 1, 10, sounds.sTransformation},
      {"much the same size, out of it", 1, 2, 10, sounds.sCape},
      {"instant", 2, 1, 0, sounds.sSwing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    roster.charTransform[kOtherChar] = c.kind;
    // Only the costumed size is moved, measured from the plain one, so the gap is exact whatever
    // the data file holds.
    roster.charScale[kOtherChar][2][0] = roster.charScale[kOtherChar][1][0] + c.sizeGap;
    players.pCostume[Row(other_)] = c.worn;
    heard.clear();
    effectSink = [](const SoundName& sound, double) { heard.push_back(sound); };
    PlayTransformSound(other_);
    effectSink = nullptr;
    // Compares the whole list, so a second sound would fail as well as a wrong one.
    EXPECT_EQ(heard, std::vector<std::string>{c.sound});
  }
}

TEST_F(TransformationTest, AFadeReachesItsDepthWithinTenStepsAndHoldsThere) {
  const std::size_t n = Row(other_);
  // The order matters: the first round leaves the body faded out, and the second brings that same
  // body back.
  for (const int start : {kTransformFade, -kTransformFade}) {
    SCOPED_TRACE(start);
    players.pTransform[n] = start;
    double lowest = 1, highest = 0;
    for (int step = 1; step <= 20; ++step) {
      ManageTransformations(other_);
      const double alpha = players.pLimbAlpha[n][1];
      // From the tenth step on the extremes are kept, so a fade that arrives in time but drifts
      // away again fails too.
      if (step >= 10) {
        lowest = std::min(lowest, alpha);
        highest = std::max(highest, alpha);
      }
    }
    EXPECT_EQ(players.pTransform[n], 0);
    if (start > 0) {
      EXPECT_LE(highest, 0.1) << "faded out from the tenth step on";
    } else {
      EXPECT_GE(lowest, 1 - 1e-9) << "back in full from the tenth step on";
    }
  }
}

TEST_F(TransformationTest, ACounterOutsideEveryBandStopsAtOnce) {
  // 29 lies just past the eight steps that begin at 21; the others are a negative value and two
  // large ones.
  for (const int bad : {29, -45, 121, 5000}) {
    players.pTransform[Row(other_)] = bad;
    ManageTransformations(other_);
    EXPECT_EQ(players.pTransform[Row(other_)], 0) << bad;
  }
  EXPECT_TRUE(Logged("transformation counter 5000 is in no band"));
}

TEST_F(TransformationTest, AFrozenBodyTakesOnTheIcyTint) {
  // The tint is eased towards the target a little with each call, and sixty calls bring it within
  // 0.01.
  for (int t = 0; t < 60; ++t) TransformColours(other_, 0, 0.5, 1, 2, 5);
  const ScratchColour live = CostumeTint(kOtherChar, kIdentityLive, 1);
  EXPECT_NEAR(live.r, 0.5, 0.01);
  EXPECT_NEAR(live.b, 2, 0.01);
  // The live tint is only a record; this checks that the colour has also reached the clip that is
  // drawn.
  const platform::Clip* hips = players.pLimb[Row(other_)][1];
  ASSERT_NE(hips, nullptr);
  EXPECT_NEAR(hips->GetColourTransform().blueMultiplier, 2, 0.01);
}

}  // namespace
