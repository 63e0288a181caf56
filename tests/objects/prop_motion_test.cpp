/*
 * Sets up small scenes by hand, runs the prop simulation a tick at a time and reads back where the
 * props ended up. Everything passes through global state: a prop is written to the weapon stock,
 * LoadWeapon brings it into the scene, the test then overrides its speeds or links, and
 * WeaponCycle moves it. Stock slot and scene entry share one number counted from 1, and 0 in a
 * holder or hand field means none. ItemCycle runs before WeaponCycle where a table matters. Random
 * draws are seeded, so a failing throw can be repeated.
 */
#include "objects/prop_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "objects/held_props.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/app_files.h"
#include "platform/display.h"
#include "test_support.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/blocks.h"
#include "world/locations.h"

namespace hallowmere_test {
namespace {

// The game numbers its entries with int while the vectors take size_t; a negative n would turn
// into a huge index, so callers pass entry numbers of 0 or more.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

constexpr int kBar = 37, kBathroom = 5;
constexpr int kBaseballBat = 13, kBomb = 28, kShield = 55, kBackpack = 51;

// Holds the sounds since the last clear, so a test that needs to know what one particular tick
// played must clear it just before that tick.
std::vector<std::string> played;
void Record(const SoundName& sound, double) { played.push_back(sound); }
bool Played(const SoundName& sound) {
  return std::find(played.begin(), played.end(), sound) != played.end();
}

class PropMotionTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearStage();
    platform::SetDataDir(SourceDir() + "/data");
    // The fixed seed repeats the same draws on each run; tests that loop over cases seed again
    // themselves, so that a case doesn't depend on the ones before it.
    SeedRandom(7);
    LoadSounds();
    played.clear();
    effectSink = Record;
    gam.gamLocation = kBar;
    scr.gotim = 30;
    arena.arenaWidth = 1200;
    arena.arenaHorizon = 225;
    arena.arenaHeight = 400;
  }
  void TearDown() override {
    // Unhooks the recorder so that sounds of whatever runs after this test no longer land in the
    // list.
    effectSink = nullptr;
    platform::ClearStage();
  }
  // Stock slot s in the scene as entry s: a prop of the type lying at (x, ground).
  static int Prop(int type, double x, double ground) {
    // The new slot follows the last stocked one and becomes the scene's prop count as well. The
    // two numbers stay equal only if a test that starts over clears both weaponStock and no_weaps.
    const int s = weaponStock.weapStock + 1;
    weaponStock.weapStock = s;
    // The arrays must reach row s before the fields below are written.
    SizeWeaponStock(s);
    weaponStock.stock_weapType[Row(s)] = type;
    weaponStock.stock_weapLocation[Row(s)] = kBar;
    weaponStock.stock_weapX[Row(s)] = x;
    weaponStock.stock_weapY[Row(s)] = ground;
    weaponStock.stock_weapR[Row(s)] = weaponStock.stock_weapG[Row(s)] =
        weaponStock.stock_weapB[Row(s)] = 1;
    LoadWeapon(s, s, 0);
    sceneObjects.no_weaps = s;
    return s;
  }
  // Call it after Prop, whose loading sets the floor line that stays in force here. Heights grow
  // downward, so negative gravity sends the prop up, and the sign of flight is its direction,
  // positive to the right. The old x is set to the present one so that the first tick sees no
  // jump.
  static void Throw(int e, double y, double gravity, double flight) {
    weaps.weapY[Row(e)] = y;
    weaps.weapGravity[Row(e)] = gravity;
    weaps.weapFlight[Row(e)] = flight;
    weaps.weapOldX[Row(e)] = weaps.weapX[Row(e)];
  }
  // Scene person p standing at (x, ground), facing dir.
  static void Person(int p, double x, double ground, int dir) {
    // Keeps the highest number in use, so adding person 1 after person 2 doesn't hide person 2
    // from the cycle.
    players.no_plays = std::max(players.no_plays, p);
    players.pChar[Row(p)] = p;
    players.pX[Row(p)] = x;
    players.pY[Row(p)] = players.pGround[Row(p)] = ground;
    players.pDir[Row(p)] = dir;
    players.pAnim[Row(p)] = 0;
    // Index 0 is filler, as the stats count from 1; index 3 is the defence that the catching test
    // overrides. Health isn't set here and stays at its initial 10000, the value the injury checks
    // compare with.
    players.pStat[Row(p)] = {0, 100, 100, 50, 100};
  }
  // The scene's one item: a table at (x, ground).
  static void Table(double x, double ground) {
    // Clearing the stock first makes the table item 1 whatever came before, and the tests read it
    // back from that row.
    itemStock = {};
    SizeItemStock(1);
    itemStock.iStock = 1;
    itemStock.stock_iType[1] = kTable;
    itemStock.stock_iLocation[1] = kBar;
    itemStock.stock_iX[1] = x;
    itemStock.stock_iY[1] = ground;
    itemStock.stock_iDir[1] = 1;
    LoadItems();
  }
  // Height and falling speed must match exactly, while sideways speed may keep a remainder below
  // 0.05. The anim check keeps a prop that is still in some motion from counting as settled.
  static bool Resting(int e) {
    const std::size_t i = Row(e);
    return weaps.weapY[i] == weaps.weapGround[i] && weaps.weapGravity[i] == 0 &&
           std::abs(weaps.weapFlight[i]) < 0.05 && weaps.weapAnim[i] == 0;
  }
};

