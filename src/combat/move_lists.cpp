/*
 * Holds the move, strike and crush catalogues as constant tables built before the program runs.
 * Sparse rows of id and name are spread into dense arrays, so a name is found by subtracting the
 * first id instead of searching. The lists by slot or end are spans over the arrays in the unnamed
 * namespace, and two slots may view the same array. MoveArsenalLists gathers the id lists into one
 * ArsenalLists, while the names stay apart and are reached through the text tables.
 */
#include "combat/move_lists.h"

#include <cstddef>

namespace {

struct NamedId {
  int id;
  std::string_view name;
};

// Dense name tables from sparse rows: first is the id at index 0.
template <std::size_t N, std::size_t M>
constexpr std::array<std::string_view, N> NameTable(int first, const NamedId (&rows)[M]) {
  // Places without a row keep an empty view: with first 200, id 217 would be index 17 and reads as
  // empty. An id below first or beyond N would index outside the table, which stops the build
  // because the tables are evaluated as constants. If two rows shared an id, the later one would
  // win.
  std::array<std::string_view, N> table{};
  for (const NamedId& row : rows) table[static_cast<std::size_t>(row.id - first)] = row.name;
  return table;
}

constexpr std::array<int, kLearnableMoves> MakeLibMove() {
  std::array<int, kLearnableMoves> list{};
  std::size_t k = 0;
  // The range holds 173 ids, and the two skipped leave 171, which must equal kLearnableMoves: a
  // further skip would leave zeros at the tail, one fewer would write past the end. After a skip
  // the index is no longer id - 210: 216 is at 6, 218 at 7, 354 at 142 and 382 at 170.
  for (int id = 210; id <= 382; ++id) {
    if (id != 217 && id != 353) list[k++] = id;
  }
  return list;
}

// The two ground lists share no id and together hold 27 of the 28 named ground moves; 428 has a
// name but stands in neither list.
constexpr std::array<int, 14> kGroundHead = {410, 413, 414, 417, 418, 424, 425,
                                             426, 427, 429, 430, 431, 432, 436};
constexpr std::array<int, 13> kGroundLeg = {411, 412, 415, 416, 419, 420, 421,
                                            422, 423, 433, 434, 435, 437};

// Upper and lower strikes split 1001 to 1018 between them, 14 and 4, with no id in both.
constexpr std::array<int, 14> kStrikeUpper = {1001, 1003, 1004, 1005, 1006, 1007, 1008,
                                              1011, 1013, 1014, 1015, 1016, 1017, 1018};
constexpr std::array<int, 4> kStrikeLower = {1002, 1009, 1010, 1012};
// The order is not numeric: 1206 stands between 1116 and 1117, so a place in this list cannot be
// worked out from the id.
constexpr std::array<int, 20> kStrikeBig = {1101, 1102, 1103, 1104, 1105, 1106, 1107,
                                            1108, 1109, 1110, 1111, 1112, 1113, 1114,
                                            1115, 1116, 1206, 1117, 1118, 1119};
// Shares 1304, 1305, 1306, 1310 and 1311 with the flying crushes, so an id alone does not tell
// from which of the two tables it was drawn.
constexpr std::array<int, 12> kStrikeFlying = {1302, 1303, 1304, 1305, 1306, 1310,
                                               1311, 1313, 1317, 1318, 1319, 1320};
constexpr std::array<int, 3> kCrushStomp = {1201, 1203, 1207};
// 1203 is also in the stomp list and 1206 also among the big strikes. Here too the order departs
// from the numbers, with 1208 after 1210.
constexpr std::array<int, 12> kCrushBig = {1202, 1203, 1204, 1205, 1206, 1209,
                                           1210, 1208, 1211, 1212, 1213, 1214};
constexpr std::array<int, 13> kCrushFlying = {1301, 1304, 1305, 1306, 1307, 1308, 1309,
                                              1310, 1311, 1312, 1314, 1315, 1316};

// Rows are placed by their id, not by their position, so they may stand in any order. A name is no
// key: 320 and 330 are both "Shoulder Snapmare". 353 is named although MakeLibMove leaves it out,
// so a lookup of that id still gives text.
constexpr NamedId kMoveNames[] = {
    {210, "Irish Whip"},
    {211, "Body Slam"},
    {212, "Shoulder Boulder"},
    {213, "Shoulder Face Drop"},
    {214, "Shoulder Knee Strike"},
    {215, "Samoan Drop"},
    {216, "Drag"},
    {218, "Suplex"},
    {219, "Stalling Suplex"},
    {220, "Snap Suplex"},
    {221, "Brainbuster"},
    {222, "Stalling Brainbuster"},
    {223, "German Suplex"},
    {224, "Sleeper Hold"},
    {225, "Piledriver"},
    {226, "Powerbomb"},
    {227, "Sitting Powerbomb"},
    {228, "Press Slam"},
    {229, "Powerslam"},
    {230, "Sitting Facebuster"},
    {231, "Falling Facebuster"},
    {232, "Underhook Facebuster"},
    {233, "Suplex Slam"},
    {234, "Suplex Piledriver"},
    {235, "Suplex Powerbomb"},
    {236, "Suplex Sitting Powerbomb"},
    {237, "Suplex Shoulder Drop"},
    {238, "Shoulder Facebuster"},
    {239, "Shoulder Press"},
    {240, "Suplex Facebuster"},
    {241, "Powerbomb Facebuster"},
    {242, "Powerbomb Piledriver"},
    {243, "Suplex Powerslam"},
    {244, "Shoulder Powerslam"},
    {245, "Powerbomb Powerslam"},
    {246, "Powerbomb Pancake"},
    {247, "Powerbomb GTS"},
    {248, "Powerbomb Press"},
    {249, "Powerbomb F5"},
    {250, "Powerbomb Suplex"},
    {251, "Press Powerslam"},
    {252, "Press Facebuster"},
    {253, "Press GTS"},
    {254, "Press Shoulder Drop"},
    {255, "Press F5"},
    {256, "Press Suplex"},
    {257, "Suplex GTS"},
    {258, "Suplex F5"},
    {259, "Suplex Press Slam"},
    {260, "Shoulder Suplex"},
    {261, "Press German Suplex"},
    {262, "Back Suplex"},
    {263, "German Back Suplex"},
    {264, "DDT"},
    {265, "Tornado DDT"},
    {266, "Atomic Drop"},
    {267, "Headlock"},
    {268, "Bulldog"},
    {269, "Abdominal Stretch"},
    {270, "Bear Hug"},
    {271, "Back Suplex Powerbomb"},
    {272, "Back Suplex Facebuster"},
    {273, "Powerbomb Back Suplex"},
    {274, "Powerbomb Atomic Drop"},
    {275, "Powerbomb DDT"},
    {276, "Press DDT"},
    {277, "Suplex DDT"},
    {278, "Shoulder DDT"},
    {279, "Shoulder Bulldog"},
    {280, "Press Piledriver"},
    {281, "Hurricanranna"},
    {282, "Leaping Pancake"},
    {283, "Leaping DDT"},
    {284, "Leaping Bulldog"},
    {285, "Northern Lights Suplex"},
    {286, "Belly-To-Belly Suplex"},
    {287, "Shoulder Northern Lights"},
    {288, "Shoulder Belly-To-Belly"},
    {289, "Powerbomb Northern Lights"},
    {290, "Powerbomb Belly-To-Belly"},
    {291, "Powerbomb Choke Slam"},
    {292, "Powerbomb Rock Bottom"},
    {293, "Fisherman's Suplex"},
    {294, "Collar Bone Slam"},
    {295, "Choke Slam"},
    {296, "Choke Spike Slam"},
    {297, "Choke Powerbomb"},
    {298, "Choke DDT"},
    {299, "Choke Shoulder Drop"},
    {300, "Choke Northern Lights"},
    {301, "Choke Press"},
    {302, "Choke Powerslam"},
    {303, "Choke Facebuster"},
    {304, "Shoulder Choke Slam"},
    {305, "Shoulder Rock Bottom"},
    {306, "Full Nelson"},
    {307, "Full Nelson Suplex"},
    {308, "Cobra Clutch"},
    {309, "Skull Crusher"},
    {310, "Tiger Suplex"},
    {311, "Underhook Suplex"},
    {312, "Underhook Powerbomb"},
    {313, "Underhook DDT"},
    {314, "Underhook Piledriver"},
    {315, "Underhook Pancake"},
    {316, "Cradle DDT"},
    {317, "Arm Bar"},
    {318, "Hammer Lock"},
    {319, "Snapmare"},
    {320, "Shoulder Snapmare"},
    {321, "Powerbomb Snapmare"},
    {322, "Suplex Snapmare"},
    {323, "Press Snapmare"},
    {324, "Tombstone"},
    {325, "Shoulder Tombstone"},
    {326, "Press Tombstone"},
    {327, "Suplex Tombstone"},
    {328, "Scoop Tombstone"},
    {329, "Shoulder Breaker"},
    {330, "Shoulder Snapmare"},
    {331, "Inverted Piledriver"},
    {332, "Backbreaker"},
    {333, "Michinoku Driver"},
    {334, "Choke Backbreaker"},
    {335, "Powerbomb Backbreaker"},
    {336, "Press Backbreaker"},
    {337, "Code Breaker"},
    {338, "Spear"},
    {339, "Grab Legs"},
    {340, "Dragon Screw"},
    {341, "Headlock Takedown"},
    {342, "Back Body Drop"},
    {343, "Plancha"},
    {344, "Brannock Press"},
    {345, "Sunset Flip"},
    {346, "Sunset Piledriver"},
    {347, "Schoolboy Roll-Up"},
    {348, "Small Package"},
    {349, "Suplex Takedown"},
    {350, "Dragon Sleeper"},
    {351, "Reverse Suplex"},
    {352, "Reverse DDT"},
    {353, "High Reverse DDT"},
    {354, "Side Slam"},
    {355, "Side Backbreaker"},
    {356, "Reverse Hurricanranna"},
    {357, "Victory Roll"},
    {358, "Leapfrog Bulldog"},
    {359, "Spinebuster"},
    {360, "Inverted Atomic Drop"},
    {361, "Test Of Strength"},
    {362, "Burning Hammer"},
    {363, "Gutwrench Suplex"},
    {364, "Reverse Shoulder Breaker"},
    {365, "Dominator"},
    {366, "Crucifix Powerbomb"},
    {367, "Backslide"},
    {368, "Sitting Neckbreaker"},
    {369, "Falling Neckbreaker"},
    {370, "Falling Clothesline"},
    {371, "Step Through Neckbreaker"},
    {372, "Shoulder Neckbreaker"},
    {373, "Skyscraper Powerbomb"},
    {374, "Crucifix Sitting Powerbomb"},
    {375, "Jumping Facebuster"},
    {376, "Powerbomb X-Factor"},
    {377, "Arm Drag"},
    {378, "Flying Crossbody"},
    {379, "Seated Roll-Up"},
    {380, "Monkey Flip"},
    {381, "Russian Legsweep"},
    {382, "Brontax Smash"},
};

// Names each id from 410 to 437 without a gap, so this table has no empty entries.
constexpr NamedId kGroundMoveNames[] = {
    {410, "Drag Up By Head"},  {411, "Drag Up By Feet"},  {412, "Sharpshooter"},
    {413, "Anaconda Vice"},    {414, "Sleeper Hold"},     {415, "Elevated Crab"},
    {416, "Figure 4 Leglock"}, {417, "Crossface Clutch"}, {418, "Camel Clutch"},
    {419, "Leg Stretch"},      {420, "Ankle Lock"},       {421, "Surfboard"},
    {422, "Boston Crab"},      {423, "Half Crab"},        {424, "Mounted Punches"},
    {425, "Choke Hold"},       {426, "Triangle Hold"},    {427, "Arm Bar"},
    {428, "Front Face Lock"},  {429, "Lying Headlock"},   {430, "Dragon Sleeper"},
    {431, "Chin Lock"},        {432, "Bow & Arrow"},      {433, "Slingshot"},
    {434, "Groin Stomp"},      {435, "Groin Kick"},       {436, "Head Snap"},
    {437, "Brontax Smash"},
};

// The numbers jump between groups, for instance from 1018 to 1101, and the ids between read as
// empty. 1000 has a name but stands in no slot list. The same move can recur in several groups
// under one name, as "Moonsault" does at 1204 and 1304.
constexpr NamedId kAttackNames[] = {
    {1000, "Random"},
    {1001, "Punch"},
    {1002, "Kick"},
    {1003, "Heavy Punch"},
    {1004, "Slap"},
    {1005, "Left Jab"},
    {1006, "Right Jab"},
    {1007, "Chop"},
    {1008, "High Kick"},
    {1009, "Side Kick"},
    {1010, "Low Punch"},
    {1011, "Left Hook"},
    {1012, "Rear Kick"},
    {1013, "Right Uppercut"},
    {1014, "Left Uppercut"},
    {1015, "Left Hammer"},
    {1016, "Right Hammer"},
    {1017, "Right Palm"},
    {1018, "Left Palm"},
    {1101, "Dropkick"},
    {1102, "Double Axe-Handle"},
    {1103, "Brogue Kick"},
    {1104, "Spinning Punch"},
    {1105, "Clothesline"},
    {1106, "Flying Clothesline"},
    {1107, "Shoulder Block"},
    {1108, "Spinning Heel Kick"},
    {1109, "Super Kick"},
    {1110, "Flying Kick"},
    {1111, "Big Boot"},
    {1112, "Spear"},
    {1113, "Headbutt"},
    {1114, "High Knee"},
    {1115, "Palm Strike"},
    {1116, "Shove"},
    {1117, "Spit"},
    {1118, "Front Dropkick"},
    {1119, "Super Punch"},
    {1201, "Stomp"},
    {1202, "Leg Drop"},
    {1203, "Double Axe-Handle"},
    {1204, "Moonsault"},
    {1205, "Swanton Bomb"},
    {1206, "Splash"},
    {1207, "Kick"},
    {1208, "Forward Elbow Drop"},
    {1209, "Elbow Drop"},
    {1210, "Reverse Elbow Drop"},
    {1211, "Knee Drop"},
    {1212, "Shooting Star Press"},
    {1213, "450 Splash"},
    {1214, "Frog Splash"},
    {1301, "Leg Drop"},
    {1302, "Dropkick"},
    {1303, "Double Axe-Handle"},
    {1304, "Moonsault"},
    {1305, "Swanton Bomb"},
    {1306, "Splash"},
    {1307, "Elbow Drop"},
    {1308, "Reverse Elbow Drop"},
    {1309, "Knee Drop"},
    {1310, "Shooting Star Press"},
    {1311, "450 Splash"},
    {1312, "Frog Splash"},
    {1313, "Flying Clothesline"},
    {1314, "Reverse 450 Splash"},
    {1315, "Somersault Senton"},
    {1316, "Somersault Leg Drop"},
    {1317, "Shoulder Block"},
    {1318, "Spinning Heel Kick"},
    {1319, "Front Dropkick"},
    {1320, "Super Punch"},
};

}  // namespace

