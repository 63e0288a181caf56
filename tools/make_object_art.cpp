// Writes the scene objects' symbols into data/art: every item clip with its whole, smash,
// broken and lifted frames, every prop clip with its loose, held and worn frames, and the parts
// the game drives inside them (flames, the television's pictures, wheels, muzzle fire, the
// laser blade). Usage: make_object_art [ART_DIR]   (default: the source tree's data/art).
// Follows docs/art.md ("Scene objects").
#include <cstdio>
#include <string>
#include <vector>

#include "object_art_parts.h"
#include "core/source_tree.h"

namespace {

using namespace objart;

// --- Items. Frames: 1 whole, 2 and 4 the smash, 3 broken, 5 the ladder's first buckle (a
// copy of 3 elsewhere), 6 lifted overhead: turned, its middle on the pivot.

std::vector<ItemLook> ItemLooks() {
  auto same = [](Pic (*f)(bool), bool b) { return [f, b] { return f(b); }; };
  return {
      {"Table", 75, 50, Lift::kUpsideDown, TableWhole, TableBroken, kOak, "FlameLarge", 0, -50},
      {"SnookerTable", 88, 50, Lift::kUpsideDown, SnookerWhole, SnookerBroken, kOak, "FlameLarge",
       0, -50},
      {"Ladder", 35, 158, Lift::kOnSide, same(LadderShape, false), same(LadderShape, true), kSteel,
       "FlameSmall", 0, -60},
      {"Steps", 60, 45, Lift::kOnSide, same(StepsShape, false), same(StepsShape, true), kSteel,
       "FlameSmall", 0, -40},
      {"Crate", 50, 55, Lift::kUpright, CrateWhole, CrateBroken, kOak, "FlameMedium", 0, -55},
      {"Trashcan", 40, 75, Lift::kOnSide, TrashcanWhole, TrashcanBroken, kSteel, "FlameMedium", 0,
       -70},
      {"CardboardBox", 50, 55, Lift::kUpright, BoxWhole, BoxBroken, kCard, "FlameMedium", 0, -55},
      {"Coffin", 75, 35, Lift::kUpright, CoffinWhole, CoffinBroken, "#8a5632", "FlameLarge", 0,
       -34},
      {"ChristmasTree", 49, 120, Lift::kOnSide, same(TreeShape, false), same(TreeShape, true),
       kGreen, "FlameMedium", 0, -50},
      {"Stretcher", 70, 50, Lift::kUpright, StretcherWhole, StretcherBroken, kSteel, "FlameMedium",
       0, -50},
      {"GlassPane", 50, 90, Lift::kOnSide, same(PaneShape, false), same(PaneShape, true), kGlass,
       "", 0, 0},
      {"FoldChair", 30, 41, Lift::kUpsideDown, FoldChairWhole, FoldChairBroken, kPale, "", 0, 0},
      {"OfficeChair", 40, 45, Lift::kUpsideDown, OfficeChairWhole, OfficeChairBroken, kDark,
       "FlameSmall", 0, -44},
      {"Motorcycle", 75, 55, Lift::kUpright,
       [] { return Over(MotorcycleBody(true), MotorcycleFront()); }, MotorcycleBroken, kRed,
       "FlameMedium", 0, -50},
      {"Wheelchair", 40, 45, Lift::kUpright, [] { return WheelchairShape(false); },
       [] { return WheelchairShape(true); }, kSteel, "FlameSmall", 0, -46},
      {"Bed", 75, 50, Lift::kUpright, BedWhole, BedBroken, kWhite, "FlameLarge", 0, -50},
      {"Toilet", 30, 37, Lift::kUpsideDown, ToiletWhole, ToiletBroken, kPorcelain, "FlameSmall", -6,
       -38},
      {"TVSet", 60, 90, Lift::kUpright, TVWhole, TVBroken, "#4a4a52", "FlameMedium", 0, -80},
      {"VendingMachine", 35, 150, Lift::kOnSide, VendingWhole, VendingBroken, kRed, "FlameMedium",
       0, -100},
      {"Barrel", 33, 73, Lift::kOnSide, BarrelWhole, BarrelBroken, "#3f7a4a", "FlameMedium", 0,
       -72},
      {"ComputerTable", 75, 50, Lift::kUpright, ComputerTableWhole, ComputerTableBroken,
       kSteelShade, "FlameLarge", 0, -50},
      {"Desk", 70, 59, Lift::kUpsideDown, [] { return DeskWhole(70, 59, true, kOak, "#dca36a"); },
       [] { return DeskBroken(70, 59, kOak, "#dca36a"); }, kOak, "FlameLarge", 0, -58},
      {"ComputerDesk", 70, 57, Lift::kUpright, ComputerDeskWhole, ComputerDeskBroken, kOak,
       "FlameLarge", 0, -56},
      {"StudentDesk", 55, 50, Lift::kUpsideDown, StudentDeskWhole,
       [] { return DeskBroken(55, 50, kOak, "#dca36a"); }, kOak, "FlameMedium", 0, -50},
      {"Bicycle", 65, 60, Lift::kUpright, [] { return Over(BicycleBody(true), BicycleFront()); },
       BicycleBroken, kBlue, "FlameSmall", 0, -50},
      {"Drumkit", 65, 70, Lift::kUpright, same(DrumkitShape, false), same(DrumkitShape, true), kRed,
       "FlameMedium", 0, -50},
  };
}

// The drawing turned for lifting overhead, its middle on the origin.
Pic Lifted(const ItemLook& it, const Pic& whole) {
  Pic p;
  const double mid = it.height / 2 + 4;
  switch (it.lift) {
    case Lift::kUpright:
      p.Add(whole, Tr(0, mid));
      break;
    case Lift::kUpsideDown:
      p.Add(whole, Tr(0, -mid) + " " + Sc(1, -1));
      break;
    case Lift::kOnSide:
      p.Add(whole, Rot(90) + " " + Tr(0, mid));
      break;
  }
  return p;
}

SymbolArt ItemSymbol(const ItemLook& it) {
  const double w = it.halfWidth, h = it.height;
  const Pic whole = it.whole(), broken = it.broken();
  Pic f1, f2, f3, f4, f5, f6;
  FloorShadow(f1, w);
  f1.Add(whole);
  // The blow lands: the item jolts and cracks, chips fly.
  FloorShadow(f2, w);
  f2.Add(whole, Rot(-4, w * 0.8, 0) + " " + Tr(0, -3));
  Crack(f2, -w * 0.3, -h * 0.85, w * 0.2, -h * 0.3, static_cast<int>(w + h));
  Burst(f2, w * 0.15, -h * 0.6, 9);
  Debris(f2, 0, -h * 0.7, w * 0.7, 5, it.debris, static_cast<int>(h));
  FloorShadow(f3, w * 1.1);
  f3.Add(broken);
  // Knocked about: the wreck shoved askew, more pieces on the floor. A knocked wreck keeps
  // this frame, so nothing hangs in the air.
  FloorShadow(f4, w * 1.15);
  f4.Add(broken, Rot(3, -w, 0) + " " + Tr(4, 0));
  Debris(f4, 0, 0, w * 1.1, 7, it.debris, static_cast<int>(w * 3), true);
  if (it.className == "Ladder") {
    FloorShadow(f5, w);
    f5.Add(whole, Rot(-12, w, 0));
    Burst(f5, 0, -h * 0.6, 9);
  } else {
    f5.Add(f3);
  }
  f6 = Lifted(it, whole);
  const double side = std::max(w, h / 2) + 24;
  Box box{-std::max(side, w + 30), -h - 36, std::max(side, w + 30), std::max(h / 2, w) + 12};
  std::vector<SubClip> subs;
  const std::vector<int> wholeOnly = {1};
  if (it.className == "TVSet") subs.push_back({"VideoScreen", "TVPictures", 30, 0, -57, wholeOnly});
  if (it.className == "Motorcycle" || it.className == "Bicycle") {
    const bool motor = it.className == "Motorcycle";
    const double hub = motor ? 47 : 37;
    const std::string wheel = motor ? "MotorcycleWheel" : "BicycleWheel";
    // Drawn with their wheels in the other frames; frame 1 turns its wheels as parts.
    Pic body = motor ? MotorcycleBody(false) : BicycleBody(false);
    f1 = Pic();
    FloorShadow(f1, w);
    f1.Add(body);
    subs.push_back({"RearWheel", wheel, 1, -hub, kWheelY, wholeOnly});
    subs.push_back({"FrontWheel", wheel, 1, hub, kWheelY, wholeOnly});
    subs.push_back({"Fork", motor ? "MotorcycleFork" : "BicycleFork", 1, 0, 0, wholeOnly});
  }
  if (!it.flame.empty()) subs.push_back({"Flame", it.flame, 1, it.flameX, it.flameY});
  return Symbol(it.className, box, {&f1, &f2, &f3, &f4, &f5, &f6}, subs);
}

// --- Props. Frames: 1 loose, 2 in the hand (at the hand's grip), 3 worn or the alternate
// state; the bow adds its draw, 4-7; bags on the back use 3-5 (the body's three drawings).

struct PropFrames {
  PropLook look;
  std::string flame = "FlameProp";
};

Pic Loose(const PropLook& p) {
  Pic out;
  switch (p.kind) {
    case PropKind::kLong:
      out.Soft(Ellipse(0, -1, (p.bottom - p.top) / 2, 2.2), kShadowTone, 0.2);
      out.Add(p.draw, Tr(-(p.top + p.bottom) / 2, -p.half) + " " + Rot(-90));
      break;
    case PropKind::kSmall:
      out.Soft(Ellipse(0, -1, p.half + 1, 2), kShadowTone, 0.2);
      out.Add(p.draw, Tr(0, -p.bottom));
      break;
    case PropKind::kBall:
      out.Add(p.draw);
      break;
  }
  return out;
}

Pic Held(const PropLook& p) {
  if (!p.hand.empty()) return p.hand.front();
  Pic out;
  out.Add(p.draw, Tr(p.holdX, p.holdY) + (p.holdAngle != 0 ? " " + Rot(p.holdAngle) : ""));
  return out;
}

SymbolArt PropSymbol(const PropFrames& pf) {
  const PropLook& p = pf.look;
  std::vector<Pic> frames = {Loose(p), Held(p)};
  for (const Pic& e : p.extra) frames.push_back(e);
  if (frames.size() < 3) frames.push_back(Held(p));
  const double r = std::max({std::abs(p.top), std::abs(p.bottom), p.half}) + 16;
  Box box{-r - 6, -r - 8, r + 12, r + 16};
  if (p.className == "Backpack" || p.className == "Jetpack" || p.className == "GuitarWeapon") {
    box = Box{-46, -70, 46, 46};
  }
  if (p.className == "Skateboard" || p.className == "SkateDeck") box = Box{-36, -30, 36, 70};
  std::vector<const Pic*> ptrs;
  for (const Pic& f : frames) ptrs.push_back(&f);
  std::vector<SubClip> subs = p.subs;
  if (p.flame) subs.push_back({"Flame", pf.flame, 1, p.flameX, p.flameY});
  return Symbol(p.className, box, ptrs, subs);
}

// A bag on the back, in the body's space (the figure faces +x): frames for the body's front,
// profile and back drawings. From the front and the side only its edge shows behind the back,
// with a strap over the shoulder; from behind it covers the back.
std::vector<Pic> OnBack(const Pic& bag, const char* strap) {
  Pic front, side, back;
  front.Add(bag, Tr(-22, -28) + " " + Sc(0.7, 1.3));
  front.Fill(Poly({{-4, -47}, {-1, -47}, {-2, -24}, {-5, -24}}), strap, 1.4);
  side.Add(bag, Tr(-24, -28) + " " + Sc(0.8, 1.3));
  side.Fill(Poly({{-8, -46}, {-4, -46}, {-6, -24}, {-10, -24}}), strap, 1.6);
  back.Add(bag, Tr(0, -27) + " " + Sc(1.2, 1.35));
  return {front, side, back};
}

PropLook Long(const std::string& cls, Pic draw, double top, double bottom, double half) {
  return {cls, PropKind::kLong, std::move(draw), top, bottom, half};
}
PropLook Small(const std::string& cls, Pic draw, double top, double bottom, double half,
               bool cupped = false) {
  PropLook p{cls, PropKind::kSmall, std::move(draw), top, bottom, half};
  // Held at its lower part, so that most of it shows past the fingers.
  p.holdX = cupped ? kCupX : 3.6;
  p.holdY = (cupped ? kCupY : 9) + bottom * 0.6;
  return p;
}

Pic BallDraw(const std::string& cls, double r) {
  Pic p;
  if (cls == "Football") {
    p.Dot(0, 0, r, kWhite, 2.2);
    std::vector<Pt> pent;
    for (int i = 0; i < 5; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      pent.push_back(S(std::cos(a) * r * 0.35, std::sin(a) * r * 0.35));
    }
    p.Fill(Poly(pent), kInk, 0);
    for (int i = 0; i < 5; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      p.Line(Seg(std::cos(a) * r * 0.35, std::sin(a) * r * 0.35, std::cos(a) * r * 0.8,
                 std::sin(a) * r * 0.8),
             1.2);
      p.Fill(Poly({S(std::cos(a + 0.3) * r * 0.8, std::sin(a + 0.3) * r * 0.8),
                   S(std::cos(a) * r * 0.98, std::sin(a) * r * 0.98),
                   S(std::cos(a - 0.3) * r * 0.8, std::sin(a - 0.3) * r * 0.8)}),
             kInk, 0);
    }
  } else if (cls == "Basketball") {
    p.Dot(0, 0, r, "#e8822a", 2.2);
    p.Line(Seg(-r, 0, r, 0), 1.2).Line(Seg(0, -r, 0, r), 1.2);
    p.Line(Smooth({{-r * 0.7, -r * 0.7}, {-r * 0.35, 0}, {-r * 0.7, r * 0.7}}, false), 1.2);
    p.Line(Smooth({{r * 0.7, -r * 0.7}, {r * 0.35, 0}, {r * 0.7, r * 0.7}}, false), 1.2);
  } else if (cls == "AmericanFootball") {
    p.Fill(Smooth({S(-r, 0), {0, -r * 0.6}, S(r, 0), {0, r * 0.6}}), "#8a4a22", 2.2);
    p.Line(Seg(-r * 0.35, 0, r * 0.35, 0), 1.4, kWhite);
    for (double x : {-0.2, 0.0, 0.2}) p.Line(Seg(x * r, -2, x * r, 2), 1.2, kWhite);
  } else {
    p.Add(FoodDraw(cls), Sc(r / 7.5, r / 7.5));
  }
  return p;
}

std::vector<PropFrames> PropLooks() {
  std::vector<PropFrames> out;
  auto add = [&](PropLook look, const std::string& flame = "FlameProp") {
    out.push_back({std::move(look), flame});
  };
  auto ball = [&](const std::string& cls, double width) {
    const double r = width * 0.75;
    PropLook p{cls, PropKind::kBall, BallDraw(cls, r), -r, r, r};
    p.holdX = kCupX;
    p.holdY = kCupY + r * 0.4;
    return p;
  };
  // A gun: no flame, its muzzle fire at the barrel's end (mx across, the drawing's bottom).
  auto gun = [&](const std::string& cls, Pic draw, double top, double bottom, double half,
                 double mx) {
    PropLook p = Long(cls, std::move(draw), top, bottom, half);
    p.subs = {{"GunFire", "MuzzleFlash", 1, p.holdX + mx, p.holdY + bottom}};
    p.flame = false;
    add(p);
  };
  auto stick = [&](const std::string& cls, Pic draw, double top, double bottom, double half) {
    add(Long(cls, std::move(draw), top, bottom, half), "FlameStick");
  };
  add(ball("Football", 15));
  add(ball("Basketball", 15));
  {
    Pic c;
    c.Fill(RoundRect(-1.2, -1, 2.4, 10, 1), kWhite, 1.2);
    c.Fill(Rect(-1.2, -1, 2.4, 3), "#e0a050", 0.8);
    c.Dot(0, 9.4, 1.3, kFireOut);
    add(Long("Cigarette", c, -1, 10, 1.2));
  }
  add(Long("MicWeapon", MicDraw(), -8, 17.5, 4.5));
  {
    // The steel chair folded flat, face on, held by the top of its back; frame 3 (the
    // swing) turns it across the hands.
    Pic face;
    Bar(face, -10, -3, -10, 40, 3, kShade, 2);
    Bar(face, 10, -3, 10, 40, 3, kShade, 2);
    face.Fill(RoundRect(-13, -4, 26, 14, 3), kLight, 2.4);  // the back rest
    face.Fill(RoundRect(-11, 14, 22, 14, 2), kPale, 2.2);   // the seat, folded up
    face.Line(Seg(-8, 21, 8, 21), 1, kDeep);
    Bar(face, -12, 38, -8, 38, 3, kDark, 1.4);
    Bar(face, 8, 38, 12, 38, 3, kDark, 1.4);
    PropLook p = Long("ChairWeapon", face, -4, 40, 13);
    Pic f3;
    f3.Add(face, Tr(2.6, 9) + " " + Rot(-90) + " " + Tr(0, -18));
    p.extra = {f3};
    add(p, "FlameStick");
  }
  {
    PropLook p = Long("GuitarWeapon", GuitarDraw(), -28, 32, 11);
    p.holdY = 9;
    p.holdAngle = 180;  // held by the neck, the body hanging past the fingers
    Pic slung;
    slung.Add(GuitarDraw(), Tr(4, -10) + " " + Rot(-50) + " " + Tr(0, -16));
    slung.Line(Smooth({{-14, -44}, {-4, -20}, {10, 2}}, false), 2, kLeather);
    p.extra = {slung};
    add(p, "FlameSmall");
  }
  add(ball("AmericanFootball", 15)), out.back().look.kind = PropKind::kSmall,
                                     out.back().look.bottom = 6.75;
  add(Small("WaterBottle", BottleDraw("#dff2fa", "#7ac8f0", false), -10.5, 9, 4));
  out.back().look.flame = false;
  stick("TennisRacket", RacketDraw(), -4, 33, 8.5);
  stick("GolfClub", GolfDraw(), -6, 46, 10);
  stick("SnookerCue", CueDraw(), -14, 61, 2.2);
  stick("HockeyStick", HockeyDraw(), -6, 41, 12);
  stick("BaseballBat", BatDraw(), -7, 35, 5);
  add(Small("Trophy", TrophyDraw(), -10, 11, 11));
  add(Small("Dumbbell", DumbbellDraw(), -12, 12, 5));
  out.back().look.kind = PropKind::kLong;
  add(Small("BeerBottle", BottleDraw("#8a5a22", "#5a3412", false), -10.5, 9, 4));
  add(Long("Fork", ForkDraw(false), -4, 15, 2.5));
  add(Long("Knife", ForkDraw(true), -4, 16, 2.2));
  stick("Hammer", HammerDraw(), -4, 22, 11);
  add(Small("CameraWeapon", CameraDraw(), -8, 6, 9));
  out.back().look.flame = false;
  for (Layer layer : {Layer::kBase, Layer::kPattern}) {
    PropLook p =
        Small(layer == Layer::kBase ? "Book" : "BookCover", BookDraw(false, layer), -8, 8, 7);
    Pic open;
    open.Add(BookDraw(true, layer), Tr(2.6, 9));
    p.extra = {open};
    if (layer == Layer::kBase) {
      p.subs = {{"Pattern", "BookCover", 1}};
    } else {
      p.flame = false;
    }
    add(p);
  }
  stick("Cane", CaneDraw(false), -8, 60, 6);
  stick("Broom", BroomDraw(false), -8, 60, 10);
  stick("Plank", PlankDraw(), -9, 30, 4);
  stick("Pipe", PipeDraw(), -4, 31, 4);
  stick("Nightstick", NightstickDraw(), -6, 26, 8);
  add(Small("Gift", GiftDraw(), -12, 7, 8));
  add(Small("Explosive", BombDraw(false), -11, 10, 8));
  out.back().look.flameX = 3;
  out.back().look.flameY = -20;
  stick("Crutch", CaneDraw(true), -13, 42, 7);
  {
    PropLook p = Small("Tacks", BagDraw(false), -10, 10, 10);
    Pic still;
    still.Soft(Ellipse(2, -1, 14, 2), kShadowTone, 0.2);
    still.Add(BagDraw(true), Tr(0, -10));
    p.extra = {still};
    p.flame = false;
    add(p);
  }
  add(Small("Briefcase", BriefcaseDraw(), -12, 11, 14));
  out.back().look.flame = false;
  out.back().look.holdY = 20;
  out.back().look.holdX = 3;
  add(Small("Extinguisher", ExtinguisherDraw(), -11, 14, 6));
  out.back().look.flame = false;
  gun("Gun", HandgunDraw(false), -4, 14, 8, 5.25);
  add(Small("Tablet", TabletDraw(false), -7.5, 7.5, 6));
  add(Small("MobilePhone", TabletDraw(true), -5.5, 5.5, 3.5));
  {
    PropLook p = Small("BrassKnucks", KnucklesDraw(), -4, 3.4, 7);
    p.holdX = 0.8;  // across the end of the fist, the same either way round
    p.holdY = 12;
    p.flame = false;
    add(p);
  }
  add(Small("CashProp", CashDraw(), -6, 4, 7, true));
  {
    PropLook p = Long("Sword", SwordDraw(), -8.4, 52, 9);
    p.flame = false;
    add(p);
  }
  gun("MachineGun", LongGunDraw(0), -20, 28, 8, 5);
  {
    // The wall phone's handset: on its hook (frame 3) it hangs from the pivot.
    PropLook p = Long("PayPhone", HandsetDraw(), -10, 10, 4);
    Pic hung;
    hung.Add(HandsetDraw(), Tr(0, 10));
    p.extra = {hung};
    p.flame = false;
    add(p);
  }
  for (const char* food : {"BurgerFood", "HamFood"})
    add(Small(food, FoodDraw(food), -7, 7, 8, true));
  add(ball("AppleFood", 10));
  add(Small("BananaFood", FoodDraw("BananaFood"), -5, 6, 10));
  add(Long("CarrotFood", FoodDraw("CarrotFood"), -11, 10, 3));
  add(Small("PizzaFood", FoodDraw("PizzaFood"), -7, 8, 8, true));
  add(Small("ChocFood", FoodDraw("ChocFood"), -5, 5, 8, true));
  add(Small("CokeCan", CanDraw(), -6, 6, 4, true));
  stick("Shovel", BroomDraw(true), -12, 48, 8);
  add(Small("ToiletPaper", ToiletRollDraw(), -6, 6, 8, true));
  {
    // The backpack: 3-5 on the back, for the body's three drawings (front, profile, back).
    PropLook p = Small("Backpack", BackpackDraw(), -15, 11, 9);
    p.holdX = 0;
    p.holdY = 26;  // dangling from its handle
    p.extra = OnBack(BackpackDraw(), kShade);
    add(p);
  }
  stick("Trident", TridentDraw(), -8, 52, 9);
  stick("Axe", AxeDraw(), -6, 44, 13);
  add(Small("Potion", BottleDraw("", "#b04ad8", true), -11, 9, 7));
  {
    PropLook p = Small("Shield", ShieldDraw(), -14, 17, 13);
    p.holdX = 4;
    p.holdY = 12;  // on the forearm's middle
    add(p, "FlameSmall");
  }
  {
    PropLook p = Long("Bow", BowDraw(0, false), -5, 5, 22);
    p.kind = PropKind::kSmall;
    p.bottom = 5.5;
    p.holdAngle = 90;  // carried, the bow hangs along the arm; shooting turns it across
    p.flame = false;
    auto held = [](double pull, bool arrow, bool twang) {
      Pic f;
      f.Add(BowDraw(pull, arrow, twang), Tr(2.6, 9));
      return f;
    };
    p.extra = {held(0, true, false), held(6, true, false), held(12, true, false),
               held(18, true, false), held(0, false, true)};
    add(p);
  }
  gun("RocketLauncher", LongGunDraw(3), -22, 44, 10, 7);
  {
    PropLook p = Small("Jetpack", JetpackDraw(), -12, 14, 9);
    p.extra = OnBack(JetpackDraw(), kDark);
    // The thrust shows, like a gun's fire, while the pack's shot counter runs.
    p.subs = {{"GunFire", "JetFlame", 1, -22, -10}};
    add(p, "FlameSmall");
  }
  {
    PropLook p = Long("LightSabre", SabreHilt(), -4, 13, 3.4);
    p.subs = {{"Beam", "SabreBeam", 1, 2.6, 9 + 13}, {"CentreBeam", "SabreCore", 1, 2.6, 9 + 13}};
    p.flame = false;
    add(p);
  }
  gun("LaserRifle", LongGunDraw(2), -14, 30, 8, 6);
  gun("FreezeRay", HandgunDraw(true), -4, 16, 8, 6);
  // Loose the skateboard stands on its wheels; in the hand it is held on edge; worn (3) it
  // lies under the left foot, in the shin's space (the sole 50 below the knee). Its deck is its
  // `Pattern`, which its colour tints.
  for (Layer layer : {Layer::kBase, Layer::kPattern}) {
    PropLook p = Small(layer == Layer::kBase ? "Skateboard" : "SkateDeck", SkateboardDeck(layer),
                       -11, 0, 24);
    Pic hand, foot;
    hand.Add(SkateboardDraw(layer), Tr(2.6, 30));
    foot.Add(SkateboardDeck(layer), Tr(-3, 59));
    p.hand = {hand};
    p.extra = {foot};
    p.flame = false;
    if (layer == Layer::kBase) p.subs = {{"Pattern", "SkateDeck", 1}};
    add(p);
  }
  add(Small("Grenade", BombDraw(true), -9, 7.4, 6));
  gun("Rifle", LongGunDraw(1), -22, 48, 9, 4.8);
  add(Small("Crystal", CrystalDraw(), -9, 8, 5, true));
  add(Long("ChickenFood", FoodDraw("ChickenFood"), -8, 10, 6));
  add(ball("CoconutFood", 10)), out.back().look.kind = PropKind::kSmall, out.back().look.bottom = 7;
  add(Long("CornFood", FoodDraw("CornFood"), -8, 9, 6));
  add(Long("FishFood", FoodDraw("FishFood"), -11, 8, 4));
  out.back().look.holdAngle = 90;
  add(Small("GrapesFood", FoodDraw("GrapesFood"), -8, 6, 6));
  add(Small("MelonFood", FoodDraw("MelonFood"), -3, 5, 9, true));
  add(Small("OrangeFood", FoodDraw("OrangeFood"), -7, 7, 7, true));
  add(Small("PineappleFood", FoodDraw("PineappleFood"), -12, 9, 6, true));
  add(Small("RibsFood", FoodDraw("RibsFood"), -4, 7, 9, true));
  add(ball("TomatoFood", 10));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path artDir =
      argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  std::vector<SymbolArt> out;
  for (const ItemLook& it : ItemLooks()) out.push_back(ItemSymbol(it));
  for (const PropFrames& p : PropLooks()) out.push_back(PropSymbol(p));
  for (size_t i = 0; i < std::size(kFlames); ++i)
    out.push_back(FlameSymbol(kFlames[i], static_cast<int>(i) + 3));
  out.push_back(ScreenSymbol());
  out.push_back(WheelSymbol("MotorcycleWheel", true));
  out.push_back(WheelSymbol("BicycleWheel", false));
  {
    const Pic m = MotorcycleFront(), b = BicycleFront();
    out.push_back(Symbol("MotorcycleFork", Box{-10, -90, 80, 4}, {&m}));
    out.push_back(Symbol("BicycleFork", Box{-10, -80, 50, 4}, {&b}));
  }
  out.push_back(MuzzleSymbol());
  out.push_back(JetFlameSymbol());
  for (SymbolArt& b : BeamSymbols()) out.push_back(std::move(b));
  bool ok = true;
  for (const SymbolArt& art : out) ok = limbart::WriteSymbol(artDir, art) && ok;
  std::printf("make_object_art: wrote %zu symbols to %s\n", out.size(), artDir.string().c_str());
  return ok ? 0 : 1;
}
