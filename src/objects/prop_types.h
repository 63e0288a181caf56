// The 75 kinds of prop a person can carry: balls, bats, blades, guns, food, drinks, phones, bags,
// a skateboard. One row per type, every column named; code elsewhere names rows by number. Only
// the flammable flag changes during a run (a type whose art has no flame part can never burn).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "objects/catalogue_columns.h"

// Highest row number, not the row count: row 0 makes it 76 rows, so anything sized by type needs
// no_weaptypes + 1. Raise it together with the table. One row too many fails to compile, but a
// missing one is filled with null names and zeros.
inline constexpr int no_weaptypes = 75;

// Types other rules single out by number.
inline constexpr int kPropFootball = 1, kPropCigarette = 3, kPropSteelChair = 5, kPropWater = 8,
                     kPropSnookerCue = 11, kPropBeer = 16, kPropFork = 17, kPropKnife = 18,
                     kPropBook = 21, kPropCrutch = 29, kPropMobilePhone = 35, kPropPayPhone = 40,
                     kPropFirstFood = 41, kPropLastSnack = 48, kPropBackpack = 51,
                     kPropLaserSword = 59, kPropJetpack = 58, kPropSkateboard = 62,
                     kPropFirstFruit = 66, kPropLastFruit = 75;

// Rows are filled by position, so the order of these fields is the order of the numbers in the
// table. Football's 50, 15, 10, 3, 5, 1024 read as damage, width, depth, weight, hold and taunt. A
// field inserted in the middle shifts the later values of each row without an error where the
// types still fit.
struct WeaponTypeEntry {
  // Not a key: rows 1 and 7 are both "Football" and differ in art, so identify a type by its row
  // number.
  const char* name;   // shown in conversation lines and the editor
  // Need not match the name: Bomb shows "Explosive" and Bag Of Coins shows "Tacks".
  const char* file;   // art clip of every prop of the type
  const char* sound;  // its impact, bounce and kick sound
  // Runs from 10 for Cash to 200 for Hammer, Trident, Axe and Laser Sword.
  int damage;         // pain of a hit
  // Runs from 5, as for Mobile Phone, to 60 for Snooker Cue, Cane and Broom.
  int width;          // length, scene units
  // 10 for real types except Cigarette at 5, Guitar and Tennis Racket at 15, and Steel Chair and
  // Shield at 20.
  int depth;          // pick-up reach in depth
  // Must stay a double: Cigarette's 1.5 is the one fractional value.
  double weight;      // fall per tick per tick
  // Signed, because Shield is -2. The other rows run from 0 to 8, so check the sign before using
  // it as an index.
  int hold;           // grip class
  // Ties the type to the effects in prop_use.cpp. The four drinks there share pose 979, Cigarette
  // has 1023 and Book 1055, while the 17 foods share -41, which names a taunt-table row and not a
  // pose. Changing a pose here without its constant there stops the effect.
  int taunt;          // use gesture: a pose, -N a taunt-table row, 0 none
  // Camera, Bomb, Rocket Launcher, Jetpack and Grenade are the fire blasts. For a drink this
  // equals the spill style in kDrinks: Water 3, Beer and Soda 4, Potion 9. Keep the two in step.
  int explode;        // 1 fire blast, 2-9 a liquid's style, 0 or below inert
  // Starting value only; the changing flag is the copy in weapFlammable.
  int flammable;      // 1 can catch fire
  // Set for the heavier types, from 60 for Steel Chair to 90 for Hammer.
  int liftLimit;      // least Power that holds it unburdened, 0 none
  // Set for Football in row 1, Basketball, Apple and Tomato. The Football in row 7 leaves it 0.
  int ball;           // 1 spins as it flies and is drawn raised while loose
  // Each armed type has a kind of its own: Handgun 1, Machine Gun 2, Bow 3, Rocket Launcher 4,
  // Laser Rifle 5, Freeze Ray 6, Rifle 7.
  int gun;            // shooting kind, 0 none
  // Set for Backpack alone.
  int dangle;         // 1 hangs from the hand
};

