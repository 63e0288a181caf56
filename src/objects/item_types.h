// The 26 kinds of furniture, seats, beds, machines and vehicles: one row per type, every column
// named. The start-up values are the catalogue; only the flammable flag changes during a run (a
// type whose art has no flame part can never burn).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "objects/catalogue_columns.h"

inline constexpr int no_itemtypes = 26;

// Types other rules single out by number.
inline constexpr int kTable = 1, kSnookerTable = 2, kLadder = 3, kCoffin = 8, kTree = 9,
                     kStretcher = 10, kGlassPane = 11, kFoldChair = 12, kOfficeChair = 13,
                     kMotorcycle = 14, kWheelchair = 15, kBed = 16, kToilet = 17, kTelevision = 18,
                     kVendingMachine = 19, kComputerTable = 21, kDesk = 22, kComputerDesk = 23,
                     kStudentDesk = 24, kBicycle = 25;

struct ItemTypeEntry {
  const char* name;   // shown in conversation lines, in lower case there
  const char* file;   // art clip of every item of the type
  const char* sound;  // crash sound
  int damage;         // pain of a body smashed into or thrown onto it
  int flammable;      // 0 never, 1 burns, 2 burns and a smash may blast or smoke
  int width;          // half the width, scene units
  int height;         // top above the base line
  int depth;          // footprint behind the ground line
  int carryHeight;    // held this high above the carrier's feet at scale 100
  int carryBroken;    // the same for a broken one
  int seat;           // 1 chair, 2 vehicle, -1 lie-on, 0 none
  int tableTop;       // 0 no prop generated on it; 1 or 2 (rarer) may take one
  int weight;         // downward speed gained per tick in flight
};

// Row 0 is no item: every column 0, no clip.
inline constexpr std::array<ItemTypeEntry, no_itemtypes + 1> kItemTypes = {{
    {"", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Table", "Table", "SmashWood", 100, 1, 75, 50, 10, 18, 70, 0, 1, 5},
    {"Snooker Table", "SnookerTable", "SmashWood", 150, 1, 88, 50, 10, 18, 65, 0, 2, 5},
    {"Ladder", "Ladder", "SmashMetal", 200, 1, 35, 158, 10, 5, 65, 0, 0, 5},
    {"Steps", "Steps", "SmashMetal", 200, 1, 60, 45, 10, 35, 70, 0, 2, 5},
    {"Crate", "Crate", "SmashWood", 100, 1, 50, 55, 10, 20, 60, 0, 1, 5},
    {"Trashcan", "Trashcan", "SmashCage", 100, 1, 40, 75, 10, 20, 75, 0, 2, 5},
    {"Cardboard Box", "CardboardBox", "SmashCard", 50, 1, 50, 55, 10, 20, 65, 0, 1, 5},
    {"Coffin", "Coffin", "SmashWood", 150, 1, 75, 35, 10, 50, 64, -1, 2, 5},
    {"Tree", "ChristmasTree", "SmashCard", 100, 1, 49, 120, 10, 5, 55, 0, 0, 5},
    {"Stretcher", "Stretcher", "SmashPlastic", 100, 1, 70, 50, 10, 24, 70, -1, 2, 5},
    {"Glass Pane", "GlassPane", "SmashGlass", 150, 0, 50, 90, 5, 20, 70, 0, 0, 5},
    {"Chair", "FoldChair", "SmashMetal", 150, 0, 30, 41, 10, 25, 70, 1, 0, 5},
    {"Chair", "OfficeChair", "SmashPlastic", 100, 1, 40, 45, 10, 25, 60, 1, 0, 5},
    {"Motorcycle", "Motorcycle", "SmashMachine", 200, 2, 75, 55, 5, 30, 65, 2, 0, 5},
    {"Wheelchair", "Wheelchair", "SmashPlastic", 100, 1, 40, 45, 10, 20, 60, 2, 0, 5},
    {"Bed", "Bed", "SmashPlastic", 100, 1, 75, 50, 10, 27, 68, -1, 2, 5},
    {"Toilet", "Toilet", "SmashPlastic", 100, 1, 30, 37, 10, 30, 70, 1, 0, 5},
    {"Television", "TVSet", "SmashElectric", 200, 2, 60, 90, 10, 10, 65, 0, 0, 5},
    {"Vending Machine", "VendingMachine", "SmashMachine", 200, 2, 35, 150, 10, 5, 60, 0, 0, 5},
    {"Barrel", "Barrel", "SmashMetal", 100, 2, 33, 73, 10, 20, 75, 0, 2, 5},
    {"Computer", "ComputerTable", "SmashElectric", 200, 2, 75, 50, 10, 18, 70, 0, 0, 5},
    {"Desk", "Desk", "SmashWood", 100, 1, 70, 59, 10, 18, 70, 0, 1, 5},
    {"Computer", "ComputerDesk", "SmashElectric", 200, 2, 70, 57, 10, 18, 70, 0, 0, 5},
    {"Desk", "StudentDesk", "SmashWood", 100, 1, 55, 50, 10, 18, 70, 0, 1, 5},
    {"Bicycle", "Bicycle", "SmashCage", 150, 1, 65, 60, 5, 30, 65, 2, 0, 5},
    {"Drumkit", "Drumkit", "SmashCage", 150, 1, 65, 70, 5, 30, 60, 0, 0, 5},
}};

// The art frames an item clip shows.
inline constexpr int kItemWhole = 1, kItemSmashA = 2, kItemBroken = 3, kItemSmashB = 4,
                     kItemSmashLadder = 5, kItemLifted = 6;

// The type columns as the game reads them, rows 0..no_itemtypes.
struct ItemTypes {
  std::vector<std::string> iName = CatalogueColumn<std::string>(kItemTypes, &ItemTypeEntry::name);
  std::vector<std::string> iFile = CatalogueColumn<std::string>(kItemTypes, &ItemTypeEntry::file);
  std::vector<std::string> iSound = CatalogueColumn<std::string>(kItemTypes, &ItemTypeEntry::sound);
  std::vector<double> iDamage = CatalogueColumn<double>(kItemTypes, &ItemTypeEntry::damage);
  std::vector<int> iFlammable = CatalogueColumn<int>(kItemTypes, &ItemTypeEntry::flammable);
  std::vector<double> iWidth = CatalogueColumn<double>(kItemTypes, &ItemTypeEntry::width);
  std::vector<double> iHeight = CatalogueColumn<double>(kItemTypes, &ItemTypeEntry::height);
  std::vector<double> iDepth = CatalogueColumn<double>(kItemTypes, &ItemTypeEntry::depth);
  std::vector<double> iCarryHeight =
      CatalogueColumn<double>(kItemTypes, &ItemTypeEntry::carryHeight);
  std::vector<double> iCarryBroken =
      CatalogueColumn<double>(kItemTypes, &ItemTypeEntry::carryBroken);
  std::vector<int> iSeat = CatalogueColumn<int>(kItemTypes, &ItemTypeEntry::seat);
  std::vector<int> iTableTop = CatalogueColumn<int>(kItemTypes, &ItemTypeEntry::tableTop);
  std::vector<double> iWeight = CatalogueColumn<double>(kItemTypes, &ItemTypeEntry::weight);
};
static_assert(sizeof(ItemTypes) < 1 << 20, "reset on the stack: keep it small");

inline ItemTypes itemTypes;

// A type number held to the table: anything outside 1..no_itemtypes reads as row 0.
int ItemTypeOf(double type);