// A rectangular wall from x 400 to 500 and a slanted one, both standing on the floor's depths.
void Walls() {
  // Corners run from 1: right back, right front, left front, left back. InsideBlock relies on that
  // order, taking corners 1 and 2 as the right side and 3 and 4 as the left.
  blocks.no_blocks = 2;
  blocks.blockX[1] = {0, 500, 500, 400, 400};
  blocks.blockY[1] = {0, 240, 330, 330, 240};
  blocks.blockX[2] = {0, 900, 860, 780, 820};
  blocks.blockY[2] = {0, 260, 380, 380, 260};
  blocks.blockActive[1] = blocks.blockActive[2] = 1;
}

// Strictly inside block b at the floor line: between its two sides, not on a face.
bool InsideBlock(int b, double x, double line) {
  const auto& X = blocks.blockX[Row(b)];
  const auto& Y = blocks.blockY[Row(b)];
  // A line level with the back or front edge counts as outside, so a prop may lie along those
  // faces.
  if (!(line > std::min(Y[1], Y[4]) && line < std::max(Y[2], Y[3]))) return false;
  const double right = X[1] == X[2] ? X[1] : AngleEdgeX(X[2], Y[2], X[1], Y[1], line);
  const double left = X[3] == X[4] ? X[3] : AngleEdgeX(X[3], Y[3], X[4], Y[4], line);
  // The margin of 1 lets a prop rest against a side without counting as inside; with sides at 800
  // and 880, only x between 801 and 879 is inside.
  return x > left + 1 && x < right - 1;
}

bool InAnyBlock(double x, double line) {
  for (int b = 1; b <= blocks.no_blocks; ++b)
    if (InsideBlock(b, x, line)) return true;
  return false;
}

// Throw n takes entry n modulo 8, so throw 9 is the baseball bat again and a long series uses the
// eight types equally often, give or take one.
constexpr int kThrownTypes[] = {kPropFootball,  kBaseballBat,     kPropBook, kPropSteelChair,
                                kPropCigarette, kPropMobilePhone, kShield,   kPropSkateboard};

// Throw n of a seeded series: a prop of one of the types from (x, line), flying `flight` across,
// followed until it rests. Every tick it must stay on or above its floor line; at rest it must
// lie on the scene's floor or on a table, never inside a wall. Returns whether it rebounded.
bool ThrowUntilRest(int n, double x, double line, double flight) {
  // Wiping props, stock and stage makes every throw scene entry 1 with no leftover speed, fire or
  // stacking. The item arrays aren't cleared here, so the table's position lasts through the
  // series.
  weaps = {};
  weaponStock = {};
  sceneObjects.no_weaps = 0;
  platform::ClearStage();
  const int s = 1;
  weaponStock.weapStock = s;
  SizeWeaponStock(s);
  weaponStock.stock_weapType[s] = kThrownTypes[n % std::size(kThrownTypes)];
  weaponStock.stock_weapLocation[s] = gam.gamLocation;
  weaponStock.stock_weapX[s] = x;
  weaponStock.stock_weapY[s] = line;
  LoadWeapon(s, s, 0);
  sceneObjects.no_weaps = s;
  // The prop starts 20 to 120 above its floor line and moving upward, after LoadWeapon has placed
  // it on the line; setting these earlier would leave them open to being overwritten by the load.
  weaps.weapY[s] = line - Rnd(20, 120);
  weaps.weapGravity[s] = -Rnd(5, 25);
  weaps.weapFlight[s] = flight;
  weaps.weapOldX[s] = x;
  bool bounced = false;
  int t = 0;
  auto resting = [&] {
    return weaps.weapY[s] == weaps.weapGround[s] && weaps.weapGravity[s] == 0 &&
           std::abs(weaps.weapFlight[s]) < 0.05 && weaps.weapAnim[s] == 0;
  };
  // The limit turns a prop that never settles into a failed expectation below instead of an
  // endless loop.
  for (; t < 2000 && !resting(); ++t) {
    const double before = weaps.weapFlight[s];
    WeaponCycle();
    // The product is negative only if the direction flipped within this one tick. Going from 12 to
    // -6 counts as a rebound; slowing from 12 to 0 does not.
    if (before * weaps.weapFlight[s] < 0) bounced = true;
    EXPECT_LE(weaps.weapY[s], weaps.weapGround[s]) << "below its floor at tick " << t;
  }
  EXPECT_TRUE(resting()) << "still moving after " << t << " ticks";
  // Walls are tested at the floor line, not at the drawn height, because the line is the prop's
  // depth in the scene.
  EXPECT_FALSE(InAnyBlock(weaps.weapX[s], weaps.weapGround[s]))
      << "at rest inside a wall at " << weaps.weapX[s] << ", " << weaps.weapGround[s];
  EXPECT_GE(weaps.weapX[s], 0);
  EXPECT_LE(weaps.weapX[s], arena.arenaWidth);
  // On a table, weapGround holds the table top's height, which may be smaller than the horizon, so
  // the floor limit applies only to props that aren't stacked.
  if (weaps.weapStacked[s] == 0) {
    EXPECT_GE(weaps.weapGround[s], arena.arenaHorizon);
  }
  return bounced;
}

