// Writes the default roster: the hand-made founders of roster_donors.h, grown to a city of
// no_chars by the game's own character generator. Usage: make_roster data/Characters.txt
//
// Seeded: the same program writes the same file. Seeds are tried in order from kFirstSeed until
// the city passes the checks below (distinct names, every team well filled, women and plain
// citizens among them), and the file is read back before it is written, so it always loads
// without a single problem.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "characters/character_generation.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/log.h"
#include "roster_donors.h"
#include "world/locations.h"

namespace {

constexpr std::uint64_t kFirstSeed = 20240611;
constexpr int kSeedTries = 200;
constexpr int kDonorCount = static_cast<int>(kDonors.size());

std::size_t Row(int i) { return static_cast<std::size_t>(i); }

void SetSlot(int c, int id, int slot, int variant, DonorTint tint) {
  SetCostumeVariant(c, id, slot, variant);
  SetCostumeTint(c, id, slot, {tint.r, tint.g, tint.b});
}

void Dress(int c, int id, const Donor& d, const DonorOutfit& o) {
  const DonorTint plain{};
  for (int slot = 1; slot <= kSlotCount; ++slot) SetSlot(c, id, slot, 0, plain);
  SetSlot(c, id, kSlotHips, o.hips, o.bottom);
  SetSlot(c, id, kSlotBody, o.body, o.top);
  SetSlot(c, id, kSlotHead, id == kSuper ? d.superFace : d.face, d.skin);
  for (int slot : {kSlotRightThigh, kSlotLeftThigh}) SetSlot(c, id, slot, o.thigh, o.bottom);
  for (int slot : {kSlotRightShin, kSlotLeftShin}) SetSlot(c, id, slot, o.shin, o.bottom);
  for (int slot : {kSlotRightShoulder, kSlotLeftShoulder}) SetSlot(c, id, slot, o.shoulder, o.top);
  for (int slot : {kSlotRightForearm, kSlotLeftForearm}) SetSlot(c, id, slot, o.forearm, o.top);
  for (int slot : {kSlotRightHand, kSlotLeftHand}) SetSlot(c, id, slot, o.hand, o.trim);
  SetSlot(c, id, kSlotHairstyle, d.hairstyle, d.hair);
  SetSlot(c, id, kSlotBeard, d.beard, d.hair);
  for (int slot : {kSlotRightSleeve, kSlotLeftSleeve}) SetSlot(c, id, slot, o.sleeve, o.top);
  for (int slot : {kSlotRightWristband, kSlotLeftWristband})
    SetSlot(c, id, slot, o.wristband, o.trim);
  SetSlot(c, id, kSlotBodyAccessoryA, o.accessoryA, o.trim);
  SetSlot(c, id, kSlotBodyAccessoryB, o.accessoryB, o.trim);
  for (int slot : {kSlotRightFootwear, kSlotLeftFootwear}) SetSlot(c, id, slot, o.shoe, o.feet);
  for (int slot : {kSlotRightShorts, kSlotLeftShorts}) SetSlot(c, id, slot, o.shorts, o.trim);
  SetSlot(c, id, kSlotHipPattern, o.hipPattern, o.trim);
  SetSlot(c, id, kSlotShirt, o.shirt, o.top);
  for (int slot : {kSlotRightGlove, kSlotLeftGlove}) SetSlot(c, id, slot, o.glove, o.trim);
  SetSlot(c, id, kSlotHeadwear, o.headwear, o.trim);
  SetSlot(c, id, kSlotHeadwear2, o.headwear2, o.trim);
  // The live working row: every piece shown plainly, as generation leaves it.
  for (int slot = 1; slot <= kSlotCount; ++slot) SetSlot(c, kIdentityLive, slot, 1, plain);
  ConsistentSkin(c, id);
}

void Build(int c, const Donor& d) {
  const std::size_t i = Row(c);
  auto& civ = roster.charScale[i][kCivilian];
  civ.fill(100);
  civ[0] = d.size;
  civ[kSlotBody] = d.body;
  for (int k = kSlotRightShoulder; k <= kSlotLeftHand; ++k) civ[Row(k)] = d.shoulder;
  civ[kSlotHips] = d.gender == 1 ? d.body : d.body - 2;
  for (int k = kSlotRightThigh; k <= kSlotLeftShin; ++k) civ[Row(k)] = civ[kSlotHips];
  auto& sup = roster.charScale[i][kSuper];
  sup = civ;
  sup[kSlotBody] += d.bulk;
  for (int k = kSlotRightShoulder; k <= kSlotLeftHand; ++k) sup[Row(k)] += d.bulk;
}

// Arsenals come from the catalogues: distinct standing moves, the fixed second ground moves.
void Arm(int c) {
  const ArsenalLists lists = MoveArsenalLists();
  const std::size_t i = Row(c);
  std::vector<int> moves;
  while (moves.size() < static_cast<std::size_t>(kMoveSlots)) {
    const int id = RndArray(lists.move, 1);
    if (std::find(moves.begin(), moves.end(), id) == moves.end()) moves.push_back(id);
  }
  for (int k = 1; k <= kMoveSlots; ++k) roster.charMove[i][Row(k)] = moves[Row(k - 1)];
  for (int end = 1; end <= kGroundEnds; ++end) {
    const auto list = lists.ground[Row(end)];
    for (int k = 1; k <= kGroundMoveSlots; ++k) {
      roster.charGroundMove[i][Row(end)][Row(k)] = k == 2 ? list[0] : RndArray(list, 1);
    }
  }
  for (int k = 1; k <= kStrikeSlots; ++k) {
    roster.charAttack[i][Row(k)] = RndArray(lists.attack[Row(k)], 0);
  }
  for (int k = 1; k <= kCrushSlots; ++k) {
    roster.charCrush[i][Row(k)] = RndArray(lists.crush[Row(k)], 0);
  }
}

void Found(int c, const Donor& d) {
  const std::size_t i = Row(c);
  roster.charName[i][kCivilian] = d.civilianName;
  roster.charName[i][kSuper] = d.superName;
  roster.charGender[i] = d.gender;
  roster.charHome[i] = d.home;
  roster.charTeam[i] = d.team;
  roster.charPartner[i] = roster.charLover[i] = roster.charFriend[i] = roster.charEnemy[i] = 0;
  for (int k = 1; k <= kStatCount; ++k) roster.charStat[i][Row(k)] = d.stats[Row(k - 1)];
  roster.charTransform[i] = d.transform;
  roster.charTrigger[i] = d.trigger;
  roster.charFlight[i] = d.flight;
  roster.charProp[i] = d.prop;
  Build(c, d);
  Dress(c, kCivilian, d, d.civilian);
  Dress(c, kSuper, d, d.super_);
  const int eyes = d.team == 1 ? 3 : d.team == 2 ? 1 : 2;
  for (int id = kIdentityLive; id <= kSuper; ++id) roster.charEyes[i][Row(id)] = eyes;
  roster.charStance[i][kCivilian] = d.stance;
  roster.charStance[i][kSuper] = d.stance;
  Arm(c);
  ResetCharacter(c);
}

// The founders in the first rows; every other row starts as a copy of one of them, so that the
// generator's donor draws find whole characters everywhere, and is then generated in order.
void GrowCity(std::uint64_t seed) {
  ResetGameState();
  gam.gamChar = 0;  // no user yet: everyone takes part in the seeding
  SeedRandom(seed);
  for (int c = 1; c <= kDonorCount; ++c) Found(c, kDonors[Row(c - 1)]);
  for (int c = kDonorCount + 1; c <= no_chars; ++c) {
    const int donor = (c - 1) % kDonorCount + 1;
    CopyCharacter(donor, c, 0);
    roster.charName[Row(c)] = {};
    for (int id = kIdentityLive; id <= kSuper; ++id) {
      roster.charEyes[Row(c)][Row(id)] = roster.charEyes[Row(donor)][Row(id)];
    }
    ResetCharacter(c);
  }
  for (int c = kDonorCount + 1; c <= no_chars; ++c) {
    GenerateCharacter(c);
    // Generation leaves the home to the author: everyone in the default city lives somewhere.
    roster.charHome[Row(c)] = RandomLocation(0);
  }
}

// What makes the city worth exploring; empty when it passes.
std::vector<std::string> CityProblems() {
  std::vector<std::string> problems;
  std::set<std::string> names;
  int teams[3] = {};
  int women = 0, powerless = 0;
  for (int c = 1; c <= no_chars; ++c) {
    const std::size_t i = Row(c);
    for (int id : {kCivilian, kSuper}) {
      if (!names.insert(roster.charName[i][Row(id)]).second) {
        problems.push_back("name twice: " + roster.charName[i][Row(id)]);
      }
    }
    const int team = ToWhole(roster.charTeam[i]);
    if (team >= 0 && team <= 2) ++teams[team];
    women += ToWhole(roster.charGender[i]) == 1;
    powerless += ToWhole(roster.charTransform[i]) == 0;
  }
  for (int t = 0; t <= 2; ++t) {
    if (teams[t] <= no_chars / 4) problems.push_back("team " + std::to_string(t) + " too small");
  }
  if (women <= no_chars / 5) problems.push_back("too few women");
  if (powerless < kDonorCount / 4) problems.push_back("too few plain citizens");
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_roster OUTPUT.txt\n";
    return 2;
  }
  platform::SetLogSink([](platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::kError) std::cerr << line << "\n";
  });

  std::uint64_t seed = kFirstSeed;
  std::vector<std::string> problems;
  for (int attempt = 0; attempt < kSeedTries; ++attempt, ++seed) {
    GrowCity(seed);
    problems = CityProblems();
    if (problems.empty()) break;
  }
  if (!problems.empty()) {
    for (const std::string& line : problems) std::cerr << line << "\n";
    return 1;
  }

  RosterReport report;
  const std::string text = WriteDefaultChars(report);
  // The file must read back without one problem and write back the same.
  ParseDefaultChars(text, MoveArsenalLists(), report);
  if (WriteDefaultChars(report) != text) {
    report.push_back("the roster does not read back as written");
  }
  if (!report.empty()) {
    for (const std::string& line : report) std::cerr << line << "\n";
    return 1;
  }

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "make_roster: cannot write " << argv[1] << "\n";
    return 1;
  }
  std::cout << "Wrote " << no_chars << " characters (seed " << seed << ") to " << argv[1] << "\n";
  return 0;
}
