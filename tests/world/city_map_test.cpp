// The city map's colours and marker, and the screen border's colours during peace and war.
#include "world/city_map.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/character_record.h"
#include "core/game_state.h"
#include "core/screen_state.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "world/arena.h"
#include "world/locations.h"

namespace {

struct Rgb {
  double r, g, b;
};

// Reads only the multipliers, so an untinted or white clip gives 1, 1, 1 and a black one 0, 0, 0.
Rgb Tint(const platform::Clip* clip) {
  const platform::ColourTransform& t = clip->GetColourTransform();
  return {t.redMultiplier, t.greenMultiplier, t.blueMultiplier};
}

class CityMapTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The data directory outlives a single test, so the old one is kept here and TearDown puts it
    // back.
    oldDataDir_ = platform::DataDir();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ClearStage();
    // Characters 1 hero, 2 villain, 3 independent.
    roster.charTeam[1] = 1;
    roster.charTeam[2] = 2;
    roster.charTeam[3] = 0;
    gam.gamMode = 1;
    // The border is made here and not by LoadMap, so a test that looks only at the border can
    // leave the map unloaded.
    arena.gScreenBorder = platform::Stage().AddChild(platform::CreateClip("ScreenBorder"));
  }
  void TearDown() override {
    platform::ClearStage();
    platform::SetDataDir(oldDataDir_);
  }

  // The shown marker's class, or "" when none shows.
  static std::string ShownMarker() {
    // Small is asked first, so "large" also means that the small marker is hidden. When both show,
    // the answer is "small". Both pointers are read unchecked, so LoadMap must have run.
    if (arena.gMapHighlightSmall->visible) return "small";
    if (arena.gMapHighlightLarge->visible) return "large";
    return "";
  }

 private:
  std::string oldDataDir_;
};

TEST_F(CityMapTest, RulersTintTheMapAndTheBorder) {
  struct Case {
    double boss;
    Rgb map, border;
  };
  const Case cases[] = {
      {0, {1, 1, 1}, {0, 0, 0}},    // no ruler
      {1, {0, 1, 0}, {0, 1, 0}},    // a hero
      {2, {1, 0, 0}, {1, 0, 0}},    // a villain
      {3, {1, 1, 1}, {0, 0, 0}},    // an independent: white on the map, black on the border
      {999, {1, 1, 1}, {0, 0, 0}},  // a ruler outside the roster
  };
  LoadMap();
  // The map is loaded once and the rows share its segment, so each tint has to replace the last:
  // the independent's white must clear the villain's red.
  for (const Case& c : cases) {
    locations.mapBoss[12] = c.boss;
    gam.gamLocation = 12;
    UpdateMap();
    ASSERT_NE(arena.mapSegment[12], nullptr);
    const Rgb m = Tint(arena.mapSegment[12]);
    EXPECT_EQ(m.r, c.map.r) << "ruler " << c.boss;
    EXPECT_EQ(m.g, c.map.g) << "ruler " << c.boss;
    EXPECT_EQ(m.b, c.map.b) << "ruler " << c.boss;
    UpdateScreenBorder();
    const Rgb b = Tint(arena.gScreenBorder);
    EXPECT_EQ(b.r, c.border.r) << "ruler " << c.boss;
    EXPECT_EQ(b.g, c.border.g) << "ruler " << c.boss;
    EXPECT_EQ(b.b, c.border.b) << "ruler " << c.boss;
  }
  gam.gamMode = 0;  // a fight scene: black whatever the ruler
  UpdateScreenBorder();
  EXPECT_EQ(Tint(arena.gScreenBorder).g, 0);
}