TEST_F(PropMotionTest, ThrownPropsComeToRestOnTheFloorOrATableNeverInAWall) {
  Walls();
  Table(650, 300);
  // Without the table in the scene, the count of table landings further down would mean nothing.
  ASSERT_EQ(sceneObjects.no_items, 1);
  const double tableTop = items.iY[1] - itemTypes.iHeight[kTable] - 10;
  int onTable = 0, offWall = 0;
  for (int n = 0; n < 1000; ++n) {
    SCOPED_TRACE("throw " + std::to_string(n));
    // Each throw has a seed made from its own number, so the n shown in the trace is enough to
    // replay it without the throws before it.
    SeedRandom(static_cast<std::uint64_t>(1000 + n));
    // From either side of the walls, toward them, at their depths; nobody throws from inside one.
    const bool fromRight = Rnd(0, 1) == 1;
    double x = 0, line = 0;
    do {
      // Starts on the left, up to 380, are clear of both walls. On the right, 520 to 1150 spans
      // the slanted wall, which is why the position is drawn again until it falls outside.
      x = fromRight ? Rnd(520, 1150) : Rnd(20, 380);
      line = Rnd(245, 375);
    } while (InAnyBlock(x, line));
    // The sign points the throw at the walls: leftward from the right side, rightward from the
    // left.
    if (ThrowUntilRest(n, x, line, (fromRight ? -1 : 1) * Rnd(5, 35))) ++offWall;
    if (weaps.weapStacked[1] == 1) {
      EXPECT_EQ(weaps.weapGround[1], tableTop);
      ++onTable;
    } else {
      EXPECT_EQ(weaps.weapStacked[1], 0);
    }
    // Stops at the first bad throw, so the log shows one cause and not hundreds of repeats.
    if (HasFailure()) break;
  }
  EXPECT_GT(onTable, 0) << "some throws land on the table";
  EXPECT_GT(offWall, 300) << "most throws rebound off a wall or a scene end";
}

TEST_F(PropMotionTest, ThrownPropsStayOutOfThePrisonBlocksWalls) {
  constexpr int kPrisonBlock = 14;
  gam.gamLocation = kPrisonBlock;
  // The scene's size comes from the location's own map and is set before MeasureBlocks supplies
  // the walls, in place of the two made by hand.
  arena.arenaWidth = locations.mapWidth[kPrisonBlock];
  arena.arenaHorizon = locations.mapHorizon[kPrisonBlock];
  arena.arenaHeight = locations.mapHeight[kPrisonBlock];
  MeasureBlocks();
  ASSERT_GE(blocks.no_blocks, 8);
  int offWall = 0;
  for (int n = 0; n < 500; ++n) {
    SCOPED_TRACE("throw " + std::to_string(n));
    SeedRandom(static_cast<std::uint64_t>(5000 + n));
    double x = 0, line = 0;
    do {
      x = Rnd(0, arena.arenaWidth);
      // The back limit is whichever lies further forward, 165 or the horizon, so no throw starts
      // behind the floor.
      line = Rnd(std::max(165.0, arena.arenaHorizon), 264);
    } while (InAnyBlock(x, line));
    // The way of flight is drawn at random here, not aimed, so a smaller share of rebounds is
    // asked for than in the first series.
    if (ThrowUntilRest(n, x, line, RndOr(-1, 1) * Rnd(5, 35))) ++offWall;
    if (HasFailure()) break;
  }
  EXPECT_GT(offWall, 100);
}

TEST_F(PropMotionTest, AThrowRisesFallsAndSettlesWithHalvingBounces) {
  const int e = Prop(kBaseballBat, 300, 300);
  const std::size_t i = Row(e);
  Throw(e, 200, -15, 10);
  std::vector<double> heights;
  double lastX = weaps.weapX[i];
  int bounces = 0;
  for (int t = 0; t < 300 && !Resting(e); ++t) {
    // The falling speed is kept from before the tick, because a bounce shows as a change from
    // downward to zero or upward within it. The last contact, where the prop stops dead, is
    // counted too.
    const double falling = weaps.weapGravity[i];
    WeaponCycle();
    heights.push_back(weaps.weapY[i]);
    // Equality is allowed since the sideways speed may run out before the bounces do.
    EXPECT_GE(weaps.weapX[i], lastX) << "it flies on the way it was thrown";
    lastX = weaps.weapX[i];
    if (falling > 0 && weaps.weapGravity[i] <= 0) ++bounces;
  }
  ASSERT_TRUE(Resting(e));
  const auto peak = std::min_element(heights.begin(), heights.end());
  EXPECT_LT(*peak, 200) << "it rises first";
  EXPECT_EQ(heights.back(), 300) << "and lies on its floor line";
  EXPECT_GE(bounces, 2);
  EXPECT_EQ(weaps.weapFrame[i], kPropLoose);
  EXPECT_TRUE(Played(weapTypes.weapSound[kBaseballBat]));
}