// Row 0 is the empty type "None".
inline constexpr std::array<WeaponTypeEntry, no_weaptypes + 1> kWeaponTypes = {{
    {"None", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Football", "Football", "BallSound", 50, 15, 10, 3, 5, 1024, 0, 1, 0, 1, 0, 0},
    {"Basketball", "Basketball", "BallSound", 50, 15, 10, 3, 5, 1024, 0, 1, 0, 1, 0, 0},
    {"Cigarette", "Cigarette", "Step04", 50, 10, 5, 1.5, 4, 1023, -1, 1, 0, 0, 0, 0},
    {"Microphone", "MicWeapon", "MicImpact", 50, 15, 10, 4, 0, 0, 0, 1, 0, 0, 0, 0},
    {"Steel Chair", "ChairWeapon", "ChairImpact", 100, 40, 20, 5, 2, 0, 0, 1, 60, 0, 0, 0},
    {"Guitar", "GuitarWeapon", "GuitarImpact", 100, 30, 15, 5, 1, -25, 0, 1, 0, 0, 0, 0},
    {"Football", "AmericanFootball", "BallSound", 50, 15, 10, 3, 5, 277, 0, 1, 0, 0, 0, 0},
    {"Water", "WaterBottle", "BottleImpact", 50, 16, 10, 3, 0, 979, 3, 0, 0, 0, 0, 0},
    {"Tennis Racket", "TennisRacket", "TennisImpact", 50, 30, 15, 4, 1, 1167, 0, 1, 0, 0, 0, 0},
    {"Golf Club", "GolfClub", "BladeImpact", 100, 45, 10, 5, 1, 1167, 0, 1, 0, 0, 0, 0},
    {"Snooker Cue", "SnookerCue", "CaneImpact", 100, 60, 10, 3, 1, -40, 0, 1, 0, 0, 0, 0},
    {"Hockey Stick", "HockeyStick", "WoodImpact", 100, 40, 10, 3, 1, 1167, 0, 1, 0, 0, 0, 0},
    {"Baseball Bat", "BaseballBat", "WoodImpact", 100, 35, 10, 4, 1, 1167, 0, 1, 0, 0, 0, 0},
    {"Trophy", "Trophy", "MetalImpact", 100, 18, 10, 4, 0, -36, 0, 1, 0, 0, 0, 0},
    {"Dumbbell", "Dumbbell", "HammerImpact", 150, 18, 10, 6, 0, -38, 0, 1, 70, 0, 0, 0},
    {"Beer", "BeerBottle", "BottleImpact", 50, 16, 10, 3, 0, 979, 4, 1, 0, 0, 0, 0},
    {"Fork", "Fork", "BladeImpact", 50, 15, 10, 3, 3, 0, 0, 1, 0, 0, 0, 0},
    {"Knife", "Knife", "BladeImpact", 150, 15, 10, 4, 3, -5, 0, 1, 0, 0, 0, 0},
    {"Hammer", "Hammer", "HammerImpact", 200, 20, 10, 6, 1, 0, 0, 1, 90, 0, 0, 0},
    {"Camera", "CameraWeapon", "GunImpact", 100, 20, 10, 5, 0, 1018, 1, 0, 0, 0, 0, 0},
    {"Book", "Book", "BookImpact", 50, 15, 10, 4, 0, 1055, 0, 1, 0, 0, 0, 0},
    {"Cane", "Cane", "CaneImpact", 50, 60, 10, 3, 1, 1167, 0, 1, 0, 0, 0, 0},
    {"Broom", "Broom", "CaneImpact", 100, 60, 10, 3, 1, -39, 0, 1, 0, 0, 0, 0},
    {"Plank", "Plank", "WoodImpact", 100, 30, 10, 4, 1, 0, 0, 1, 60, 0, 0, 0},
    {"Pipe", "Pipe", "MetalImpact", 100, 30, 10, 4, 1, 0, 0, 1, 60, 0, 0, 0},
    {"Nightstick", "Nightstick", "WoodImpact", 100, 25, 10, 3, 1, 1167, 0, 1, 0, 0, 0, 0},
    {"Gift", "Gift", "LowImpact03", 50, 18, 10, 4, 0, 0, 0, 1, 0, 0, 0, 0},
    {"Bomb", "Explosive", "LowImpact03", 50, 18, 10, 3, 0, 0, 1, 1, 0, 0, 0, 0},
    {"Crutch", "Crutch", "GunImpact", 50, 40, 10, 3, 1, 0, 0, 1, 0, 0, 0, 0},
    {"Bag Of Coins", "Tacks", "BagImpact", 100, 30, 10, 4, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Briefcase", "Briefcase", "LowImpact03", 50, 30, 10, 4, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Extinguisher", "Extinguisher", "MetalImpact", 50, 20, 10, 4, 0, 0, 2, 0, 0, 0, 0, 0},
    {"Handgun", "Gun", "GunImpact", 100, 10, 10, 5, 0, 1006, 0, 0, 0, 0, 1, 0},
    {"Tablet", "Tablet", "GunImpact", 50, 15, 10, 4, 0, -42, 0, 1, 0, 0, 0, 0},
    {"Mobile Phone", "MobilePhone", "PhoneSound", 50, 5, 10, 3, 0, 1001, 0, 1, 0, 0, 0, 0},
    {"Brass Knuckles", "BrassKnucks", "BladeImpact", 50, 5, 10, 4, 4, -5, 0, 0, 0, 0, 0, 0},
    {"Cash", "CashProp", "PaperImpact", 10, 5, 10, 2, 0, 0, 0, 1, 0, 0, 0, 0},
    {"Sword", "Sword", "BladeImpact", 150, 50, 10, 5, 1, 1167, 0, 0, 70, 0, 0, 0},
    {"Machine Gun", "MachineGun", "GunImpact", 100, 30, 10, 6, 7, 1037, 0, 0, 60, 0, 2, 0},
    {"Pay Phone", "PayPhone", "PhoneSound", 50, 5, 10, 3, 0, 1001, 0, 0, 0, 0, 0, 0},
    {"Sandwich", "BurgerFood", "FoodImpact", 25, 10, 10, 2, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Meat", "HamFood", "FoodImpact", 25, 10, 10, 4, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Apple", "AppleFood", "PaperImpact", 25, 10, 10, 3, 5, -41, 0, 1, 0, 1, 0, 0},
    {"Banana", "BananaFood", "FoodImpact", 25, 10, 10, 2, 0, -41, 0, 1, 0, 0, 0, 0},
    {"Carrot", "CarrotFood", "PaperImpact", 25, 10, 10, 3, 3, -41, 0, 1, 0, 0, 0, 0},
    {"Pizza", "PizzaFood", "FoodImpact", 25, 10, 10, 2, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Chocolate", "ChocFood", "PaperImpact", 25, 10, 10, 3, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Soda", "CokeCan", "BottleImpact", 50, 5, 10, 3, 5, 979, 4, 1, 0, 0, 0, 0},
    {"Shovel", "Shovel", "HammerImpact", 150, 45, 10, 4, 1, -39, 0, 1, 60, 0, 0, 0},
    {"Tissue", "ToiletPaper", "PaperImpact", 25, 10, 10, 2, 5, 1075, 0, 1, 0, 0, 0, 0},
    {"Backpack", "Backpack", "PaperImpact", 25, 20, 10, 4, 0, 0, 0, 1, 0, 0, 0, 1},
    {"Trident", "Trident", "BladeImpact", 200, 50, 10, 5, 1, -39, 0, 1, 70, 0, 0, 0},
    {"Axe", "Axe", "BladeImpact", 200, 40, 10, 5, 1, 1167, 0, 1, 70, 0, 0, 0},
    {"Potion", "Potion", "BottleImpact", 50, 16, 10, 3, 0, 979, 9, 1, 0, 0, 0, 0},
    {"Shield", "Shield", "ChairImpact", 100, 40, 20, 4, -2, 1158, 0, 1, 60, 0, 0, 0},
    {"Bow", "Bow", "CaneImpact", 50, 45, 10, 2, 6, 1152, 0, 0, 0, 0, 3, 0},
    {"Rocket Launcher", "RocketLauncher", "GunImpact", 100, 45, 10, 6, 7, 1037, 1, 0, 70, 0, 4, 0},
    {"Jetpack", "Jetpack", "GunImpact", 50, 20, 10, 6, 5, 0, 1, 1, 0, 0, 0, 0},
    {"Laser Sword", "LightSabre", "PhoneSound", 200, 15, 10, 4, 1, 1167, 0, 0, 0, 0, 0, 0},
    {"Laser Rifle", "LaserRifle", "GunImpact", 100, 30, 10, 6, 7, 1037, 0, 0, 60, 0, 5, 0},
    {"Freeze Ray", "FreezeRay", "GunImpact", 100, 10, 10, 5, 0, 1006, 0, 0, 0, 0, 6, 0},
    {"Skateboard", "Skateboard", "GunImpact", 100, 50, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0},
    {"Grenade", "Grenade", "BottleImpact", 50, 12, 10, 3, 0, 0, 1, 1, 0, 0, 0, 0},
    {"Rifle", "Rifle", "GunImpact", 100, 50, 10, 6, 8, 1230, 0, 0, 60, 0, 7, 0},
    {"Crystal", "Crystal", "MicImpact", 75, 10, 10, 3, 5, 0, 0, 1, 0, 0, 0, 0},
    {"Chicken", "ChickenFood", "FoodImpact", 25, 10, 10, 4, 0, -41, 0, 1, 0, 0, 0, 0},
    {"Coconut", "CoconutFood", "FoodImpact", 50, 10, 10, 4, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Corn", "CornFood", "FoodImpact", 25, 10, 10, 2, 0, -41, 0, 1, 0, 0, 0, 0},
    {"Fish", "FishFood", "FoodImpact", 25, 10, 10, 4, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Grapes", "GrapesFood", "FoodImpact", 25, 10, 10, 2, 0, -41, 0, 1, 0, 0, 0, 0},
    {"Melon", "MelonFood", "FoodImpact", 25, 10, 10, 3, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Orange", "OrangeFood", "FoodImpact", 25, 10, 10, 3, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Pineapple", "PineappleFood", "FoodImpact", 25, 10, 10, 3, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Ribs", "RibsFood", "FoodImpact", 25, 10, 10, 4, 5, -41, 0, 1, 0, 0, 0, 0},
    {"Tomato", "TomatoFood", "FoodImpact", 25, 10, 10, 3, 5, -41, 0, 1, 0, 1, 0, 0},
}};

// The art frames a prop clip shows.
inline constexpr int kPropLoose = 1, kPropInHand = 2, kPropWorn = 3;

// The type columns as the game reads them, rows 0..no_weaptypes.
struct WeaponTypes {
  // Each vector owns its values, so a change made during a run leaves the constant table as it
  // was. The vectors run in parallel: one type number picks the same prop in all of them, and none
  // may be resized or reordered alone.
  std::vector<std::string> weapName =
      CatalogueColumn<std::string>(kWeaponTypes, &WeaponTypeEntry::name);
  std::vector<std::string> weapFile =
      CatalogueColumn<std::string>(kWeaponTypes, &WeaponTypeEntry::file);
  std::vector<std::string> weapSound =
      CatalogueColumn<std::string>(kWeaponTypes, &WeaponTypeEntry::sound);
  // Held as double though the table has int, so sums with it keep fractions: half of 25 is 12.5,
  // not 12.
  std::vector<double> weapDamage = CatalogueColumn<double>(kWeaponTypes, &WeaponTypeEntry::damage);
  std::vector<double> weapWidth = CatalogueColumn<double>(kWeaponTypes, &WeaponTypeEntry::width);
  std::vector<double> weapDepth = CatalogueColumn<double>(kWeaponTypes, &WeaponTypeEntry::depth);
  std::vector<double> weapWeight = CatalogueColumn<double>(kWeaponTypes, &WeaponTypeEntry::weight);
  std::vector<int> weapHold = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::hold);
  std::vector<int> weapTaunt = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::taunt);
  std::vector<int> weapExplode = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::explode);
  // One flag for the whole type, so clearing it affects each prop of that type, not just the one
  // whose art was looked at.
  std::vector<int> weapFlammable = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::flammable);
  std::vector<int> weapLiftLimit = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::liftLimit);
  std::vector<int> weapBall = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::ball);
  std::vector<int> weapGun = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::gun);
  std::vector<int> weapDangle = CatalogueColumn<int>(kWeaponTypes, &WeaponTypeEntry::dangle);
  // Has no column in the table and starts at 0 for all 76 rows. The parentheses matter: braces
  // would build a vector of two elements, 76 and 0.
  std::vector<int> weapBanned = std::vector<int>(no_weaptypes + 1, 0);
};
// Counts the 16 vector objects themselves, not the elements they keep on the heap, so longer
// tables do not move it. The shift binds tighter than the comparison, making the limit 1,048,576
// bytes.
static_assert(sizeof(WeaponTypes) < 1 << 20, "reset on the stack: keep it small");

// One object shared by each file that includes this header. Assigning a fresh WeaponTypes{}
// rebuilds the columns from the table, which brings back cleared flammable flags and zeroes
// weapBanned.
inline WeaponTypes weapTypes;

// A type number held to the table: anything outside 1..no_weaptypes reads as row 0.
int WeaponTypeOf(double type);
