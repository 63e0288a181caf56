/*
 * Copies the location's stock props into the scene's parallel tables, makes and removes entries
 * during the scene, and copies them back at its end. Stock slots and scene entries both count from
 * 1 and are joined by weapStockID. The stock links a prop to tables, bags and characters by their
 * lasting numbers, the scene by entry and person numbers, so each crossing translates them.
 * LoadWeapons needs the items loaded first, because a stacked prop looks up its table with
 * FindItem. RestoreItemInteraction needs items, props and people in place, because it matches the
 * characters' links against them.
 */
#include "objects/scene_props.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/stocks.h"
#include "platform/display.h"
#include "platform/log.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/scene_assembly.h"

namespace {

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The entries the tables hold: a count set without its tables (a test's) reads no further.
int EntryCount() {
  // Entry 0 takes a place in the tables, so their size less one is the highest entry: tables of
  // size 1 give 0 whatever no_weaps says.
  return std::min(sceneObjects.no_weaps, static_cast<int>(weaps.weapType.size()) - 1);
}

bool Entry(int w) { return w >= 1 && w <= EntryCount(); }

// Every table holds entries 0..count.
void SizeEntries(int count) {
  // resize keeps what the existing entries hold, so growing by one for a new prop leaves the
  // others as they were.
  const std::size_t size = Row(count) + 1;
  SceneProps& w = weaps;
  for (std::vector<int>* t :
       {&w.weapStockID,   &w.weapType,       &w.weapDir,        &w.weapOldDir,    &w.weapFrame,
        &w.weapOldFrame,  &w.weapStacked,    &w.weapHolder,     &w.weapOldHolder, &w.weapWear,
        &w.weapLuggage,   &w.weapBag,        &w.weapFire,       &w.weapAnim,      &w.weapAnimTim,
        &w.weapAttractor, &w.weapAttractTim, &w.weapReboundTim, &w.weapRinging,   &w.weapShoot})
    t->resize(size, 0);
  for (std::vector<double>* t :
       {&w.weapX, &w.weapY, &w.weapOldX, &w.weapOldY, &w.weapGround, &w.weapZ, &w.weapAngle,
        &w.weapTargetAngle, &w.weapGravity, &w.weapFlight, &w.weapFilterZ, &w.weapOldAngle})
    t->resize(size, 0);
  w.weapSprite.resize(size, nullptr);
  // -1 means no draw-list entry yet; LoadWeapon tests for it before it reuses one.
  w.weapLogID.resize(size, -1);
}

bool StockSlot(int s) { return s >= 1 && s <= weaponStock.weapStock; }

bool Dinner(int type) {
  return type == kPropWater || type == kPropBeer ||
         (type >= kPropFirstFood && type <= kPropLastSnack);
}

// The pointer comes by reference so that the table's own field is cleared too and no entry goes on
// naming a clip taken off the display.
void TakeOffDisplay(platform::Clip*& sprite) {
  if (sprite != nullptr && sprite->Parent() != nullptr) sprite->Parent()->RemoveChild(sprite);
  sprite = nullptr;
}

// Where a stock prop is as the next scene finds it: on its table's location, with its holder,
// or (in a second pass, so a bag's own move comes first) in its bag.
void FollowLinks() {
  WeaponStock& k = weaponStock;
  for (int s = 1; s <= k.weapStock; ++s) {
    const std::size_t r = Row(s);
    const int table = ToWhole(k.stock_weapStacked[r]);
    // Just the location comes from the table; the place on it is worked out in LoadWeapon, once
    // the item's scene position is known.
    if (table >= 1 && table <= itemStock.iStock)
      k.stock_weapLocation[r] = itemStock.stock_iLocation[Row(table)];
    // Tested after the table, so a prop with both links ends up with its holder.
    const int holder = ToWhole(k.stock_weapHolder[r]);
    if (holder >= 1 && holder <= no_chars) {
      k.stock_weapLocation[r] = roster.charLocation[Row(holder)];
      k.stock_weapX[r] = roster.charX[Row(holder)];
      k.stock_weapY[r] = roster.charY[Row(holder)];
    }
  }
  for (int s = 1; s <= k.weapStock; ++s) {
    const std::size_t r = Row(s);
    const int bag = ToWhole(k.stock_weapBag[r]);
    if (!StockSlot(bag) || bag == s) continue;
    k.stock_weapLocation[r] = k.stock_weapLocation[Row(bag)];
    k.stock_weapX[r] = k.stock_weapX[Row(bag)];
    k.stock_weapY[r] = k.stock_weapY[Row(bag)];
  }
}

// A mounted prop hangs on the background's pay phone, in front of the back wall; without one it
// keeps its stored place.
void HangOnWallPhone(int entry) {
  SceneProps& w = weaps;
  const std::size_t e = Row(entry);
  const int x = GetPhoneX(), y = GetPhoneY();
  if (x == 0 && y == 0) return;
  w.weapX[e] = x;
  w.weapY[e] = y;
  // A prop on the floor gets a ground and depth of at least arenaHorizon when it is loaded, so a
  // depth 5 less keeps the mounted one apart from them in the sorting.
  w.weapGround[e] = arena.arenaHorizon;
  w.weapZ[e] = arena.arenaHorizon - 5;
  w.weapDir[e] = 1;
}

}  // namespace

void LoadWeapons() {
  platform::Log("Loading weapons");
  sceneObjects.no_weaps = 0;
  SizeWeaponStock(weaponStock.weapStock);
  // Must run before the location test below: a prop whose holder has moved here gets this location
  // now, and would otherwise be left behind.
  FollowLinks();
  // The first 100 live props of the location, the held and bagged ones first so that no person
  // present loses what it holds to the cap; removed props come along without counting.
  std::vector<int> held, loose, removed;
  WeaponStock& k = weaponStock;
  for (int s = 1; s <= k.weapStock; ++s) {
    const std::size_t r = Row(s);
    if (ToWhole(k.stock_weapLocation[r]) != gam.gamLocation) continue;
    if (WeaponTypeOf(k.stock_weapType[r]) == 0) {
      platform::LogError("Prop " + std::to_string(s) + " has no known type; left in the stock");
      continue;
    }
    // Tested first, so a removed prop counts as removed even if it still names a holder or a bag.
    if (k.stock_weapY[r] < 0)
      removed.push_back(s);
    else if (k.stock_weapHolder[r] != 0 || k.stock_weapBag[r] != 0)
      held.push_back(s);
    else
      loose.push_back(s);
  }
  // With 30 held and 90 loose props, 70 loose ones join and 20 stay in the stock.
  std::vector<int> slots = held;
  for (int s : loose)
    if (static_cast<int>(slots.size()) < kMostLoadedProps) slots.push_back(s);
  if (held.size() + loose.size() > slots.size())
    platform::LogError("More than 100 props here; the rest stay in the stock");
  // Puts the held and loose props back into stock order. The removed ones follow, so the live
  // props have the lowest entries.
  std::sort(slots.begin(), slots.end());
  slots.insert(slots.end(), removed.begin(), removed.end());
  // This forgets the old sprite pointers without touching the display; PreserveSceneObjects has to
  // take the sprites off before.
  weaps = {};
  SizeEntries(static_cast<int>(slots.size()));
  sceneObjects.no_weaps = static_cast<int>(slots.size());
  // All slots are filled in before the first LoadWeapon, because a prop looks for its bag among
  // the entries and the bag may come later in the list.
  for (int e = 1; e <= sceneObjects.no_weaps; ++e) weaps.weapStockID[Row(e)] = slots[Row(e - 1)];
  for (int e = 1; e <= sceneObjects.no_weaps; ++e) LoadWeapon(e, weaps.weapStockID[Row(e)], 0);
}

// With replace above 0 the entry keeps its draw-list place and the stock's table and bag links are
// not followed. With 0 it gets a new draw-list place and both links are turned into scene entries.
void LoadWeapon(int entry, int slot, int replace) {
  if (entry < 1 || !StockSlot(slot)) return;
  if (Row(entry) >= weaps.weapType.size()) SizeEntries(entry);
  SceneProps& w = weaps;
  WeaponStock& k = weaponStock;
  const std::size_t e = Row(entry), r = Row(slot);
  if (replace > 0) TakeOffDisplay(w.weapSprite[e]);
  const int type = WeaponTypeOf(k.stock_weapType[r]);
  w.weapStockID[e] = slot;
  w.weapType[e] = type;
  platform::Clip* sprite =
      platform::Stage().AddChild(platform::CreateClip(weapTypes.weapFile[Row(type)]));
  w.weapSprite[e] = sprite;
  const double red = k.stock_weapR[r], green = k.stock_weapG[r], blue = k.stock_weapB[r];
  // The colour goes to the narrowest part that carries it: the pattern, else the sword's two
  // beams, else the whole sprite.
  if (platform::Clip* pattern = sprite->Child("Pattern"))
    ChangeColour(pattern, red, green, blue);
  else if (type == kPropLaserSword) {
    for (const char* blade : {"Beam", "CentreBeam"})
      if (platform::Clip* part = sprite->Child(blade)) ChangeColour(part, red, green, blue);
  } else {
    ChangeColour(sprite, red, green, blue);
  }
  if (gam.gamLocation == kCafeteria && Dinner(type) && k.stock_weapHolder[r] == 0 &&
      k.stock_weapBag[r] == 0 && Rnd(0, 2) == 0) {
    // Written to the stock before the position is copied below, so the entry starts out of play
    // too. The table link has to go as well, or the stacking step would set the prop back on its
    // table.
    k.stock_weapX[r] = k.stock_weapY[r] = kOutOfPlay;
    k.stock_weapStacked[r] = 0;
  }
  w.weapDir[e] = k.stock_weapDir[r] < 0 ? -1 : 1;
  // weapDir is 1 or -1, so 0 differs from it in any first comparison.
  w.weapOldDir[e] = 0;
  w.weapX[e] = k.stock_weapX[r];
  w.weapY[e] = k.stock_weapY[r];
  w.weapOldX[e] = w.weapOldY[e] = -1;
  // A removed prop at -1000 keeps a ground of -1000; the max alone would lift it to the horizon
  // and bring it back into play.
  w.weapGround[e] = w.weapY[e] < 0 ? w.weapY[e] : std::max(w.weapY[e], arena.arenaHorizon);
  w.weapZ[e] = w.weapGround[e];
  if (replace > 0 && w.weapLogID[e] >= 0) {
    SetEntitySprite(w.weapLogID[e], sprite);
  } else {
    // The new entry's number is read from the draw list's count straight afterwards, so nothing
    // else may be logged in between.
    LogEntity(sprite, w.weapZ[e] * 1000);
    w.weapLogID[e] = drawList.no_entities;
  }
  w.weapStacked[e] = 0;
  if (replace <= 0) {
    const int stacked = ToWhole(k.stock_weapStacked[r]);
    if (stacked < 0) {
      w.weapStacked[e] = stacked;
      HangOnWallPhone(entry);
    } else if (stacked > 0) {
      const int n = FindItem(stacked);
      if (n > 0) {
        // The width counts to each side: a table at 500 with width 40 keeps a prop between 460 and
        // 540, and one outside that gets a random place within it.
        const double width = itemTypes.iWidth[Row(items.iType[Row(n)])];
        if (w.weapX[e] < items.iX[Row(n)] - width || w.weapX[e] > items.iX[Row(n)] + width)
          w.weapX[e] = items.iX[Row(n)] + Rnd(-width, width);
        w.weapGround[e] = w.weapY[e] =
            items.iY[Row(n)] - itemTypes.iHeight[Row(items.iType[Row(n)])] - 10;
        w.weapStacked[e] = n;
      } else {
        // The table is not in this scene, so the link is dropped and the prop stays at its stored
        // place.
        k.stock_weapStacked[r] = 0;
      }
    }
  }
  // Holder and limb stay empty until RestoreItemInteraction sets them. weapLuggage is left out on
  // purpose: a prop loaded earlier may already have entered itself as the contents of this bag.
  w.weapHolder[e] = w.weapOldHolder[e] = w.weapWear[e] = w.weapBag[e] = 0;
  if (replace <= 0) {
    const int bag = ToWhole(k.stock_weapBag[r]);
    if (bag > 0) {
      int found = 0;
      for (int b = 1; b <= EntryCount(); ++b)
        if (b != entry && w.weapStockID[Row(b)] == bag) found = b;
      if (found > 0) {
        platform::Log("Placing in bag " + std::to_string(found));
        w.weapBag[e] = found;
        w.weapLuggage[Row(found)] = entry;
        sprite->visible = false;
      } else {
        platform::Log("Losing bag because cannot be found");
        k.stock_weapBag[r] = 0;
      }
    }
  }
  w.weapFrame[e] = kPropLoose;
  w.weapOldFrame[e] = 0;
  w.weapGravity[e] = w.weapFlight[e] = 0;
  w.weapAngle[e] = 0;
  if (type == kPropSnookerCue && w.weapStacked[e] > 0) w.weapAngle[e] = Rnd(-25, 25);
  // The target starts equal to the angle, so a cue laid askew has no turn pending.
  w.weapTargetAngle[e] = w.weapAngle[e];
  w.weapFire[e] = 0;
  w.weapAnim[e] = w.weapAnimTim[e] = w.weapAttractor[e] = w.weapAttractTim[e] = 0;
  w.weapReboundTim[e] = w.weapRinging[e] = w.weapShoot[e] = 0;
  w.weapOldAngle[e] = 0;
  // Fire is taken from the stock just for sprites with a flame part, and a burning prop is drawn
  // in plain white tint instead of its stock colour.
  if (platform::Clip* flame = sprite->Child("Flame")) {
    w.weapFire[e] = ToWhole(k.stock_weapFire[r]);
    flame->visible = w.weapFire[e] > 0;
    if (w.weapFire[e] > 0) ChangeColour(sprite, 1, 1, 1);
  } else {
    // This changes the type's row, so it holds for every prop of the type and not just for this
    // entry.
    weapTypes.weapFlammable[Row(type)] = 0;
  }
  if (platform::Clip* fire = sprite->Child("GunFire")) fire->visible = false;
}

int NewWeaponSlot() {
  for (int s = weaponStock.weapStock; s >= 1; --s)
    if (weaponStock.stock_weapY[Row(s)] < 0) return s;
  // A full stock grows by one, up to the bound a stored count is checked against.
  if (weaponStock.weapStock >= kWeaponStockLimit) return weaponStock.weapStock;
  // The columns grow before the count does, so no slot up to weapStock is ever without its row.
  SizeWeaponStock(weaponStock.weapStock + 1);
  return ++weaponStock.weapStock;
}

void CreateWeapon(int specificType, int replace, double spawnX, double spawnY, double spawnZ,
                  int dir) {
  spawnZ = std::max(spawnZ, arena.arenaHorizon);
  int entry = replace, slot = 0, holder = 0;
  if (Entry(replace)) {
    // Slot and holder are read now because LoadWeapon clears the holder of the entry it refills.
    slot = weaps.weapStockID[Row(entry)];
    holder = weaps.weapHolder[Row(entry)];
  } else {
    slot = NewWeaponSlot();
    entry = ++sceneObjects.no_weaps;
    SizeEntries(entry);
    // A replace that names no entry counts as none, so LoadWeapon makes a new draw-list place
    // instead of looking for an old one.
    replace = 0;
  }
  platform::Log("Creating weapon at stock " + std::to_string(slot));
  GenerateWeapon(slot, specificType, gam.gamLocation);
  WeaponStock& k = weaponStock;
  k.stock_weapDir[Row(slot)] = dir < 0 ? -1 : 1;
  k.stock_weapX[Row(slot)] = spawnX;
  // The stock gets the floor line, not the height, because LoadWeapon takes ground and depth from
  // this value. The height in the air is put on weapY afterwards.
  k.stock_weapY[Row(slot)] = spawnZ;
  k.stock_weapStacked[Row(slot)] = 0;
  platform::Log("Adding new weapon to scene at slot " + std::to_string(entry));
  LoadWeapon(entry, slot, replace);
  weaps.weapLuggage[Row(entry)] = 0;
  const std::size_t e = Row(entry);
  if (holder > 0 && holder <= players.no_plays) {
    // Back in the hand that held the prop it replaces.
    weaps.weapHolder[e] = holder;
    players.pHolding[Row(holder)] = entry;
  } else {
    weaps.weapY[e] = spawnY;
    // Negative is upward, as y grows downward on the display: weight 2 and a draw of 5 give -10.
    // The sideways speed follows dir.
    weaps.weapGravity[e] = -(weapTypes.weapWeight[Row(weaps.weapType[e])] * Rnd(4, 8));
    weaps.weapFlight[e] = (dir < 0 ? -1 : 1) * Rnd(0, 6);
  }
}

void RemoveWeapon(int entry) {
  if (!Entry(entry)) return;
  SceneProps& w = weaps;
  const std::size_t e = Row(entry);
  const int bag = w.weapBag[e];
  // The link is kept on both sides, so the bag's side has to be cleared along with the prop's.
  if (Entry(bag)) w.weapLuggage[Row(bag)] = 0;
  w.weapBag[e] = 0;
  const int holder = w.weapHolder[e];
  if (holder >= 1 && holder <= players.no_plays) {
    if (players.pBag[Row(holder)] == entry)
      players.pBag[Row(holder)] = 0;
    else
      players.pHolding[Row(holder)] = 0;
  }
  w.weapHolder[e] = 0;
  // The negative ground is what PreserveWeapon stores as the y of an unstacked prop, and that
  // marks the slot as free for NewWeaponSlot. The entry itself stays, so the numbers other tables
  // hold remain valid.
  w.weapX[e] = w.weapY[e] = w.weapGround[e] = kOutOfPlay;
  w.weapGravity[e] = w.weapFlight[e] = 0;
  w.weapStacked[e] = 0;
  w.weapFire[e] = 0;
}

void PreserveWeapon(int entry) {
  if (!Entry(entry)) return;
  SceneProps& w = weaps;
  const std::size_t e = Row(entry);
  const int slot = w.weapStockID[e];
  if (!StockSlot(slot)) return;
  WeaponStock& k = weaponStock;
  const std::size_t r = Row(slot);
  k.stock_weapType[r] = w.weapType[e];
  k.stock_weapX[r] = w.weapX[e];
  // A loose prop is stored on its floor line even if it is in the air: y 250 over ground 400 is
  // stored as 400. A stacked one keeps its height.
  k.stock_weapY[r] = w.weapStacked[e] != 0 ? w.weapY[e] : w.weapGround[e];
  // A slot marked as mounted keeps its mark, whatever the entry says now.
  if (k.stock_weapStacked[r] >= 0) {
    const int n = w.weapStacked[e];
    if (n < 0) {
      k.stock_weapStacked[r] = n;
    } else {
      k.stock_weapStacked[r] = SceneItemRow(n) ? items.iStockID[Row(n)] : 0;
    }
  }
  if (w.weapStacked[e] < 0) {
    // A wall phone never leaves its place with someone.
    const int holder = w.weapHolder[e];
    if (holder >= 1 && holder <= players.no_plays && players.pHolding[Row(holder)] == entry)
      players.pHolding[Row(holder)] = 0;
    w.weapHolder[e] = 0;
  }
  k.stock_weapDir[r] = w.weapDir[e];
  k.stock_weapWear[r] = w.weapWear[e];
  k.stock_weapFire[r] = w.weapFire[e];
  // Read after the wall phone's release above, so a phone is stored without a holder.
  const int holder = w.weapHolder[e];
  k.stock_weapHolder[r] =
      holder >= 1 && holder <= players.no_plays ? players.pChar[Row(holder)] : 0;
  const int bag = w.weapBag[e];
  k.stock_weapBag[r] = Entry(bag) ? w.weapStockID[Row(bag)] : 0;
  if (Entry(bag)) platform::Log("Preserving bag " + std::to_string(bag));
}

int FindWeapon(int stockID) {
  int found = 0;
  for (int e = 1; e <= EntryCount(); ++e)
    if (weaps.weapStockID[Row(e)] == stockID) found = e;
  return found;
}

void RestoreItemInteraction() {
  platform::Log("Restoring item interaction");
  auto& p = players;
  for (int q = 1; q <= p.no_plays && q <= kMaxPlays; ++q) {
    const std::size_t n = Row(q);
    const int c = p.pChar[n];
    if (c < 1 || c > no_chars) continue;
    const std::size_t cr = Row(c);
    bool carrying = false, seat = false, platformFound = false, holding = false, bag = false;
    for (int i = 1; i <= sceneObjects.no_items && i <= kMostItems; ++i) {
      const int s = items.iStockID[Row(i)];
      if (ToWhole(roster.charCarrying[cr]) == s) {
        p.pCarrying[n] = i, items.iCarrier[Row(i)] = q, carrying = true;
      }
      // An item underfoot is coded as 100 plus its number, by stock slot in the character's record
      // and by scene index on the person: slot 37 loaded as item 4 turns 137 into 104.
      if (ToWhole(roster.charPlatform[cr]) == 100 + s)
        p.pPlatform[n] = 100 + i, platformFound = true;
      if (ToWhole(roster.charSeat[cr]) == s) {
        p.pSeat[n] = i, items.iRider[Row(i)] = q, seat = true;
        items.iDir[Row(i)] = p.pDir[n];
      }
    }
    for (int w = 1; w <= EntryCount(); ++w) {
      const int s = weaps.weapStockID[Row(w)];
      if (ToWhole(roster.charHolding[cr]) == s) {
        p.pHolding[n] = w, weaps.weapHolder[Row(w)] = q, holding = true;
        // LoadWeapon left the limb at 0, so it is fetched from the stock here for a held prop.
        weaps.weapWear[Row(w)] = ToWhole(weaponStock.stock_weapWear[Row(s)]);
      }
      if (ToWhole(roster.charBag[cr]) == s) p.pBag[n] = w, weaps.weapHolder[Row(w)] = q, bag = true;
    }
    // A link whose thing is not here is dropped, in the stock as well, so no prop follows a
    // character unseen.
    if (!holding && roster.charHolding[cr] != 0) {
      ReleaseProp(ToWhole(roster.charHolding[cr]));
      roster.charHolding[cr] = 0;
    }
    if (!bag && roster.charBag[cr] != 0) {
      ReleaseProp(ToWhole(roster.charBag[cr]));
      roster.charBag[cr] = 0;
    }
    if (!carrying) roster.charCarrying[cr] = 0;
    if (!seat) roster.charSeat[cr] = 0;
    // Values up to 100 name no item, so they are kept even when nothing matched.
    if (!platformFound && roster.charPlatform[cr] > 100) {
      roster.charPlatform[cr] = 0;
      p.pPlatform[n] = 0;
    }
  }
}

// Has to run while the people and the item tables are still in place, because PreserveWeapon turns
// person numbers into characters and scene items into stock slots.
void PreserveSceneObjects() {
  for (int n = 1; n <= sceneObjects.no_items && n <= kMostItems; ++n) PreserveItem(n);
  RemoveItemSprites();
  for (int e = 1; e <= EntryCount(); ++e) {
    PreserveWeapon(e);
    TakeOffDisplay(weaps.weapSprite[Row(e)]);
    // The draw list has its own pointer to the sprite, which must go as well.
    SetEntitySprite(weaps.weapLogID[Row(e)], nullptr);
  }
}