TEST_F(PropMotionTest, AFallingPropLandsOnATableAndRidesItUntilItIsCarried) {
  Table(500, 300);
  // The book starts 5 to the side of the table's middle and 5 behind its line, so landing doesn't
  // depend on an exact match of position.
  const int e = Prop(kPropBook, 505, 295);
  const std::size_t i = Row(e);
  Throw(e, 100, 0, 0);
  for (int t = 0; t < 100; ++t) {
    ItemCycle();
    WeaponCycle();
  }
  const double top = items.iY[1] - itemTypes.iHeight[kTable] - 10;
  EXPECT_EQ(weaps.weapStacked[i], 1);
  EXPECT_EQ(weaps.weapY[i], top);
  items.iX[1] += 12;  // the table is pushed: the book goes with it
  ItemCycle();
  WeaponCycle();
  // It fell straight down at 505, so following the push of 12 puts it at 517.
  EXPECT_EQ(weaps.weapX[i], 517);
  items.iCarrier[1] = 1;
  // The carrier named on the table has to be a person within the scene's count.
  players.no_plays = 1;
  ItemCycle();
  WeaponCycle();
  EXPECT_EQ(weaps.weapStacked[i], 0) << "a carried table drops what lies on it";
  // The book takes over the table's own floor line, 300, and no longer its starting line of 295.
  EXPECT_EQ(weaps.weapGround[i], items.iGround[1]);
}

TEST_F(PropMotionTest, APersonInTheWayCatchesBlocksOrIsHurt) {
  struct Case {
    const char* what;
    double defence;
    int dir;
    int anim;
    int held;  // type in the hand, 0 none
    bool caught, hurt;
  } const cases[] = {
      {"too clumsy to catch", 50, -1, 0, 0, false, true},
      {"quick hands, facing it", 100000, -1, 0, 0, true, false},
      {"quick hands, back turned", 100000, 1, 0, 0, false, true},
      {"quick hands, hand full", 100000, -1, 0, kPropBook, false, true},
      {"a shield held up", 50, -1, 0, kShield, false, false},
      {"a shield behind him", 50, 1, 0, kShield, false, true},
  };
  // The bat flies right from 300 toward a man at 320, so dir -1 faces it and 1 turns his back.
  // Defence is 50 or an extreme 100000, and every case starts from the same seed, so the
  // differences come from the table and not from the draws.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeedRandom(11);
    weaps = {};
    weaponStock = {};
    players = {};
    sceneObjects.no_weaps = 0;
    // The thrown bat is stocked first and is entry 1 in each case; whatever he holds becomes entry
    // 2.
    const int e = Prop(kBaseballBat, 300, 300);
    Person(1, 320, 300, c.dir);
    players.pStat[1][3] = c.defence;
    players.pAnim[1] = c.anim;
    if (c.held > 0) {
      const int h = Prop(c.held, 320, 300);
      // Holding is recorded on both sides, the person's hand and the prop's holder, and the two
      // must agree.
      players.pHolding[1] = h;
      weaps.weapHolder[Row(h)] = 1;
    }
    Throw(e, 240, -1, 12);
    // The sting belongs to one pair of person and prop, and meeting him uses it up. It is armed
    // after the throw, just before the single tick that is examined.
    SetWeapSting(1, e, 1);
    WeaponCycle();
    EXPECT_EQ(players.pHolding[1] == e, c.caught);
    EXPECT_EQ(players.pHealth[1] < 10000, c.hurt);
    // A shield counts here as well: his health stays at 10000, yet the bat turns back and its
    // sting is spent.
    if (!c.caught) {
      EXPECT_LT(weaps.weapFlight[Row(e)], 0) << "it rebounds off him";
      EXPECT_EQ(WeapSting(1, e), 0) << "and hits him once";
    }
  }
}

TEST_F(PropMotionTest, ASlowOrLowPropHurtsNobody) {
  for (double flight : {4.0, 30.0}) {
    SeedRandom(2);
    weaps = {};
    weaponStock = {};
    players = {};
    sceneObjects.no_weaps = 0;
    const int e = Prop(kBaseballBat, 300, 300);
    Person(1, 305, 300, -1);
    // Each speed tests one condition by itself: 4 is slow but at 240 flies well above the ground,
    // while 30 is fast but at 297 is only 3 above it.
    Throw(e, flight > 10 ? 297 : 240, -1, flight);
    SetWeapSting(1, e, 1);
    WeaponCycle();
    EXPECT_EQ(players.pHealth[1], 10000) << "flight " << flight;
  }
}

