// The gesture tables: the taunt table of two-pose gestures and the poses that a walking or
// injured person shows on one arm only.
#pragma once

#include <array>
#include <span>

// One taunt-table row: the two poses it alternates, the blend divisor while it plays, and
// whether the alternation repeats.
struct TauntRow {
  int tauntAnimA = 0;
  int tauntAnimB = 0;
  int tauntSpeed = 0;  // ticks
  int tauntLoop = 0;   // 1 repeats
};

inline constexpr int no_taunts = 50;

// Rows 1..50; a gesture whose pTauntFrame is negative plays row -pTauntFrame.
inline constexpr std::array<TauntRow, no_taunts + 1> tauntTable = {{
    {0, 0, 0, 0},       {131, 132, 3, 1},   {146, 145, 5, 1},    {148, 147, 6, 1},
    {148, 149, 7, 1},   {151, 152, 5, 1},   {153, 154, 5, 1},    {157, 158, 10, 1},
    {187, 186, 5, 1},   {188, 189, 5, 1},   {191, 190, 5, 1},    {194, 193, 5, 1},
    {196, 195, 5, 1},   {197, 198, 5, 1},   {199, 200, 5, 1},    {201, 202, 5, 1},
    {205, 204, 5, 1},   {360, 361, 8, 1},   {362, 363, 8, 1},    {478, 479, 5, 1},
    {483, 482, 5, 1},   {483, 484, 5, 1},   {487, 488, 5, 1},    {489, 490, 5, 1},
    {491, 492, 3, 1},   {494, 495, 5, 1},   {734, 735, 5, 1},    {737, 736, 8, 1},
    {738, 739, 10, 1},  {740, 741, 3, 1},   {744, 745, 5, 1},    {746, 747, 5, 1},
    {749, 748, 5, 1},   {750, 751, 10, 1},  {752, 753, 10, 1},   {754, 755, 8, 1},
    {1005, 1004, 5, 1}, {1006, 1007, 5, 1}, {1062, 1061, 10, 1}, {1060, 1059, 6, 1},
    {1057, 1058, 6, 1}, {1070, 1071, 5, 1}, {1084, 1083, 8, 1},  {1099, 1100, 6, 1},
    {1101, 1102, 6, 1}, {1103, 1104, 6, 1}, {1105, 1106, 4, 1},  {1107, 1108, 4, 1},
    {1113, 1112, 8, 1}, {1059, 1060, 6, 1}, {1116, 1117, 5, 1},
}};

// The celebration gestures: negative entries are rows of the taunt table, positive ones poses.
inline constexpr std::array<int, 24> libCelebrate = {3,   -1,  -5,  -8,  -9,  -14, -15, -16,
                                                     -19, -22, -24, -30, -31, -32, 138, 139,
                                                     140, 143, 144, 189, 192, 200, 202, 482};

// The gestures of the taunt command, half of its draws each: disappointment and the referee's
// signals (the latter also a law officer's reaction to a crime).
inline constexpr std::array<int, 13> libDisappoint = {92,  95, 137, 142, 199, -16, -6,
                                                      -12, -8, -5,  480, 481, 743};
inline constexpr std::array<int, 21> libReferee = {-6,  137, -4,  -2,  -3,  142, 147,
                                                   -8,  186, -10, 190, -12, 195, -13,
                                                   198, -16, 480, 481, 483, 484, -21};

// Taunt rows other subsystems name.
inline constexpr int kTauntGuitar = 25;
inline constexpr int kTauntTypingSeated = 46;
inline constexpr int kTauntTypingStanding = 47;
inline constexpr int kTauntNoticeBoard = 50;

// Arm gestures that shrink to the right arm (limbs 8-10) while walking or injured.
inline constexpr std::array kRightArmGestures = {4,   131, 132, 141,  144,  150,  151,  152,  195,
                                                 196, 199, 200, 201,  202,  204,  205,  480,  736,
                                                 737, 738, 739, 1001, 1023, 1061, 1062, 1070, 1071};
// Arm gestures that shrink to the left arm (limbs 11-13).
inline constexpr std::array kLeftArmGestures = {130, 143, 145, 146, 153, 154, 161, 186,
                                                187, 190, 191, 481, 748, 749, 1040};
// Drinking keeps the body, head and right arm.
inline constexpr int kDrinkingGesture = 979;
// Whole-body gestures that a walking or injured person does not show at all.
inline constexpr std::array kBodyOnlyGestures = {740, 741, 744, 745};

constexpr bool InList(std::span<const int> list, int pose) {
  for (int p : list)
    if (p == pose) return true;
  return false;
}
