// Every move sheet: sound as data, ending from any tick it can be entered at whatever the rolls
// do, and the Body Slam tick by tick.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "bodies/pose_library.h"
#include "combat/move_lists.h"
#include "combat/standing/engagement.h"
#include "move_test_support.h"

namespace hallowmere_test {
namespace {

using MoveSheetsTest = MoveTest;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A move a sheet may hand the mover on to: a named id, which has a script of its own (every
// standing move is a sheet now, the ground moves code of their own).
bool KnownMove(int move) {
  if (move >= 200 && move <= 209) return true;
  if (move >= 210 && move <= 382)
    return !textMove[static_cast<size_t>(move - 200)].empty() && MoveHasScript(move);
  if (move >= 410 && move <= 437)
    return !textGroundMove[static_cast<size_t>(move - 410)].empty() && MoveHasScript(move);
  return move >= 400 && move <= 409;
}

// A pose the library holds with a limb of its own (not the neutral pose).
bool Authored(int pose) {
  if (!PoseInLibrary(poses, pose)) return false;
  for (int limb = 1; limb <= no_limbs; ++limb)
    if (!(GetLimbPose(poses, pose, limb) == NeutralLimb(limb))) return true;
  return false;
}

// Tick 0 is taken as 1; the victim is scooped from in front (x +40) to behind the mover's hip,
// lifted 45 (both 100 %), turned over in front, slammed at 19 and let fall at 23; the mover is
// in stance at 27.
constexpr const char* kBodySlamTrace =
    "0:211/49 -1/29 dx84 up0\n"
    "2:211/49 -1/29 dx72 up0\n"
    "3:211/49 -1/29 dx64 up0\n"
    "4:211/49 -1/29 dx57 up0\n"
    "5:211/49 -1/29 dx52 up0\n"
    "6:211/50 -1/51 dx43 up45\n"
    "7:211/50 -1/51 dx34 up45\n"
    "8:211/50 -1/51 dx25 up45\n"
    "9:211/50 -1/51 dx17 up45\n"
    "10:211/50 -1/51 dx8 up45\n"
    "11:211/50 -1/51 dx-1 up45\n"
    "12:211/50 -1/51 dx-10 up45\n"
    "13:211/52 -1/53 dx4 up15\n"
    "14:211/52 -1/53 dx18 up15\n"
    "15:211/52 -1/53 dx33 up15\n"
    "16:211/52 -1/53 dx47 up15\n"
    "17:211/52 -1/53 dx61 up15\n"
    "18:211/52 -1/53 dx75 up15\n"
    "19:211/27 -1/54 dx81 up0\n"
    "20:211/27 -1/54 dx88 up0\n"
    "21:211/27 -1/54 dx94 up0\n"
    "22:211/27 -1/54 dx97 up0\n"
    "23:211/27 51/55 dx99 up0\n"
    "24:211/27 51/55 dx101 up0\n"
    "25:211/1 51/55 dx102 up0\n"
    "26:211/1 51/55 dx104 up0\n"
    "27:0/1 51/55 dx105 up0\n"
    "1:0/1 51/55 dx106 up0\n"
    "2:0/1 90/58 dx108 up0\n"
    "3:0/1 90/58 dx109 up0\n";

TEST_F(MoveSheetsTest, EverySheetIsSound) {
  ASSERT_TRUE(FramesLoaded(ReadText(SourceDir() + "/data/Frames.txt")));
  // The Backbreaker alone is told by two sheets: the press family's lift and its own finish.
  std::map<int, int> sheetsOf;
  for (const MoveSheet& sheet : MoveSheets()) {
    ASSERT_FALSE(sheet.ids.empty());
    for (const int id : sheet.ids) {
      ++sheetsOf[id];
      EXPECT_TRUE(KnownMove(id)) << id;
    }
    const int first = sheet.ids.front();
    for (const Step& s : sheet.steps) {
      const std::string where = "move " + std::to_string(first) + " ticks " +
                                std::to_string(s.from) + "-" + std::to_string(s.to);
      EXPECT_LE(s.from, s.to) << where;
      EXPECT_TRUE(s.from == kEveryTick || (s.from >= 0 && s.from <= sheet.last)) << where;
      EXPECT_TRUE(s.to == kForever || s.to <= sheet.last) << where;
      if (s.only != 0) {
        bool served = false;
        for (const int id : sheet.ids) served |= id == s.only;
        EXPECT_TRUE(served) << where << " serves " << s.only;
      }
      switch (s.op) {
        case Op::kPose:
          EXPECT_TRUE(Authored(static_cast<int>(s.a))) << where << " pose " << s.a;
          break;
        case Op::kContinueAs:
        case Op::kSeamless:
          EXPECT_TRUE(KnownMove(static_cast<int>(s.a))) << where << " into " << s.a;
          break;
        case Op::kEndIn:
          EXPECT_TRUE(s.a >= 0 && s.a < 200) << where << " ends in " << s.a;
          break;
        case Op::kCounter:
          for (int m = static_cast<int>(s.b); m <= static_cast<int>(s.c); ++m)
            EXPECT_TRUE(KnownMove(m)) << where << " counter " << m;
          EXPECT_LE(s.b, s.c) << where;
          break;
        case Op::kCounterList:
          EXPECT_TRUE(s.a >= kRearList && s.a <= kLeapList) << where;
          break;
        case Op::kThrowOut:
          EXPECT_TRUE(s.b >= 80 && s.b <= 83) << where << " fall " << s.b;
          break;
        default:
          break;
      }
    }
  }
  for (const auto& [id, count] : sheetsOf)
    EXPECT_EQ(count, id == 332 ? 2 : 1) << "move " << id << " told by " << count << " sheets";
  for (const int pose : kEngagementPoses) EXPECT_TRUE(Authored(pose)) << "engagement pose " << pose;
}

// From every tick a sheet can be entered at (and from a tick before its first), with every roll
// failing, and again with a reversal forced at that tick: both people end in states of their own
// within a bound, and nobody is left in -1. A hold, which only its release roll ends, is kicked
// out of at the first release roll.
// Every named move of both catalogues has a script: no counter, chain or catch into one falls
// back to letting both people stand.
TEST_F(MoveSheetsTest, EveryNamedMoveHasAScript) {
  for (int move = 210; move <= 382; ++move) {
    const std::string_view name = textMove[static_cast<size_t>(move - 200)];
    if (!name.empty()) {
      EXPECT_TRUE(MoveHasScript(move)) << move << " " << name;
    }
  }
  for (int move = 410; move <= 437; ++move) {
    const std::string_view name = textGroundMove[static_cast<size_t>(move - 410)];
    if (!name.empty()) {
      EXPECT_TRUE(MoveHasScript(move)) << move << " " << name;
    }
  }
}

TEST_F(MoveSheetsTest, EveryMoveEndsFromEveryTick) {
  constexpr int kBound = 400;
  for (const MoveSheet& sheet : MoveSheets()) {
    for (const int id : sheet.ids) {
      for (int start = -1; start <= sheet.last; ++start) {
        for (const bool reverse : {false, true}) {
          SetUp();
          int reversals = 0;
          // A hold chained into has no end of its own: its victim kicks out at once.
          answer() = [&reversals, reverse](MoveRoll roll, int die) {
            if (reverse && roll == MoveRoll::kReversal && reversals++ == 0) return 0;
            if (roll == MoveRoll::kKickOut) return 0;
            return die + 100;
          };
          ExecuteMove(1, 2, id, start);
          int ticks = 0;
          while (ticks < kBound && !(Basic(1) && Basic(2))) {
            Tick();
            ++ticks;
          }
          const std::string what = "move " + std::to_string(id) + " from tick " +
                                   std::to_string(start) + (reverse ? " reversed" : "");
          EXPECT_LT(ticks, kBound)
              << what << ": states " << players.pAnim[1] << ", " << players.pAnim[2];
          EXPECT_NE(players.pAnim[1], kMovedByOther) << what;
          EXPECT_NE(players.pAnim[2], kMovedByOther) << what;
        }
      }
    }
  }
}

TEST_F(MoveSheetsTest, ReversedBodySlamRewindsIntoTheClinch) {
  int reversals = 0;
  answer() = [&reversals](MoveRoll roll, int die) {
    return roll == MoveRoll::kReversal && reversals++ == 0 ? 0 : die + 100;
  };
  ExecuteMove(1, 2, 211, 12);
  std::vector<int> ticks;
  for (int k = 0; k < 12 && players.pAnim[1] == 211; ++k) {
    ManageAnimations(1);
    ticks.push_back(players.pAnimTim[1]);
  }
  // The tick goes 12 → 9 in the pass of the reversal, then one back a pass; the roles turn
  // round in the ninth pass after it.
  EXPECT_EQ(ticks.front(), 9);
  EXPECT_EQ(ticks.size(), 10u);
  EXPECT_EQ(players.pAnim[2], kClinch) << "the reverser holds the clinch";
  EXPECT_EQ(players.pGrappling[2], 1);
  EXPECT_EQ(players.pAnim[1], kMovedByOther);
  EXPECT_TRUE(LoggedContaining("Rewinded anim #211"));
  // The clinch answers at once with a move of the reverser's own.
  ManageAnimations(2);
  EXPECT_TRUE(players.pAnim[2] == 210 || players.pAnim[2] == 211) << players.pAnim[2];
}

TEST_F(MoveSheetsTest, WhipReversedAtTickThreeSwapsInThatPass) {
  answer() = [](MoveRoll roll, int die) { return roll == MoveRoll::kReversal ? 0 : die + 100; };
  ExecuteMove(1, 2, 210, 3);
  ManageAnimations(1);
  EXPECT_EQ(players.pAnim[1], kMovedByOther);
  EXPECT_EQ(players.pAnim[2], kClinch);
  EXPECT_EQ(players.pGrappling[2], 1);
}

TEST_F(MoveSheetsTest, WhipSendsTheVictimRunning) {
  RollsFail();
  ExecuteMove(1, 2, 210, 0);
  for (int k = 0; k < 9; ++k) Tick();
  EXPECT_EQ(players.pAnim[2], 10);
  EXPECT_GE(players.pRun[2], 10);
  EXPECT_EQ(players.pGrappler[2], 0);
  EXPECT_EQ(players.pAnim[1], 0);
}

// The Body Slam, pass by pass: the mover's tick and pose, the victim's pose, its place before
// the mover and its lift, and its state.
TEST_F(MoveSheetsTest, BodySlamGoldenTrace) {
  RollsFail();
  SeedRandom(7);
  ExecuteMove(1, 2, 211, 0);
  std::ostringstream trace;
  for (int k = 0; k < 30; ++k) {
    const int t = players.pAnimTim[1];
    Tick();
    trace << t << ":" << players.pAnim[1] << "/" << players.pAnimFrame[1] << " " << players.pAnim[2]
          << "/" << players.pAnimFrame[2] << " dx"
          << static_cast<int>(std::lround((players.pX[2] - players.pX[1]) * players.pDir[1]))
          << " up" << static_cast<int>(std::lround(kHipOffsetY - players.pOffsetY[2])) << "\n";
    players.pOffsetY[1] = players.pOffsetY[2] = kHipOffsetY;  // as the render sets them back
  }
  EXPECT_EQ(trace.str(), kBodySlamTrace);
}

}  // namespace
}  // namespace hallowmere_test