// Over a table the prop falls toward the table top, but it still flies among the people at the
// table's own floor line: someone sitting or standing there is hit, not flown through.
TEST_F(PropMotionTest, APropFlyingOverATableHitsSomeoneAtTheTable) {
  Table(500, 300);
  const double top = items.iY[1] - itemTypes.iHeight[kTable] - 10;
  // Starts just within the table's left edge. Subtracting the whole iWidth from the centre works
  // because it measures from the middle to one side.
  const double edge = items.iX[1] - itemTypes.iWidth[kTable] + 1;
  const int e = Prop(kBaseballBat, edge, 300);
  Person(1, edge + 40, 300, 1);  // back turned: no catch
  Throw(e, top - 40, -1, 12);
  SetWeapSting(1, e, 1);
  // At 12 a tick the bat covers up to 36 of the 40 between them, enough for contact before it has
  // flown past.
  for (int t = 0; t < 3; ++t) {
    ItemCycle();
    WeaponCycle();
  }
  EXPECT_LT(players.pHealth[1], 10000);
  EXPECT_EQ(WeapSting(1, e), 0);
}

TEST_F(PropMotionTest, AHeldPropIsBoundToItsLimbAndLetGoFallsFromThere) {
  Person(1, 300, 300, 1);
  // Empty clips serve as limbs here, because only their position and rotation are needed to see
  // what the prop takes over.
  platform::Clip* hand = platform::Stage().AddChild(platform::CreateClip("EmptyClip"));
  hand->x = 320;
  hand->y = 210;
  hand->rotation = 30;
  players.pLimb[1][kPropRightHand] = hand;
  platform::Clip* body = platform::Stage().AddChild(platform::CreateClip("EmptyClip"));
  body->x = 300;
  body->y = 200;
  players.pLimb[1][kPropBody] = body;
  LogEntity(hand, 300500);
  // no_entities is the index of the entry just logged, so it must be read before the next
  // LogEntity call moves it on.
  players.pLimbID[1][kPropRightHand] = drawList.no_entities;
  LogEntity(body, 300400);
  players.pLimbID[1][kPropBody] = drawList.no_entities;
  // For the hand, frame 1 is the palm facing away and 2 the palm facing the viewer; the held
  // prop's depth and mirroring follow from it.
  players.pLimbOldFrame[1][kPropRightHand] = 1;
  players.pLimbOldFrame[1][kPropBody] = 1;

  // All three start at x 100, away from the limbs, so finding them at 320 or 300 proves that the
  // limb moved them.
  const int bat = Prop(kBaseballBat, 100, 300);
  const int shield = Prop(kShield, 100, 300);
  const int pack = Prop(kBackpack, 100, 300);
  players.pHolding[1] = bat;
  weaps.weapHolder[Row(bat)] = 1;
  WeaponCycle();
  EXPECT_EQ(BindingLimb(bat), kPropRightHand);
  EXPECT_EQ(weaps.weapX[Row(bat)], 320);
  EXPECT_EQ(weaps.weapY[Row(bat)], 210);
  EXPECT_EQ(weaps.weapAngle[Row(bat)], 30);
  EXPECT_EQ(weaps.weapFrame[Row(bat)], kPropInHand);
  EXPECT_EQ(weaps.weapOldHolder[Row(bat)], 1);
  EXPECT_EQ(drawList.unsortedEntities[Row(weaps.weapLogID[Row(bat)])].displayZ, 300499)
      << "just behind the hand while the palm faces away";

  // The palm turned to the viewer: in front of the hand, mirrored.
  players.pLimbOldFrame[1][kPropRightHand] = 2;
  WeaponCycle();
  EXPECT_EQ(drawList.unsortedEntities[Row(weaps.weapLogID[Row(bat)])].displayZ, 300501);
  EXPECT_EQ(weaps.weapDir[Row(bat)], -1);

  // A shield hangs on the forearm; a bag on the body, its frame following the body's drawing.
  players.pHolding[1] = shield;
  // The bat's holder is cleared along with the hand's change to the shield; otherwise two props
  // would claim the same person.
  weaps.weapHolder[Row(bat)] = 0;
  weaps.weapHolder[Row(shield)] = 1;
  players.pBag[1] = pack;
  weaps.weapHolder[Row(pack)] = 1;
  players.pLimbOldFrame[1][kPropBody] = 2;
  WeaponCycle();
  EXPECT_EQ(BindingLimb(shield), kPropRightForearm);
  EXPECT_EQ(BindingLimb(pack), kPropBody);
  EXPECT_EQ(weaps.weapX[Row(pack)], 300);
  // The bag's frame is the in-hand base plus the body's frame, here 2.
  EXPECT_EQ(weaps.weapFrame[Row(pack)], kPropInHand + 2);
  // One less than the wearer's line of 300, which sets the bag slightly further back than him.
  EXPECT_EQ(weaps.weapGround[Row(pack)], 299);

  // The bat let go: it drops from where the hand held it and lies loose.
  EXPECT_EQ(BindingLimb(bat), 0);
  // Sixty ticks leave time for the drop from 210 to 300. The x stays at 320 because letting go
  // gives no sideways speed.
  for (int t = 0; t < 60; ++t) WeaponCycle();
  EXPECT_EQ(weaps.weapX[Row(bat)], 320);
  EXPECT_EQ(weaps.weapY[Row(bat)], 300);
  EXPECT_EQ(weaps.weapFrame[Row(bat)], kPropLoose);
  // A loose prop's depth is its line times 1000 plus its entry number, 300001 for the bat, so
  // props on one line still differ in order.
  EXPECT_EQ(drawList.unsortedEntities[Row(weaps.weapLogID[Row(bat)])].displayZ, 300 * 1000 + bat);
}

