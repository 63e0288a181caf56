// Tunnels: where an end may lie, digging and deepening pairs, wearing ends down at scene entry,
// the clips following the camera, and the "Tunnels" store with its time-machine copy.
#include "world/tunnels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/stores.h"
#include "core/whole_number.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/store.h"
#include "storylines/missions.h"
#include "test_support.h"
#include "world/camera.h"
#include "world/door_table.h"
#include "world/locations.h"

namespace {

namespace fs = std::filesystem;

// Every test plays character 5, so the user's position is read from and written to row 5 of the
// roster tables.
constexpr int kUser = 5;
constexpr int kSewer = 3, kPrisonBlock = 14, kPrisonYard = 15, kOffice = 20, kBar = 37;

// The tables are indexed by size_t while rows and locations are counted as int, so each subscript
// goes through this cast. A negative number would wrap to a huge index, so callers pass zero or
// more.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Puts each test in the Sewer with an empty stage, a fixed random seed and the user far from every
// end. Pair fills the stock tables directly, so a test must call LoadTunnels before the slots and
// clips of the current location exist.
class TunnelsTest : public hallowmere_test::StoresFolderTest {
 protected:
  void SetUp() override {
    StoresFolderTest::SetUp();
    // The data folder outlives a single test, so the old one is remembered here and put back in
    // TearDown.
    oldDataDir_ = platform::DataDir();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");  // the tunnel ends' art
    platform::ClearStage();
    // Wear and far ends are drawn at random; a fixed seed makes a failure repeatable. Tests that
    // need many outcomes reseed in a loop.
    SeedRandom(77);
    gam.gamMode = 1;
    gam.gamChar = kUser;
    gam.gamLocation = kSewer;
    // An end close to the user is spared from wear on loading, so a test that needs a stage kept
    // moves the user onto that end.
    roster.charX[kUser] = -500;  // nowhere near any end unless a test says so
    roster.charY[kUser] = -500;
  }
  void TearDown() override {
    platform::ClearStage();
    platform::SetDataDir(oldDataDir_);
    StoresFolderTest::TearDown();
  }
  std::string oldDataDir_;

