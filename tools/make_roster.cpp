// Writes the first default roster: 160 hand-named characters with seeded looks, stats, powers
// and arsenals, in the roster file's form. Usage: make_roster data/Characters.txt
//
// The same seed gives the same file. The output is read back before it is written, so a file
// this program writes always reads without a single problem.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "characters/roster_file.h"
#include "combat/move_lists.h"
#include "core/random.h"
#include "core/utilities.h"

namespace {

constexpr std::uint64_t kSeed = 20240611;

ArsenalLists Lists() { return MoveArsenalLists(); }

// Super names; 'm' and 'f' fix the gender, 'n' leaves it to chance.
struct Persona {
  const char* name;
  char gender;
};

constexpr Persona kHeroes[] = {
    {"Captain Meridian", 'm'},   {"Lady Lumen", 'f'},      {"Iron Sentinel", 'n'},
    {"Bluebolt", 'n'},           {"Dawnstrider", 'n'},     {"Miss Quicksilver", 'f'},
    {"The Gallant", 'm'},        {"Skyward", 'n'},         {"Kestrel", 'f'},
    {"Titan Grey", 'm'},         {"Silver Warden", 'n'},   {"Halcyon", 'f'},
    {"Brightblade", 'n'},        {"Commander Crest", 'm'}, {"Aurora Belle", 'f'},
    {"Stormguard", 'n'},         {"Major Valour", 'm'},    {"Starling", 'f'},
    {"The Beacon", 'n'},         {"Granite Jack", 'm'},    {"Wildflower", 'f'},
    {"Tidecaller", 'n'},         {"Sergeant Steel", 'm'},  {"Firefly", 'f'},
    {"Northstar Knight", 'm'},   {"Solace", 'f'},          {"Arc Ranger", 'n'},
    {"Doctor Daybreak", 'n'},    {"Paladin Prime", 'm'},   {"Gossamer", 'f'},
    {"Thunderclap", 'm'},        {"Valkyra", 'f'},         {"Overwatch Owl", 'n'},
    {"Ember Lass", 'f'},         {"The Bulwark", 'm'},     {"Zephyr Girl", 'f'},
    {"Harbour Hawk", 'n'},       {"Bronze Comet", 'n'},    {"Lionheart", 'm'},
    {"Moonlit Maid", 'f'},       {"Glacier Man", 'm'},     {"Spark Sister", 'f'},
    {"The Lamplighter", 'n'},    {"Citadel", 'm'},         {"Featherfall", 'f'},
    {"Rally Kid", 'm'},          {"Prism Lady", 'f'},      {"Keystone", 'n'},
    {"Captain Clearwater", 'm'}, {"Swiftwing", 'f'},       {"Ironbark", 'm'},
    {"Radiant Rose", 'f'},       {"Guardian Gale", 'n'},   {"Justice Jones", 'm'},
};
constexpr Persona kVillains[] = {
    {"Doctor Dread", 'm'},      {"Madame Malice", 'f'},    {"The Gravedigger", 'm'},
    {"Nightshade", 'f'},        {"Baron Blight", 'm'},     {"Viper Queen", 'f'},
    {"Hexfire", 'n'},           {"Count Cinder", 'm'},     {"Black Orchid", 'f'},
    {"Skullcrusher", 'm'},      {"The Mangler", 'm'},      {"Lady Venom", 'f'},
    {"Rustjaw", 'n'},           {"General Gloom", 'm'},    {"Hellcat", 'f'},
    {"Blackwater", 'n'},        {"Professor Plague", 'm'}, {"Siren Scarlet", 'f'},
    {"The Tyrant", 'm'},        {"Wraithwing", 'n'},       {"Mister Murk", 'm'},
    {"Cobra Kate", 'f'},        {"Deadbolt", 'n'},         {"King Carrion", 'm'},
    {"Frostbite", 'n'},         {"The Jackal", 'm'},       {"Mistress Moth", 'f'},
    {"Scrapheap", 'm'},         {"Baroness Bane", 'f'},    {"Grimjaw", 'm'},
    {"Voltina", 'f'},           {"The Undertow", 'n'},     {"Lord Ruin", 'm'},
    {"Widowmaker", 'f'},        {"Brimstone", 'm'},        {"Shard", 'n'},
    {"Doctor Dismal", 'n'},     {"Cyclone Sue", 'f'},      {"Warhog", 'm'},
    {"Queen Quietus", 'f'},     {"The Pillager", 'm'},     {"Toxika", 'f'},
    {"Ironmask", 'm'},          {"Gargoyle", 'n'},         {"Duchess Doom", 'f'},
    {"Blackjack Brute", 'm'},   {"Serpentine", 'f'},       {"The Ravager", 'm'},
    {"Ashmonger", 'n'},         {"Lady Lockjaw", 'f'},     {"Sludge", 'n'},
    {"Captain Cutthroat", 'm'}, {"Shadowhex", 'f'},        {"Mister Mayhem", 'm'},
};
constexpr Persona kIndependents[] = {
    {"The Drifter", 'm'},  {"Jinx", 'f'},          {"Mercenary Max", 'm'}, {"Silhouette", 'f'},
    {"Loose Cannon", 'n'}, {"The Wanderer", 'n'},  {"Quicksand", 'n'},     {"Miss Fortune", 'f'},
    {"Lone Wolf", 'm'},    {"Ricochet Rita", 'f'}, {"The Tinker", 'm'},    {"Stray Cat", 'f'},
    {"Bounty Blaze", 'n'}, {"Wildcard", 'n'},      {"The Outsider", 'm'},  {"Mirage", 'f'},
    {"Tumbleweed", 'm'},   {"Nomad", 'n'},         {"Static Sal", 'f'},    {"The Gambler", 'm'},
    {"Coyote", 'n'},       {"Vesper", 'f'},        {"Slipstream", 'n'},    {"Brawler Bill", 'm'},
    {"Magpie", 'f'},       {"The Ferryman", 'm'},  {"Riptide", 'n'},       {"Scrapper Sam", 'n'},
    {"Half Moon", 'f'},    {"Flint", 'm'},         {"The Hermit", 'm'},    {"Gadget Gwen", 'f'},
    {"Bluffer", 'n'},      {"Night Porter", 'm'},  {"Chimera", 'f'},       {"Rolling Thunder", 'm'},
    {"The Busker", 'n'},   {"Lucky Lou", 'n'},     {"Sundown", 'm'},       {"Pepper Spray", 'f'},
    {"Big Deal", 'm'},     {"Hush", 'f'},          {"The Courier", 'n'},   {"Switchback", 'n'},
    {"Bulldog", 'm'},      {"Daisy Chain", 'f'},   {"Old Timer", 'm'},     {"Night Owl", 'f'},
    {"The Referee", 'm'},  {"Sparrow", 'f'},       {"Tailgate", 'n'},      {"Pocket Change", 'n'},
};
// How many of the independents, from the end of their list, are plain people without powers.
constexpr int kPowerless = 22;

constexpr const char* kMaleFirst[] = {
    "Adam",   "Ben",    "Carl",   "Dennis", "Eddie",   "Frank",  "Gary",   "Harry",   "Ivan",
    "Jake",   "Kevin",  "Leo",    "Marcus", "Neil",    "Oscar",  "Paul",   "Quentin", "Ray",
    "Simon",  "Tom",    "Victor", "Walter", "Xavier",  "Yusuf",  "Zack",   "Alan",    "Brian",
    "Colin",  "Derek",  "Elliot", "Felix",  "Glen",    "Hugo",   "Isaac",  "Jonah",   "Keith",
    "Lewis",  "Martin", "Nathan", "Owen",   "Peter",   "Rafael", "Stuart", "Terry",   "Vince",
    "Wesley", "Arthur", "Boris",  "Curtis", "Dominic", "Ethan",  "Grant",  "Hector",  "Jerome",
};
constexpr const char* kFemaleFirst[] = {
    "Alice",  "Bella",  "Carla", "Diana", "Emma",   "Fiona",  "Grace",   "Hannah", "Iris",
    "Jane",   "Kate",   "Laura", "Maria", "Nina",   "Olivia", "Penny",   "Rachel", "Sarah",
    "Tina",   "Uma",    "Vera",  "Wendy", "Yvonne", "Zoe",    "Abby",    "Brenda", "Chloe",
    "Daisy",  "Erin",   "Freya", "Gina",  "Holly",  "Ivy",    "Julia",   "Kim",    "Lucy",
    "Megan",  "Nora",   "Paige", "Rosa",  "Sophie", "Tessa",  "Valerie", "Willow", "Amber",
    "Bonnie", "Claire", "Delia", "Elena", "Gemma",  "Heidi",  "Jade",    "Lena",   "Mona",
};
constexpr const char* kSurnames[] = {
    "Archer", "Baker",  "Carter",    "Dalton", "Ellis",  "Fisher", "Garner", "Hayes",  "Ingram",
    "Jensen", "Keller", "Lawson",    "Mason",  "Nolan",  "Ortega", "Parker", "Quinn",  "Reyes",
    "Sawyer", "Turner", "Underwood", "Vance",  "Walker", "Young",  "Zimmer", "Abbott", "Barnes",
    "Cole",   "Drake",  "Evans",     "Foster", "Grey",   "Holt",   "Irving", "Jordan", "Knight",
    "Lopez",  "Moore",  "Nash",      "Oakley", "Price",  "Rhodes", "Stone",  "Thorne", "Vaughn",
    "Wade",   "Banks",  "Crane",     "Doyle",  "Finch",  "Gibbs",  "Hale",   "Kane",   "Lyle",
    "Marsh",  "North",  "Pike",      "Reed",   "Shaw",   "Tate",   "Webb",   "Wolfe",  "Blake",
    "Cruz",   "Dunn",   "Frost",     "Hart",   "Lane",   "Monroe", "Page",   "Ross",   "Sharp",
    "Voss",   "Ward",   "Chang",     "Okafor", "Singh",  "Novak",  "Petrov", "Tanaka",
};

// Locations in play; the rows out of play (6, 9, 16, 27, 30, 34, 35) are never a home.
constexpr int kInPlay[] = {1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13, 14, 15, 17, 18, 19, 20,
                           21, 22, 23, 24, 25, 26, 28, 29, 31, 32, 33, 36, 37, 38, 39, 40};

struct Colour {
  double r, g, b;
};

double Tint(double v) { return DecimalPlace(std::max(0.0, v), 100); }

// A skin tone drawn the way the game draws a new face's.
Colour SkinTone() {
  Colour c{};
  const int rd = Rnd(0, 3);
  c.r = rd == 0 ? RndDec(0.6, 1.25) : rd == 1 ? RndDec(0.95, 1.05) : 1;
  c.g = c.r;
  const int gd = Rnd(0, 2);
  if (gd == 0) c.g = c.r + RndDec(-0.1, 0.1);
  if (gd == 1) c.g = c.r - RndDec(0, 0.1);
  c.b = c.g;
  if (c.g > c.r) c.b = c.g + RndDec(0, 0.1);
  if (c.g < c.r) c.b = c.g - RndDec(0, 0.1);
  return {Tint(c.r), Tint(c.g), Tint(c.b)};
}

Colour HairColour() {
  constexpr Colour kHair[] = {{0.25, 0.2, 0.15}, {0.45, 0.3, 0.2},   {0.9, 0.75, 0.45},
                              {0.7, 0.35, 0.2},  {0.15, 0.15, 0.15}, {0.8, 0.8, 0.8}};
  return kHair[Rnd(0, 5)];
}

// Plain clothes: muted; a costume: strong colours, sometimes brighter than drawn.
Colour ClothColour(bool costume) {
  if (costume) return {Tint(RndDec(0.1, 1.3)), Tint(RndDec(0.1, 1.3)), Tint(RndDec(0.1, 1.3))};
  const double base = RndDec(0.3, 1.0);
  return {Tint(base + RndDec(-0.2, 0.2)), Tint(base + RndDec(-0.2, 0.2)),
          Tint(base + RndDec(-0.2, 0.2))};
}

void SetSlot(std::size_t c, int id, int slot, int variant, Colour colour) {
  const std::size_t i = static_cast<std::size_t>(id);
  const std::size_t k = static_cast<std::size_t>(slot);
  roster.charLimb[c][i][k] = variant;
  roster.charR[c][i][k] = colour.r;
  roster.charG[c][i][k] = colour.g;
  roster.charB[c][i][k] = colour.b;
}

int Variant(int slot) { return Rnd(1, kSlotLastVariant[static_cast<std::size_t>(slot)]); }
// An accessory that is worn with the given chance in 1..6.
int Maybe(int slot, int inSix) { return Rnd(1, 6) <= inSix ? Variant(slot) : 0; }

void DressIdentity(std::size_t c, int id, bool female, Colour skin, Colour hair, int face,
                   int hairstyle, int beard) {
  const bool costume = id == kSuper;
  const Colour top = ClothColour(costume);
  const Colour legs = ClothColour(costume);
  const Colour feet = ClothColour(costume);
  const Colour trim = ClothColour(costume);
  const Colour plain{1, 1, 1};

  SetSlot(c, id, kSlotHead, face, skin);
  SetSlot(c, id, kSlotBody, Variant(kSlotBody), top);
  SetSlot(c, id, kSlotHips, Variant(kSlotHips), legs);
  for (int slot : {kSlotRightShoulder, kSlotLeftShoulder}) SetSlot(c, id, slot, 1, top);
  const bool bareArms = !costume && Rnd(0, 2) == 0;
  for (int slot : {kSlotRightForearm, kSlotLeftForearm}) {
    SetSlot(c, id, slot, 1, bareArms ? skin : top);
  }
  for (int slot : {kSlotRightHand, kSlotLeftHand}) SetSlot(c, id, slot, 1, skin);
  const int thigh = Variant(kSlotRightThigh);
  const int shin = Variant(kSlotRightShin);
  for (int slot : {kSlotRightThigh, kSlotLeftThigh}) SetSlot(c, id, slot, thigh, legs);
  for (int slot : {kSlotRightShin, kSlotLeftShin}) SetSlot(c, id, slot, shin, legs);

  SetSlot(c, id, kSlotHairstyle, hairstyle, hair);
  SetSlot(c, id, kSlotHairExtension, Rnd(0, 3) == 0 ? Variant(kSlotHairExtension) : 0, hair);
  SetSlot(c, id, kSlotBeard, beard, hair);
  const int sleeve = bareArms ? 0 : Maybe(kSlotRightSleeve, 2);
  for (int slot : {kSlotRightSleeve, kSlotLeftSleeve}) SetSlot(c, id, slot, sleeve, top);
  const int band = Maybe(kSlotRightWristband, costume ? 3 : 1);
  for (int slot : {kSlotRightWristband, kSlotLeftWristband}) SetSlot(c, id, slot, band, trim);
  SetSlot(c, id, kSlotBodyAccessoryA, Maybe(kSlotBodyAccessoryA, costume ? 3 : 1), trim);
  SetSlot(c, id, kSlotBodyAccessoryB, Maybe(kSlotBodyAccessoryB, 1), trim);
  const int shoe = Variant(kSlotRightFootwear);
  for (int slot : {kSlotRightFootwear, kSlotLeftFootwear}) SetSlot(c, id, slot, shoe, feet);
  const int shorts = Maybe(kSlotRightShorts, costume ? 3 : 1);
  for (int slot : {kSlotRightShorts, kSlotLeftShorts}) SetSlot(c, id, slot, shorts, trim);
  SetSlot(c, id, kSlotHipPattern, Maybe(kSlotHipPattern, costume ? 2 : 1), trim);
  SetSlot(c, id, kSlotShirt, Maybe(kSlotShirt, costume ? 3 : 4), female ? trim : top);
  const int glove = costume ? Maybe(kSlotRightGlove, 4) : 0;
  for (int slot : {kSlotRightGlove, kSlotLeftGlove}) SetSlot(c, id, slot, glove, trim);
  SetSlot(c, id, kSlotHeadwear, Maybe(kSlotHeadwear, costume ? 3 : 1), costume ? trim : plain);
  SetSlot(c, id, kSlotHeadwear2, costume ? Maybe(kSlotHeadwear2, 1) : 0, trim);
}

void Proportions(std::size_t c, bool female, bool powered) {
  auto& civ = roster.charScale[c][kCivilian];
  int size = female ? Rnd(92, 99) : Rnd(97, 102);
  if (Rnd(0, 10) <= 1) size += Rnd(-5, 5);
  if (female && size > 100) size = Rnd(90, 100);
  civ[0] = size;
  for (int k = 1; k <= no_limbs; ++k) civ[static_cast<std::size_t>(k)] = 100;
  civ[kSlotHead] = Rnd(96, 100);
  double body = female ? Rnd(70, 90) : Rnd(90, 115);
  civ[kSlotBody] = body;
  const double arms = female ? Rnd(60, body) : body + Rnd(-10, 10);
  for (int k = kSlotRightShoulder; k <= kSlotLeftHand; ++k) civ[static_cast<std::size_t>(k)] = arms;
  const double hips = female ? body : body - Rnd(0, 5);
  civ[kSlotHips] = hips;
  for (int k = kSlotRightThigh; k <= kSlotLeftShin; ++k) civ[static_cast<std::size_t>(k)] = hips;

  auto& sup = roster.charScale[c][kSuper];
  sup = civ;
  if (powered && !female) {
    sup[kSlotBody] += Rnd(0, 8);
    const double superArms = sup[kSlotBody] + Rnd(0, 5);
    for (int k = kSlotRightShoulder; k <= kSlotLeftHand; ++k) {
      sup[static_cast<std::size_t>(k)] = superArms;
    }
  }
  if (powered && Rnd(0, 5) == 0) sup[0] = civ[0] + Rnd(3, 12);
}

void StatsAndPowers(std::size_t c, bool powered) {
  auto& s = roster.charStat[c];
  for (int k = 1; k <= 4; ++k) s[static_cast<std::size_t>(k)] = Rnd(55, 90);
  for (int k = 5; k <= 8; ++k) {
    const double civil = s[static_cast<std::size_t>(k - 4)];
    s[static_cast<std::size_t>(k)] = powered ? Rnd(civil, 200) : civil;
  }
  if (powered) s[8] = Rnd(s[4], 120);
  if (!powered) {
    roster.charTransform[c] = 0;
    roster.charTrigger[c] = 0;
    roster.charFlight[c] = 0;
  } else {
    int kind = Rnd(0, 6);  // 0 always super, 1-5 the change kinds
    if (kind == 6) kind = 1;
    roster.charTransform[c] = kind == 0 ? -1 : kind;
    roster.charTrigger[c] = Rnd(0, 26);
    roster.charFlight[c] = Rnd(0, 4);
  }
  roster.charProp[c] = std::max(0, Rnd(-4 * 75, 75));
}

void Arsenal(std::size_t c) {
  const ArsenalLists lists = Lists();
  std::vector<int> moves;
  while (moves.size() < static_cast<std::size_t>(kMoveSlots)) {
    const int id = RndArray(lists.move, 1);
    if (std::find(moves.begin(), moves.end(), id) == moves.end()) moves.push_back(id);
  }
  for (int k = 1; k <= kMoveSlots; ++k) {
    roster.charMove[c][static_cast<std::size_t>(k)] = moves[static_cast<std::size_t>(k - 1)];
  }
  for (int end = 1; end <= kGroundEnds; ++end) {
    const auto list = lists.ground[static_cast<std::size_t>(end)];
    for (int k = 1; k <= kGroundMoveSlots; ++k) {
      roster.charGroundMove[c][static_cast<std::size_t>(end)][static_cast<std::size_t>(k)] =
          k == 2 ? list[0] : RndArray(list, 1);
    }
  }
  for (int k = 1; k <= kStrikeSlots; ++k) {
    roster.charAttack[c][static_cast<std::size_t>(k)] =
        RndArray(lists.attack[static_cast<std::size_t>(k)], 0);
  }
  for (int k = 1; k <= kCrushSlots; ++k) {
    roster.charCrush[c][static_cast<std::size_t>(k)] =
        RndArray(lists.crush[static_cast<std::size_t>(k)], 0);
  }
}

struct Cast {
  Persona persona;
  int team;
  bool powered;
};

std::vector<Cast> CastList() {
  std::vector<Cast> cast;
  for (const Persona& p : kHeroes) cast.push_back({p, 1, true});
  for (const Persona& p : kVillains) cast.push_back({p, 2, true});
  const int independents = static_cast<int>(std::size(kIndependents));
  for (int i = 0; i < independents; ++i) {
    cast.push_back({kIndependents[i], 0, i < independents - kPowerless});
  }
  // Seeded shuffle, so that no team fills a block of the roster.
  for (std::size_t i = cast.size() - 1; i > 0; --i) {
    std::swap(cast[i], cast[static_cast<std::size_t>(Rnd(0, static_cast<int>(i)))]);
  }
  return cast;
}

std::string CivilianName(bool female, std::set<std::string>& used) {
  const int firsts =
      female ? static_cast<int>(std::size(kFemaleFirst)) : static_cast<int>(std::size(kMaleFirst));
  const int surnames = static_cast<int>(std::size(kSurnames));
  for (;;) {
    const int f = Rnd(0, firsts - 1);
    const std::string name = std::string(female ? kFemaleFirst[f] : kMaleFirst[f]) + " " +
                             kSurnames[Rnd(0, surnames - 1)];
    if (used.insert(name).second) return name;
  }
}

// Sidekicks, couples, friends and rivals among the cast.
void Links(const std::vector<Cast>& cast) {
  std::vector<int> byTeam[3];
  for (int c = 1; c <= no_chars; ++c) {
    byTeam[cast[static_cast<std::size_t>(c - 1)].team].push_back(c);
  }
  auto other = [](const std::vector<int>& pool, int not_) {
    for (;;) {
      const int o = pool[static_cast<std::size_t>(Rnd(0, static_cast<int>(pool.size()) - 1))];
      if (o != not_) return o;
    }
  };
  for (int c = 1; c <= no_chars; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    const int team = cast[i - 1].team;
    if (team > 0 && Rnd(0, 7) == 0 && roster.charPartner[i] == 0) {
      const int p = other(byTeam[team], c);
      if (roster.charPartner[static_cast<std::size_t>(p)] == 0) {
        roster.charPartner[i] = p;
        roster.charPartner[static_cast<std::size_t>(p)] = c;
      }
    }
    if (Rnd(0, 9) == 0 && roster.charLover[i] == 0) {
      const int l = Rnd(1, no_chars);
      if (l != c && roster.charLover[static_cast<std::size_t>(l)] == 0 &&
          roster.charGender[static_cast<std::size_t>(l)] != roster.charGender[i]) {
        roster.charLover[i] = l;
        roster.charLover[static_cast<std::size_t>(l)] = c;
      }
    }
    if (Rnd(0, 3) == 0) roster.charFriend[i] = other(byTeam[team], c);
    if (Rnd(0, 3) == 0) roster.charEnemy[i] = other(byTeam[team == 1 ? 2 : 1], c);
  }
}

void MakeRoster() {
  SeedRandom(kSeed);
  roster = {};
  const std::vector<Cast> cast = CastList();
  std::set<std::string> used;
  for (int c = 1; c <= no_chars; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    const Cast& who = cast[i - 1];
    const bool female = who.persona.gender == 'f' || (who.persona.gender == 'n' && Rnd(0, 2) == 0);
    roster.charName[i][kCivilian] = CivilianName(female, used);
    roster.charName[i][kSuper] = who.persona.name;
    roster.charGender[i] = female ? 1 : 0;
    roster.charHome[i] = kInPlay[Rnd(0, static_cast<int>(std::size(kInPlay)) - 1)];
    roster.charTeam[i] = who.team;
    roster.charPartner[i] = 0;
    roster.charLover[i] = 0;
    roster.charFriend[i] = 0;
    roster.charEnemy[i] = 0;
    StatsAndPowers(i, who.powered);
    Proportions(i, female, who.powered);

    const Colour skin = SkinTone();
    const Colour hair = HairColour();
    const int face = Rnd(1, kSlotLastVariant[kSlotHead]);
    const int hairstyle = Rnd(0, 12) == 0 ? 0 : Variant(kSlotHairstyle);
    const int beard = !female && Rnd(0, 3) == 0 ? Variant(kSlotBeard) : 0;
    DressIdentity(i, kCivilian, female, skin, hair, face, hairstyle, beard);
    DressIdentity(i, kSuper, female, skin, hair, face, hairstyle, beard);

    // The civilian face is calm; the costume wears the team's look.
    roster.charEyes[i][kCivilian] = 2;
    roster.charEyes[i][kSuper] = who.team == 1 ? 3 : who.team == 2 ? 1 : 2;
    int stance = Rnd(1, 6);
    if (!female && Rnd(0, 1) == 0) stance = 1;
    if (female && Rnd(0, 2) > 0) stance = 6;
    if (stance == 5) stance = Rnd(1, 4);
    roster.charStance[i][kCivilian] = stance;
    roster.charStance[i][kSuper] = stance;
    Arsenal(i);
  }
  Links(cast);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_roster OUTPUT.txt\n";
    return 2;
  }
  MakeRoster();
  RosterReport report;
  const std::string text = WriteDefaultChars(report);

  // The file must read back without one problem and write back the same.
  const ArsenalLists lists = Lists();
  ParseDefaultChars(text, lists, report);
  if (WriteDefaultChars(report) != text)
    report.push_back("the roster does not read back as written");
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
  std::cout << "Wrote " << no_chars << " characters to " << argv[1] << "\n";
  return 0;
}