TEST_F(PropMotionTest, AHeldPropsFrameFollowsItsHoldersPose) {
  constexpr int kBow = 56;
  Person(1, 300, 300, 1);
  const int bow = Prop(kBow, 300, 300);
  players.pHolding[1] = bow;
  weaps.weapHolder[Row(bow)] = 1;
  // Ticks are picked around the changes of frame: 6 lasts through 101, then 102 gives 4. At tick 0
  // the previous state decides too, as 1183 following itself already shows 3.
  struct Case {
    int anim, oldAnim, tick, frame;
  } const cases[] = {
      {1183, 0, 1, 2},   {1183, 0, 2, 3},    {1183, 0, 4, 4},   {1183, 0, 5, 5},
      {1183, 0, 50, 6},  {1183, 0, 101, 6},  {1183, 0, 102, 4}, {1183, 0, 103, 3},
      {1183, 0, 104, 7}, {1183, 0, 105, 3},  {1183, 0, 106, 4}, {1183, 0, 107, 3},
      {1183, 0, 140, 6}, {1183, 1183, 0, 3}, {0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.anim) + " tick " + std::to_string(c.tick));
    players.pAnim[1] = c.anim;
    players.pOldAnim[1] = c.oldAnim;
    players.pAnimTim[1] = c.tick;
    // Called without WeaponCycle, so the frame depends on the pose and clock just written and
    // nothing else moves.
    PlaceWeapon(bow);
    EXPECT_EQ(weaps.weapFrame[Row(bow)], c.frame);
    // Frame 2 goes with the right hand, and each other frame in the table moves the bow to the
    // left.
    EXPECT_EQ(BindingLimb(bow), c.frame == 2 ? kPropRightHand : kPropLeftHand);
  }
  // A loose prop eased toward a target 4 degrees away stays where it is.
  const int book = Prop(kPropBook, 400, 300);
  weaps.weapTargetAngle[Row(book)] = 4;
  PlaceWeapon(book);
  EXPECT_EQ(weaps.weapAngle[Row(book)], 0);
  // The angle is still 0 from the call before, so this starts 20 away. One call turns the prop by
  // 4 and leaves the rest for later ones.
  weaps.weapTargetAngle[Row(book)] = 20;
  PlaceWeapon(book);
  EXPECT_EQ(weaps.weapAngle[Row(book)], 4);
}

TEST_F(PropMotionTest, AWalkerKicksTheFootballAndOnlyAHardKickHurts) {
  const int ball = Prop(kPropFootball, 300, 300);
  Person(1, 320, 305, -1);
  players.pAnim[1] = 10;
  Person(2, 200, 300, 1);
  int hard = 0, soft = 0;
  // The kick's strength is drawn at random, so forty seeds are tried to see both kinds; the counts
  // at the end make sure neither kind was missing.
  for (int n = 0; n < 40; ++n) {
    SeedRandom(static_cast<std::uint64_t>(n));
    weaps.weapX[Row(ball)] = 300;
    weaps.weapY[Row(ball)] = weaps.weapOldY[Row(ball)] = 300;
    weaps.weapFlight[Row(ball)] = weaps.weapGravity[Row(ball)] = 0;
    // The walker is put back too, since a tick may have moved him or changed his state.
    players.pX[1] = 320;
    players.pAnim[1] = 10;
    WeaponCycle();
    const double flight = weaps.weapFlight[Row(ball)];
    ASSERT_LT(flight, 0) << "kicked the way the walker faces";
    EXPECT_EQ(weaps.weapOldHolder[Row(ball)], 1);
    EXPECT_EQ(WeapSting(1, ball), 0) << "never the kicker";
    // A speed of 10 is the limit: a kick of -12 arms the ball against the bystander, one of -7
    // does not. The sting isn't reset between rounds, so a soft kick after a hard one must itself
    // disarm it.
    EXPECT_EQ(WeapSting(2, ball), std::abs(weaps.weapFlight[Row(ball)]) >= 10 ? 1 : 0);
    (std::abs(flight) >= 10 ? hard : soft) += 1;
  }
  EXPECT_GT(hard, 0);
  EXPECT_GT(soft, 0);
}