// constinit makes the build fail unless the list can be computed beforehand, so start-up code in
// other files can read it whatever order the files are initialised in.
constinit const std::array<int, kLearnableMoves> libMove = MakeLibMove();

// The spans own nothing; they point at the arrays above, which live as long as the program does.
// The empty first entry lets the end number, 1 or 2, serve as the index.
constinit const std::array<std::span<const int>, 3> libGroundMove = {std::span<const int>(),
                                                                     kGroundHead, kGroundLeg};

// Slots 3 and 4 view the same array, so a change to kStrikeBig reaches both.
constinit const std::array<std::span<const int>, 6> libAttack = {
    std::span<const int>(), kStrikeUpper, kStrikeLower, kStrikeBig, kStrikeBig, kStrikeFlying};
constinit const std::array<std::span<const int>, 6> libCrush = {
    std::span<const int>(), kCrushStomp, kCrushStomp, kCrushBig, kCrushBig, kCrushFlying};

constinit const std::array<int, 9> libArrestHold = {224, 267, 269, 306, 308, 317, 318, 267, 318};

// The size is last id - first id + 1, here 382 - 200 + 1 = 183, and must grow with a higher id.
// "Spear", 338, is read at index 138.
constinit const std::array<std::string_view, 183> textMove = NameTable<183>(200, kMoveNames);
constinit const std::array<std::string_view, 28> textGroundMove =
    NameTable<28>(410, kGroundMoveNames);
// Sized the same way: 1320 - 1000 + 1 = 321, so 1112 is read at index 112.
constinit const std::array<std::string_view, 321> textAttack = NameTable<321>(1000, kAttackNames);

ArsenalLists MoveArsenalLists() {
  ArsenalLists lists;
  lists.move = libMove;
  // Starts at 1 because entry 0 is the empty one. kGroundEnds may be 2 at most, since
  // libGroundMove has three entries.
  for (int end = 1; end <= kGroundEnds; ++end) {
    lists.ground[static_cast<std::size_t>(end)] = libGroundMove[static_cast<std::size_t>(end)];
  }
  // The bound comes from libAttack alone, so libCrush must keep the same length. Slots 1 to 5 are
  // filled and entry 0 stays as ArsenalLists made it.
  for (std::size_t k = 1; k < libAttack.size(); ++k) {
    lists.attack[k] = libAttack[k];
    lists.crush[k] = libCrush[k];
  }
  return lists;
}