TEST_F(CityMapTest, AtWarTheBorderAlternatesEveryFiveTicks) {
  gam.gamLocation = 4;
  locations.mapBoss[4] = 1;
  locations.mapThreat[4] = 2;
  std::string seen;
  for (int tick = 0; tick < 20; ++tick) {
    UpdateScreenBorder();
    // Only green is looked at: H is the hero's full green, V anything else.
    seen += Tint(arena.gScreenBorder).g == 1 ? 'H' : 'V';
  }
  EXPECT_EQ(seen, "HHHHHVVVVVHHHHHVVVVV");

  // The war ends mid-way: the ruler's colour stays.
  locations.mapThreat[4] = 0;
  // Twenty ticks end a V run, so continued runs of five would give H on ticks 21 to 25 and V from
  // 26. Skipping three and reading ticks 24 to 29 would then show HHVVVV, which six H rule out.
  for (int tick = 0; tick < 3; ++tick) UpdateScreenBorder();
  seen.clear();
  for (int tick = 0; tick < 6; ++tick) {
    UpdateScreenBorder();
    seen += Tint(arena.gScreenBorder).g == 1 ? 'H' : 'V';
  }
  EXPECT_EQ(seen, "HHHHHH");
}

TEST_F(CityMapTest, TheMarkerStandsOnTheUsersPlaceSizedByItsSegment) {
  struct Case {
    int location;
    const char* marker;
  };
  const Case cases[] = {
      {1, "small"},  {2, "small"}, {7, "large"},
      {12, "large"}, {41, ""},  // Parts Unknown has no segment
  };
  LoadMap();
  EXPECT_EQ(ShownMarker(), "") << "both start hidden";
  // The order matters: location 7 must hide the small marker left by 2, and 41 must hide the large
  // one left by 12.
  for (const Case& c : cases) {
    gam.gamLocation = c.location;
    UpdateMap();
    EXPECT_EQ(ShownMarker(), c.marker) << c.location;
    if (c.location > 40) continue;
    const platform::Clip* segment = arena.mapSegment[static_cast<size_t>(c.location)];
    const platform::Clip* marker =
        ShownMarker() == "large" ? arena.gMapHighlightLarge : arena.gMapHighlightSmall;
    // A segment's position is in the map's own coordinates, the marker's in the stage's. With the
    // map at 100 and scale 0.5, a segment at 40 puts the marker at 120.
    EXPECT_EQ(marker->x, arena.gMap->x + segment->x * arena.gMap->scaleX);
    EXPECT_EQ(marker->y, arena.gMap->y + segment->y * arena.gMap->scaleY);
    // The last child is drawn on top, so nothing on the stage covers the marker.
    EXPECT_EQ(platform::Stage().GetChildIndex(marker), platform::Stage().NumChildren() - 1);
  }
  gam.gamLocation = 41;
  UpdateScreenBorder();
  EXPECT_EQ(Tint(arena.gScreenBorder).r, 0);
  EXPECT_EQ(Tint(arena.gScreenBorder).g, 0);
}

TEST_F(CityMapTest, OnTheMapScreenTheMarkerTravelsFromThePlaceLeftToThePlaceEntered) {
  scr.screen = ScreenId::kMap;
  scr.newScreen = ScreenId::kGame;
  // The two places need markers of different sizes, since the letters below tell them apart only
  // by size.
  gam.gamOldLocation = 12;  // the Hall: large
  gam.gamLocation = 2;      // the Classroom: small
  LoadMap();
  std::string path;
  for (int tick = 0; tick <= 10; ++tick) {
    scr.gotim = tick;
    UpdateMap();
    const bool large = arena.gMapHighlightLarge->visible, small = arena.gMapHighlightSmall->visible;
    // One letter per tick: the old place alone on 0 to 3, both on 4 to 6, the new place alone from
    // 7. ShownMarker would hide the overlap.
    path += large && small ? 'B' : (large ? 'L' : (small ? 'S' : '-'));
  }
  EXPECT_EQ(path, "LLLLBBBSSSS");
  EXPECT_EQ(arena.gMapHighlightSmall->x,
            arena.gMap->x + arena.mapSegment[2]->x * arena.gMap->scaleX);
}

}  // namespace