TEST_F(PropMotionTest, BouncesRestBurstAndTurnBackAtTheSceneEnds) {
  sceneObjects.no_explosions = 6;
  // A burning bomb hitting the floor hard while flying sideways always bursts.
  const int bomb = Prop(kBomb, 300, 300);
  weaps.weapFire[Row(bomb)] = 100;
  // Ten above the floor and falling at 12, it reaches the ground within the first tick.
  Throw(bomb, 290, 12, 8);
  WeaponCycle();
  // Both the height and the floor line move to the same out-of-play value, which is how a used-up
  // prop leaves the scene.
  EXPECT_EQ(weaps.weapY[Row(bomb)], kOutOfPlay);
  EXPECT_EQ(weaps.weapGround[Row(bomb)], kOutOfPlay);

  // A light fall ends at once with both speeds 0.
  const int book = Prop(kPropBook, 300, 300);
  Throw(book, 299, 2, 3);
  // The bounce is called directly, so the result holds the landing rule alone, without a tick's
  // movement.
  WeaponGroundBounce(book, 300);
  EXPECT_EQ(weaps.weapGravity[Row(book)], 0);
  EXPECT_EQ(weaps.weapFlight[Row(book)], 0);

  // Past the right end it turns back, at the end itself.
  Throw(book, 250, 0, 20);
  // From 1195 a flight of 20 would reach 1215, past the end at 1200. The prop is put back on 1200
  // and its speed reversed and halved, 20 becoming -10.
  weaps.weapX[Row(book)] = arena.arenaWidth - 5;
  WeaponCycle();
  EXPECT_EQ(weaps.weapX[Row(book)], arena.arenaWidth);
  EXPECT_EQ(weaps.weapFlight[Row(book)], -10);
  EXPECT_EQ(weaps.weapReboundTim[Row(book)], 10);
}

TEST_F(PropMotionTest, TheHoopsRimBouncesAndItsNetSendsThePropBackTheWayItCame) {
  arena.gBasket = platform::Stage().AddChild(platform::CreateClip("BasketballNet"));
  arena.basketX = 882;  // the Gym's hoop, far from the School Yard's
  arena.basketY = 38;
  Person(1, 700, 300, 1);
  const int ball = Prop(2, 0, 300);
  const std::size_t i = Row(ball);
  // On the rim's edge it always bounces off.
  weaps.weapX[i] = 852;
  Throw(ball, 30, 10, 0);
  // The old height has to be above the rim at 38, so that falling from 30 at a speed of 10 crosses
  // it within this tick.
  weaps.weapOldY[i] = 30;
  WeaponCycle();
  EXPECT_EQ(weaps.weapY[i], 38);
  EXPECT_LT(weaps.weapGravity[i], 0);

  // Through the middle, the net (unless the rim takes it first) drops it near the back wall.
  int passed = 0;
  for (int n = 0; n < 20; ++n) {
    SeedRandom(static_cast<std::uint64_t>(50 + n));
    // Seven left of the middle, so the expected way out is to the right.
    weaps.weapX[i] = 875;
    // The last holder is how the thrower is known, and his reaction is cleared so that one left
    // from an earlier pass can't satisfy the check.
    weaps.weapOldHolder[i] = 1;
    players.pReaction[1] = 0;
    Throw(ball, 30, 10, 0);
    // A pass through the net moves the prop's floor line close to the horizon, so the line is
    // restored before each new drop.
    weaps.weapGround[i] = 300;
    weaps.weapOldY[i] = 30;
    WeaponCycle();
    // A bounce leaves the prop exactly at the rim's height; such a round says nothing about the
    // net and is skipped.
    if (weaps.weapY[i] == 38) continue;  // the rim
    ++passed;
    EXPECT_GT(weaps.weapFlight[i], 0)
        << "a prop dropping left of the hoop's middle comes out rightward";
    EXPECT_GE(weaps.weapGround[i], arena.arenaHorizon);
    EXPECT_LE(weaps.weapGround[i], arena.arenaHorizon + 4);
    EXPECT_NE(players.pReaction[1], 0) << "the thrower celebrates";
    EXPECT_EQ(arena.gBasket->CurrentFrame(), 2) << "the net swishes";
  }
  EXPECT_GT(passed, 5);
  EXPECT_TRUE(Played(sounds.sNet));
  // The net returns to its resting frame by itself within ten ticks.
  for (int t = 0; t < 10; ++t) WeaponCycle();
  EXPECT_EQ(arena.gBasket->CurrentFrame(), 1);
}

TEST_F(PropMotionTest, AMountedPayPhoneHangsOnTheBackgroundsPhone) {
  const int phone = Prop(kPropPayPhone, 300, 300);
  const int stray = Prop(kPropPayPhone, 500, 300);
  // Stacked is 1 for a prop on a table and -1 for a phone mounted on the wall, which keeps it from
  // falling to the floor.
  weaps.weapStacked[Row(phone)] = weaps.weapStacked[Row(stray)] = -1;
  weaps.weapY[Row(stray)] = 150;
  // Without a phone in the background it stays where it is, in the air.
  WeaponCycle();
  EXPECT_EQ(weaps.weapY[Row(stray)], 150);
  arena.gBGClip = platform::Stage().AddChild(platform::CreateClip("EmptyClip"));
  platform::Clip* part = arena.gBGClip->AddChild(platform::CreateClip("EmptyClip"));
  // The phone in the background is found by this name among the background's parts.
  part->name = "Phone";
  part->x = 205;
  part->y = 141;
  WeaponCycle();
  // The prop hangs 5 left of the part and 1 above it: 205 gives 200 and 141 gives 140. Its floor
  // line becomes the horizon, placing it at the back wall.
  EXPECT_EQ(weaps.weapX[Row(phone)], 200);
  EXPECT_EQ(weaps.weapY[Row(phone)], 140);
  EXPECT_EQ(weaps.weapGround[Row(phone)], arena.arenaHorizon);
  EXPECT_EQ(weaps.weapFrame[Row(phone)], kPropWorn);
  EXPECT_TRUE(Played(weapTypes.weapSound[kPropPayPhone])) << "it is hung up";
}