  // Appends a stock pair: an end here and its partner in `far`, both at `stage`.
  static int Pair(int location, double x, double y, int far, int stage) {
    // Rows count from 1 and the two ends are neighbours: on an empty stock the first call fills
    // rows 1 and 2 and the next 3 and 4. Callers rely on this when they reach the partner as the
    // returned row plus one.
    TunnelStock& t = tunnels;
    const int a = t.tunnelStock + 1, b = t.tunnelStock + 2;
    t.tunnelStock += 2;
    // All six tables grow together before any is written. Row 0 stays unused, so holding row b
    // takes b + 1 entries; new entries are 0, which leaves the type at 0 unless a test sets it.
    for (std::vector<double>* rows :
         {&t.stock_tunnelLocation, &t.stock_tunnelType, &t.stock_tunnelX, &t.stock_tunnelY,
          &t.stock_tunnelStage, &t.stock_tunnelDestination})
      rows->resize(Row(b) + 1, 0);
    t.stock_tunnelLocation[Row(a)] = location;
    t.stock_tunnelX[Row(a)] = x;
    t.stock_tunnelY[Row(a)] = y;
    t.stock_tunnelLocation[Row(b)] = far;
    t.stock_tunnelX[Row(b)] = 600;
    t.stock_tunnelY[Row(b)] = 450;
    t.stock_tunnelStage[Row(a)] = t.stock_tunnelStage[Row(b)] = stage;
    // The ends point at each other, which is how work on one end can find its partner.
    t.stock_tunnelDestination[Row(a)] = b;
    t.stock_tunnelDestination[Row(b)] = a;
    return a;
  }
  bool Logged(const std::string& part) const {
    for (const std::string& l : log_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TunnelsTest, WhereAnEndMayLie) {
  // The back door cases need a point exactly on the wall line, so they take the horizon from the
  // location table instead of a literal.
  const double hz = locations.mapHorizon[kPrisonBlock];
  struct Case {
    const char* what;
    int area;
    double x, y;
    int want;
  };
  // Several rows sit close to a limit to pin it down: at the Prison Block's back wall x 1279 is
  // still refused as part of the door's margin while 1281 is accepted, and in the Office y 249
  // falls just short of 250.
  const Case cases[] = {
      {"floor of the Sewer", kSewer, 100, 450, 1},
      {"Sewer back wall west of 275", kSewer, 200, 320, 0},
      {"Sewer back wall further east", kSewer, 600, 325, 1},
      {"Junction back wall", 1, 300, 300, 0},
      {"Junction floor", 1, 300, 450, 1},
      {"Office nearer the wall than 250", kOffice, 400, 249, 0},
      {"Office floor", kOffice, 400, 300, 1},
      {"Prison Block back door", kPrisonBlock, 1200, hz, 0},
      {"Prison Block back door's margin", kPrisonBlock, 1279, hz, 0},
      {"Prison Block wall beside the door", kPrisonBlock, 1281, hz, 1},
      {"Prison Yard band over its door", kPrisonYard, 480, 270, 1},
      {"Prison Yard outside its bands", kPrisonYard, 600, 270, 0},
      {"Rooftop edge", 25, 100, 400, 0},
      {"Docks front", 39, 600, 481, 0},
      {"no such location", 99, 100, 450, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TunnelViable(c.area, c.x, c.y), c.want) << c.what;
}

TEST_F(TunnelsTest, ADigMakesAPairWhoseFarEndIsElsewhere) {
  // The far end is picked at random, so one seed would prove little. Each of the forty must give a
  // pair that meets the same rules.
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    tunnels = {};
    SeedRandom(static_cast<std::uint64_t>(seed));
    // The fractions are chosen to tell cutting off from rounding: 700.6 and 450.9 must be stored
    // as 700 and 450, not 701 and 451.
    CreateTunnel(700.6, 450.9, 2);
    ASSERT_EQ(tunnels.tunnelStock, 2);
    // Two stock rows but one slot: the slots hold the ends in the current location, and the
    // partner lies elsewhere.
    ASSERT_EQ(tunnels.no_tunnels, 1);
    const TunnelStock& t = tunnels;
    EXPECT_EQ(t.stock_tunnelLocation[1], kSewer);
    EXPECT_EQ(t.stock_tunnelX[1], 700);
    EXPECT_EQ(t.stock_tunnelY[1], 450);
    EXPECT_EQ(t.stock_tunnelType[1], 0);
    EXPECT_EQ(t.stock_tunnelDestination[1], 2);
    EXPECT_EQ(t.stock_tunnelDestination[2], 1);
    EXPECT_EQ(t.stock_tunnelStage[1], 2);
    EXPECT_EQ(t.stock_tunnelStage[2], 2);
    const int far = ToWhole(t.stock_tunnelLocation[2]);
    EXPECT_NE(far, kSewer);
    EXPECT_EQ(TunnelViable(far, t.stock_tunnelX[2], t.stock_tunnelY[2]), 1);
    // A far end of type 1 is in the back wall, so its y must equal that location's horizon. For
    // other ends the TunnelViable check above is enough.
    if (t.stock_tunnelType[2] == 1) {
      EXPECT_EQ(t.stock_tunnelY[2], locations.mapHorizon[Row(far)]);
    }
    // Slot 1 refers back to stock row 1, and its destination is the partner's stock row, not a
    // slot.
    EXPECT_EQ(t.tunnelStockID[1], 1);
    EXPECT_EQ(t.tunnelDestination[1], 2);
    ASSERT_NE(t.tunnelSprite[1], nullptr);
    EXPECT_EQ(t.tunnelSprite[1]->CurrentFrame(), 2);
  }

  // Within 10 of the back wall the end is a hole in the wall, exactly at the horizon.
  tunnels = {};
  const double hz = locations.mapHorizon[kSewer];
  // Nine units in front of the wall is inside the margin of 10, so y is pulled back from hz + 9 to
  // hz and the type becomes 1.
  CreateTunnel(900, hz + 9, 1);
  ASSERT_EQ(tunnels.tunnelStock, 2);
  EXPECT_EQ(tunnels.stock_tunnelType[1], 1);
  EXPECT_EQ(tunnels.stock_tunnelY[1], hz);
  EXPECT_EQ(TunnelRear(1), 1);
}

TEST_F(TunnelsTest, DigsInReachDeepenEveryUnfinishedEndAndNothingMore) {
  // The three pairs take stock rows 1 to 6, and their Sewer ends become slots 1 to 3 in the same
  // order.
  const int a = Pair(kSewer, 500, 450, kBar, 2);
  const int b = Pair(kSewer, 560, 465, kBar, 6);
  const int open = Pair(kSewer, 1200, 450, kBar, 7);
  LoadTunnels();
  ASSERT_EQ(tunnels.no_tunnels, 3);
  // LoadTunnels may have worn each by one: take the stages it left.
  const double stageA = tunnels.stock_tunnelStage[Row(a)];
  const double stageB = tunnels.stock_tunnelStage[Row(b)];

  // The dig is 30 across and 5 deep from the first end, and 30 across and 10 deep from the second.
  CreateTunnel(530, 455, 2);  // reaches a and b
  EXPECT_EQ(tunnels.stock_tunnelStage[Row(a)], std::min(stageA + 2, 7.0));
  EXPECT_EQ(tunnels.stock_tunnelStage[Row(a) + 1], std::min(stageA + 2, 7.0)) << "the far end too";
  // This pair shows the cap: whether loading left it at 5 or 6, adding 2 must end at 7, never 8.
  EXPECT_EQ(tunnels.stock_tunnelStage[Row(b)], std::min(stageB + 2, 7.0));
  EXPECT_EQ(tunnels.tunnelStock, 6) << "a dig in reach of an end makes no pair";

  // Loading may have worn this end too, so its stage is set back to 7 in both places that hold it,
  // the stock row and slot 3.
  tunnels.stock_tunnelStage[Row(open)] = 7;
  tunnels.tunnelStage[3] = 7;
  CreateTunnel(1200 + 62, 450 + 20, 1);  // at the edge of an open end's reach
  EXPECT_EQ(tunnels.stock_tunnelStage[Row(open)], 7);
  EXPECT_EQ(tunnels.tunnelStock, 6);
  EXPECT_EQ(tunnels.no_tunnels, 3);
}

TEST_F(TunnelsTest, TenEndsStopDiggingButNotTheEndsOfTunnelsDugElsewhere) {
  // Eleven open ends here, most of them far ends of tunnels dug in the Bar: all are shown.
  for (int k = 0; k < 11; ++k) Pair(kSewer, 100 + 140 * k, 450, kBar, 7);
  // Eleven ends must all get a slot: the limit of ten applies to digging, not to what a scene
  // shows.
  LoadTunnels();
  ASSERT_EQ(tunnels.no_tunnels, 11);
  CreateTunnel(1600, 300, 1);  // away from every end, on a wall that could hold one
  // Eleven pairs make 22 rows. A dig that went through would have made them 24 and filled a
  // twelfth slot.
  EXPECT_EQ(tunnels.tunnelStock, 22);
  EXPECT_EQ(tunnels.no_tunnels, 11);
}

TEST_F(TunnelsTest, EntryWearsEndsDownButSparesTheOneTheUserStandsOn) {
  int wornAway = 0, kept = 0;
  for (int seed = 0; seed < 40; ++seed) {
    tunnels = {};
    platform::ClearStage();
    SeedRandom(static_cast<std::uint64_t>(seed));
    const int mine = Pair(kSewer, 800, 400, kBar, 7);
    // At stage 1 a single step of wear removes the pair, so this one shows whether the random wear
    // struck on this seed.
    const int shallow = Pair(kSewer, 300, 450, kBar, 1);
    const int gone = Pair(kSewer, 1000, 450, kBar, 3);
    tunnels.stock_tunnelLocation[Row(gone)] = 0;  // filled in before
    // The user is 20 across and 8 deep from the first end, inside both limits, so its stage must
    // stay 7 on every seed.
    roster.charX[kUser] = 820;  // within 25 across and 10 deep of the end just come out of
    roster.charY[kUser] = 392;
    LoadTunnels();
    EXPECT_EQ(tunnels.stock_tunnelStage[Row(mine)], 7);
    EXPECT_EQ(tunnels.tunnelStockID[1], mine);
    for (int slot = 1; slot <= tunnels.no_tunnels; ++slot)
      EXPECT_NE(tunnels.tunnelStockID[Row(slot)], gone) << "a removed end is never loaded";
    if (tunnels.stock_tunnelLocation[Row(shallow)] == 0) {
      ++wornAway;
      EXPECT_EQ(tunnels.stock_tunnelLocation[Row(shallow) + 1], 0) << "the partner goes too";
      EXPECT_EQ(tunnels.no_tunnels, 1);
    } else {
      ++kept;
      EXPECT_EQ(tunnels.no_tunnels, 2);
    }
  }
  // Both outcomes have to turn up more than five times in forty seeds; otherwise wear that never
  // happens, or always does, would pass the loop unnoticed.
  EXPECT_GT(wornAway, 5);
  EXPECT_GT(kept, 5);

  // Removed rows have location 0, so the Afterlife never shows them.
  gam.gamLocation = 0;
  // The last seed's stock still holds a row whose location was set to 0, the same number as the
  // current location, so comparing locations alone would load it.
  LoadTunnels();
  EXPECT_EQ(tunnels.no_tunnels, 0);
}

TEST_F(TunnelsTest, OpeningATunnelIntoTheTargetEndsTheDigMissionOnce) {
  struct Case {
    int target;
    bool ends;
  };
  // The tunnel joins the Sewer and the Bar, so a target at either end counts, while the Office is
  // at neither.
  const Case cases[] = {{kSewer, true}, {kBar, true}, {kOffice, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("target " + std::to_string(c.target));
    tunnels = {};
    // A success in the case before leaves 25 here, which would hide a banner wrongly shown or
    // missed in this one.
    mission.missionDisplay = 0;
    gam.gamMission = 14;
    mission.missionTarget = c.target;
    Pair(kSewer, 500, 450, kBar, 5);
    roster.charX[kUser] = 500;  // keep the stage from wearing
    roster.charY[kUser] = 450;
    tunnels.stock_tunnelStage[1] = 7;
    LoadTunnels();
    // The slot is put back to 5 after loading so that the steps are known: the first call reaches
    // 6 and leaves the mission running, the second opens the tunnel at 7, and the third must
    // change nothing.
    tunnels.tunnelStage[1] = 5;
    DevelopTunnel(1, 1);
    EXPECT_EQ(gam.gamMission, 14);
    DevelopTunnel(1, 1);
    DevelopTunnel(1, 1);
    EXPECT_EQ(tunnels.tunnelStage[1], 7);
    EXPECT_EQ(tunnels.tunnelSprite[1]->CurrentFrame(), 7);
    // A success shows its banner once and ends the mission.
    EXPECT_EQ(mission.missionDisplay, c.ends ? 25 : 0);
    EXPECT_EQ(gam.gamMission, c.ends ? 0 : 14);
    gam.gamMission = 0;
  }
}

TEST_F(TunnelsTest, ClipsFollowTheCamera) {
  Pair(kSewer, 500, 450, kBar, 7);
  roster.charX[kUser] = 500;
  roster.charY[kUser] = 450;
  cam.camX = -100;
  cam.camY = -50;
  LoadTunnels();
  platform::Clip* clip = tunnels.tunnelSprite[1];
  ASSERT_NE(clip, nullptr);
  // A clip stands at its world position plus the camera offset: 500 - 100 and 450 - 50 both give
  // 400.
  EXPECT_EQ(clip->x, 400);
  EXPECT_EQ(clip->y, 400);
  scr.gotim = 5;
  cam.camX = -200;
  cam.camZoom = 2;
  TunnelCycle();
  // The zoom multiplies the shifted position, not just the size, so the clip moves to 600, 800 as
  // it doubles. TunnelCycle has to update the clip already on the stage, since the same pointer is
  // read.
  EXPECT_EQ(clip->x, (500 - 200) * 2);
  EXPECT_EQ(clip->y, (450 - 50) * 2);
  EXPECT_EQ(clip->scaleX, 2);
  EXPECT_EQ(clip->scaleY, 2);

  RemoveTunnels();
  EXPECT_EQ(tunnels.no_tunnels, 0);
  EXPECT_EQ(platform::Stage().NumChildren(), 0);
}

TEST_F(TunnelsTest, StoreRoundTripAndTheTimeMachineCopy) {
  Pair(kSewer, 500, 450, kBar, 4);
  Pair(kOffice, 300, 236, kSewer, 7);
  tunnels.stock_tunnelType[3] = 1;
  // A full copy of the tables, taken before they are changed below, to compare with what is read
  // back.
  const TunnelStock saved = tunnels;
  ASSERT_TRUE(SaveTunnelStock());

  // Recording a snapshot writes only the copy; travelling back reads only the copy.
  tunnels.stock_tunnelStage[1] = 1;
  // The snapshot is made to differ from the main store in count and in first stage, 2 and 1
  // against 4 and 4, so a read from the wrong one shows at once.
  tunnels.tunnelStock = 2;
  // The screen agenda selects the store: 100 saves to the copy, 101 further down loads from it,
  // and 0 uses the main one.
  scr.screenAgenda = 100;
  ASSERT_TRUE(SaveTunnelStock());

  platform::CloseAllStores();
  // The tables are emptied so that values left in memory can't pass for loaded ones.
  tunnels = {};
  scr.screenAgenda = 0;
  LoadTunnelStock();
  EXPECT_EQ(tunnels.tunnelStock, 4);
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(tunnels.stock_tunnelLocation[Row(row)], saved.stock_tunnelLocation[Row(row)]);
    EXPECT_EQ(tunnels.stock_tunnelType[Row(row)], saved.stock_tunnelType[Row(row)]);
    EXPECT_EQ(tunnels.stock_tunnelX[Row(row)], saved.stock_tunnelX[Row(row)]);
    EXPECT_EQ(tunnels.stock_tunnelY[Row(row)], saved.stock_tunnelY[Row(row)]);
    EXPECT_EQ(tunnels.stock_tunnelStage[Row(row)], saved.stock_tunnelStage[Row(row)]);
    EXPECT_EQ(tunnels.stock_tunnelDestination[Row(row)], saved.stock_tunnelDestination[Row(row)]);
  }

  tunnels = {};
  scr.screenAgenda = 101;
  LoadTunnelStock();
  EXPECT_EQ(tunnels.tunnelStock, 2);
  EXPECT_EQ(tunnels.stock_tunnelStage[1], 1);
  EXPECT_TRUE(Logged("Loading tunnel stock"));
  EXPECT_TRUE(Logged("Saving tunnel stock"));
}

TEST_F(TunnelsTest, StoredRowsOutsideTheirRangesKeepTheirValues) {
  // These values in memory are what a refused entry must fall back to, so the pair has to exist
  // before the load.
  Pair(kSewer, 500, 450, kBar, 6);
  {
    // Entry 0 of each array is null because rows start at 1. The x of 640 is the one usable value
    // among bad ones, showing that a bad entry doesn't spoil the rest of its row. The unnamed
    // stream closes at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(temp_ / "Tunnels.json")
        << R"({"tunnelStock": 2, "tunnelLocation": [null, 1e9, -3],
      "tunnelStage": [null, 99], "tunnelDestination": [null, 1e308], "tunnelX": [null, 640]})";
  }
  LoadTunnelStock();
  EXPECT_EQ(tunnels.stock_tunnelLocation[1], kSewer);
  EXPECT_EQ(tunnels.stock_tunnelLocation[2], kBar);
  EXPECT_EQ(tunnels.stock_tunnelStage[1], 6);
  EXPECT_EQ(tunnels.stock_tunnelDestination[1], 2);
  EXPECT_EQ(tunnels.stock_tunnelX[1], 640);
  EXPECT_TRUE(
      Logged("Store Tunnels: tunnelLocation 1 holds 1000000000, outside 0 to 40; kept as it was"));
  EXPECT_TRUE(Logged(
      "Store Tunnels: tunnelDestination 1 holds 1e+308, outside 0 to 100000; kept as it was"));
}

TEST_F(TunnelsTest, DamagedStoresAreReportedAndDestroyNothing) {
  // An unreadable file: reported, set aside whole, and the stock stays empty.
  const std::string garbage = "{\"tunnelStock\": 4, \"tunnelX\": [nu";
  { std::ofstream(temp_ / "Tunnels.json") << garbage; }
  // The text breaks off inside an array, so none of it can be parsed, not even the count of 4
  // before the break.
  LoadTunnelStock();
  EXPECT_EQ(tunnels.tunnelStock, 0);
  EXPECT_EQ(tunnels.no_tunnels, 0);
  int aside = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(temp_.path()))
    if (e.path().filename().string().starts_with("Tunnels.json.corrupt-")) {
      ++aside;
      std::ifstream in(e.path());
      // The whole file is compared, since the set-aside copy must keep every byte of the damaged
      // original.
      const std::string kept((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(kept, garbage);
    }
  EXPECT_EQ(aside, 1);
  EXPECT_FALSE(log_.empty());

  // A count that is no count, and arrays with holes: the count is refused with a line, and a
  // missing entry keeps the value in memory; a later dig still works.
  platform::CloseAllStores();
  // Cleared so that the line looked for below can't come from the first half of the test.
  log_.clear();
  {
    std::ofstream(temp_ / "Tunnels.json")
        << R"({"tunnelStock": -3, "tunnelLocation": [null, 3, 37], "tunnelStage": "deep"})";
  }
  Pair(kSewer, 500, 450, kBar, 6);
  LoadTunnelStock();
  // The count of -3 is refused, so the 2 from the pair in memory stands. The stage entry is text
  // instead of an array, and the stage likewise stays 6.
  EXPECT_EQ(tunnels.tunnelStock, 2);
  EXPECT_TRUE(Logged("tunnelStock -3"));
  EXPECT_EQ(tunnels.stock_tunnelStage[1], 6);
  EXPECT_EQ(tunnels.stock_tunnelLocation[2], kBar);

  // Rows past the tables (a new city resets only the count) read as ends that are gone.
  tunnels = {};
  // The count says six rows while the tables are empty, so any read by row has to check the
  // table's size first.
  tunnels.tunnelStock = 6;
  LoadTunnels();
  EXPECT_EQ(tunnels.no_tunnels, 0);
  EXPECT_FALSE(TunnelStockEnd(5).has_value());
  CreateTunnel(700, 450, 1);
  // New rows follow the count, not the table size: the dig takes rows 7 and 8, and the tables must
  // grow past the gap to hold them.
  EXPECT_EQ(tunnels.tunnelStock, 8);
  EXPECT_EQ(tunnels.stock_tunnelDestination[7], 8);
  ASSERT_TRUE(TunnelStockEnd(8).has_value());
  EXPECT_EQ(TunnelStockEnd(8)->location, ToWhole(tunnels.stock_tunnelLocation[8]));
}

}  // namespace