TEST_F(PropMotionTest, APullDrawsThePropToTheEmptyHandAndHandsItOver) {
  Person(1, 600, 300, -1);
  const int e = Prop(kPropBook, 300, 300);
  int t = 0;
  for (; t < 20 && players.pHolding[1] == 0; ++t) {
    // Renewed inside the loop because each tick uses the pull up; set once, it would draw the book
    // for a single tick.
    weaps.weapAttractor[Row(e)] = 1;
    WeaponCycle();
    EXPECT_EQ(weaps.weapAttractor[Row(e)], 0) << "a pull lasts one tick unless renewed";
  }
  EXPECT_EQ(players.pHolding[1], e);
  EXPECT_EQ(weaps.weapHolder[Row(e)], 1);
  // The book has 300 to travel, so getting there in 11 ticks shows that the pull moves it quickly.
  EXPECT_LE(t, 11);

  // A full hand freezes the pulled prop and resets the pull.
  const int other = Prop(kPropBook, 300, 300);
  Throw(other, 250, 0, 0);
  // A pull already under way is simulated, so that its return to 0 can be seen. The height staying
  // at 250 shows that the prop doesn't fall either during that tick.
  weaps.weapAttractTim[Row(other)] = 4;
  weaps.weapAttractor[Row(other)] = 1;
  WeaponCycle();
  EXPECT_EQ(weaps.weapY[Row(other)], 250);
  EXPECT_EQ(weaps.weapAttractTim[Row(other)], 0);
}

TEST_F(PropMotionTest, PhonesRingWhereverTheyAreButNotOutOfPlay) {
  const int phone = Prop(kPropMobilePhone, 300, 300);
  const int gone = Prop(kPropMobilePhone, 300, 300);
  RemoveWeapon(gone);
  // The value counts the ticks of ringing left, so 3 becomes 2. Both phones get the same count,
  // and only being out of play sets them apart.
  weaps.weapRinging[Row(phone)] = 3;
  weaps.weapRinging[Row(gone)] = 3;
  // Starting from silence, any volume afterwards comes from this tick's ringing.
  music.phoneVol = 0;
  WeaponCycle();
  EXPECT_GT(music.phoneVol, 0.5);
  EXPECT_EQ(weaps.weapRinging[Row(phone)], 2);
  EXPECT_EQ(weaps.weapRinging[Row(gone)], 3) << "a phone out of play is silent";
}

TEST_F(PropMotionTest, FireBurnsDownGoesOutInABagAndUnderTheShower) {
  const int book = Prop(kPropBook, 300, 300);
  IgniteWeapon(book);
  ASSERT_GT(weaps.weapFire[Row(book)], 0);
  EXPECT_EQ(weaps.weapAnim[Row(book)], 1) << "catching fire makes it jump";
  EXPECT_TRUE(Played(sounds.sIgnite));

  const int pack = Prop(kBackpack, 300, 300);
  // Packing is stored on both sides, the bag on the book and the contents on the bag, and both are
  // cleared again when it is taken out.
  weaps.weapBag[Row(book)] = pack;
  weaps.weapLuggage[Row(pack)] = book;
  // The ignition sound is dropped, so that the check below sees only what going out in the bag
  // plays.
  played.clear();
  WeaponCycle();
  EXPECT_EQ(weaps.weapFire[Row(book)], 0);
  EXPECT_TRUE(Played(sounds.sExpire));

  weaps.weapBag[Row(book)] = weaps.weapLuggage[Row(pack)] = 0;
  gam.gamLocation = kBathroom;
  weaps.weapX[Row(book)] = 100;
  // Just in front of the back wall and at the left of the bathroom, where the shower reaches it.
  // Height and floor line are set together so that it lies still.
  weaps.weapY[Row(book)] = weaps.weapGround[Row(book)] = arena.arenaHorizon + 10;
  weaps.weapFire[Row(book)] = 0;
  IgniteWeapon(book);
  // A long fire of 400 makes the shower's effect plain: the first tick cuts it to 10 and ten more
  // bring it to 0, 11 in all.
  weaps.weapFire[Row(book)] = 400;
  int t = 0;
  for (; t < 50 && weaps.weapFire[Row(book)] > 0; ++t) WeaponCycle();
  EXPECT_EQ(t, 11) << "the shower leaves it 10 more ticks";

  // A bag of coins never burns.
  const int coins = Prop(30, 400, 300);
  IgniteWeapon(coins);
  EXPECT_EQ(weaps.weapFire[Row(coins)], 0);
}

}  // namespace
}  // namespace hallowmere_test
