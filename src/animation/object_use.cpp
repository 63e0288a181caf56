/*
 * Runs one tick of states 130 to 144, in which a person handles a prop. ObjectUseStates picks the
 * script from pAnim; the script reads the tick counter pAnimTim, sets a pose, makes its change to
 * the world on set ticks and finally leaves through ChangeAnim. Nothing here advances the counter,
 * so changes tied to one exact tick rely on it moving by one between calls. Who has what is stored
 * on both sides, in the person's pHolding and pBag and in the prop's weapHolder, weapBag and
 * weapLuggage, and the bag functions must keep those links in agreement.
 */
#include "animation/object_use.h"

#include <algorithm>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/player.h"
#include "bodies/step_trace.h"
#include "core/random.h"
#include "objects/held_props.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "platform/display.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"
#include "world/fixtures.h"

namespace {

constexpr int kIdle = 0, kSeated = 4, kKneeling = 96;
constexpr int kPower = 2;
constexpr int kPropBagOfCoins = 30, kPropHandgun = 33;
constexpr int kInHand = 0, kUnderfoot = 7;
constexpr int kJukeBoxTheme = 2;
constexpr int kFetchAgenda = 0;
// Poses.
constexpr int kStand = 1, kCrouch = 8, kKneel = 10, kGuitarUp = 361, kGuitarDown = 360,
              kCatch = 1054, kMoneyOut = 1082, kMoneyGiven = 1081, kBagOff = 1095,
              kBagAtSide = 1096, kBagReach = 1097, kBagDelve = 1098, kCoinSlot = 1118,
              kCoinPush = 1119, kStrainLow = 1143, kStrainHigh = 1144, kAttractReach = 1166,
              kReloadA = 1189, kReloadB = 1190, kAlchemyPose = 151, kManifestPose = 481,
              kMotorcycleLegs = 1002, kSeatedLegs = 677;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

void Pose(std::size_t n, int frame, int speed) {
  players.pAnimFrame[n] = frame;
  players.pTransition[n] = speed;
}

// The held prop, 0 when the hand is empty or names no scene prop.
int Held(std::size_t n) {
  const int w = players.pHolding[n];
  return w > 0 && PropType(w) > 0 ? w : 0;
}
bool Prop(int w) { return w > 0 && PropType(w) > 0; }

void PropSound(std::size_t n, int prop, double volume) {
  ProduceSound(WeaponSound(PropType(prop)), players.pX[n], players.pGround[n], volume);
}

// The price is floored at zero and not refused: a person with 60 left who spends 100 ends at 0 and
// still gets what was bought.
void Spend(std::size_t n, double energy) {
  players.pFuel[n] = std::max(0.0, players.pFuel[n] - energy);
}

// The counter is written after the state change, so the caller's value stands whatever ChangeAnim
// leaves there. A negative one such as -5 starts the idle state's count below zero.
void Idle(int person, int counter) {
  ChangeAnim(person, kIdle);
  players.pAnimTim[Row(person)] = counter;
}

bool FromKneeling(std::size_t n) { return players.pOldAnim[n] == kKneeling; }

// Back to kneeling when begun there, else standing.
void Return(int person, int counter) {
  // Read before ChangeAnim, because the answer rests on pOldAnim, which a change of state may
  // rewrite.
  const bool kneel = FromKneeling(Row(person));
  ChangeAnim(person, kneel ? kKneeling : kIdle);
  players.pAnimTim[Row(person)] = counter;
}

// Poses alone: up to tick 4, down from 5 to 10, up again until idle at 16. The guitar's weapWear
// is not touched here, whereas Unsling sets it back to 0.
void SlingGuitar(int person) {
  const std::size_t n = Row(person);
  const int t = players.pAnimTim[n];
  if (t <= 4)
    Pose(n, kGuitarUp, 3);
  else if (t <= 10)
    Pose(n, kGuitarDown, 5);
  else
    Pose(n, kGuitarUp, 5);
  if (t >= 16) Idle(person, 0);
}

void Unsling(int person) {
  const std::size_t n = Row(person);
  const int t = players.pAnimTim[n];
  if (t <= 3) {
    Pose(n, kGuitarDown, 3);
    return;
  }
  Pose(n, kStand, 3);
  if (const int w = Held(n)) weaps.weapWear[Row(w)] = kInHand;
  if (t >= 6) Idle(person, 0);
}

void CatchProp(int person) {
  const std::size_t n = Row(person);
  Pose(n, kCatch, 3);
  DropWeapon(person, 1);
  if (players.pAnimTim[n] >= 4) Idle(person, -5);
}

// The hand-over shows from tick 5 to 10 and the prop goes on tick 8, in the middle of it. With an
// empty hand on that tick the gesture plays on to 13 and nothing is paid. For persons other than
// matchPlayer the prop disappears without earning anything.
void SpendMoney(int person) {
  const std::size_t n = Row(person);
  const int t = players.pAnimTim[n];
  Pose(n, t >= 5 && t <= 10 ? kMoneyGiven : kMoneyOut, 3);
  if (t == 8) {
    if (const int w = Held(n)) {
      // The type must be read before RemoveWeapon takes the prop away. A bag of coins brings 1 to
      // 10, other money a multiple of five from 5 to 50.
      if (person == players.matchPlayer)
        EarnMoney(PropType(w) == kPropBagOfCoins ? Rnd(1, 10) : 5 * Rnd(1, 10));
      RemoveWeapon(w);
    }
  }
  if (t >= 13) Idle(person, -5);
}

// One bag state: its poses before and after the change tick, the change and its sound.
struct BagStep {
  int anim;
  int firstPose, firstSpeed, firstUntil;  // pose up to and including firstUntil
  int secondPose, secondSpeed;
  int changeTick;
  double volume;
  int stepTick, idleTick;
  int (*change)(std::size_t n);  // the prop that moved, 0 when nothing could
};

// Moves the held prop to the bag slot, and refuses when the hand is empty or a bag is already
// worn, since the old bag's number would be overwritten. weapHolder stays as it is: the person
// still carries the prop. TakeOffBag is the reverse move and likewise needs an empty hand.
int PutOnBag(std::size_t n) {
  const int w = Held(n);
  if (w == 0 || players.pBag[n] != 0) return 0;
  players.pBag[n] = w;
  players.pHolding[n] = 0;
  weaps.weapWear[Row(w)] = kInHand;
  return w;
}

int TakeOffBag(std::size_t n) {
  const int bag = players.pBag[n];
  if (!Prop(bag) || players.pHolding[n] != 0) return 0;
  players.pHolding[n] = bag;
  players.pBag[n] = 0;
  return bag;
}

// A bag takes one prop and cannot be packed into itself; a prop that is already inside a bag is
// refused too. On success the bag and the prop point at each other, the prop has no holder and its
// sprite is hidden. All checks come before the first write, so a refusal changes nothing.
int PackBag(std::size_t n) {
  const int bag = players.pBag[n], w = Held(n);
  if (!Prop(bag) || w == 0 || w == bag || WeapLuggage(bag) != 0 || weaps.weapBag[Row(w)] != 0)
    return 0;
  if (platform::Clip* sprite = weaps.weapSprite[Row(w)]) sprite->visible = false;
  weaps.weapLuggage[Row(bag)] = w;
  weaps.weapBag[Row(w)] = bag;
  weaps.weapHolder[Row(w)] = 0;
  weaps.weapWear[Row(w)] = kInHand;
  players.pHolding[n] = 0;
  return w;
}

// Undoes PackBag link by link: the sprite shows again, both bag links are cleared, and the person
// becomes the holder. The hand must be empty, or the prop in it would be lost from pHolding.
int UnpackBag(std::size_t n) {
  const int bag = players.pBag[n];
  if (!Prop(bag) || players.pHolding[n] != 0) return 0;
  const int w = WeapLuggage(bag);
  if (!Prop(w)) return 0;
  if (platform::Clip* sprite = weaps.weapSprite[Row(w)]) sprite->visible = true;
  weaps.weapLuggage[Row(bag)] = 0;
  weaps.weapBag[Row(w)] = 0;
  weaps.weapHolder[Row(w)] = static_cast<int>(n);
  weaps.weapWear[Row(w)] = kInHand;
  players.pHolding[n] = w;
  return w;
}

// Columns follow the fields of BagStep. The kAnimIntoBag row, for example, shows kBagReach through
// tick 4 and packs on that same tick with a sound at 0.25, shows kBagAtSide from tick 5, sounds a
// step at 7 and goes idle at 9. In each row changeTick must stay at or below idleTick, or the
// state would end before the prop moves.
constexpr BagStep kBagSteps[] = {
    {kAnimPutOnBag, kBagReach, 4, 4, kBagAtSide, 4, 4, 0.5, 7, 9, PutOnBag},
    {kAnimTakeOffBag, kBagOff, 3, 3, kBagAtSide, 3, 5, 0.5, 2, 6, TakeOffBag},
    {kAnimIntoBag, kBagReach, 4, 4, kBagAtSide, 5, 4, 0.25, 7, 9, PackBag},
    {kAnimOutOfBag, kBagReach, 4, 4, kBagDelve, 4, 4, 0.25, 7, 9, UnpackBag},
};

void BagState(int person, const BagStep& s) {
  const std::size_t n = Row(person);
  const int t = players.pAnimTim[n];
  if (t <= s.firstUntil)
    Pose(n, s.firstPose, s.firstSpeed);
  else
    Pose(n, s.secondPose, s.secondSpeed);
  // A change that returns 0 makes no sound, but the state still runs its full length, so a refused
  // move cannot leave the person stuck.
  if (t == s.changeTick)
    if (const int moved = s.change(n)) PropSound(n, moved, s.volume);
  if (t == s.stepTick) StepSound(person, 0.5);
  if (t >= s.idleTick) Idle(person, 0);
}

void Skateboard(int person) {
  const std::size_t n = Row(person);
  Pose(n, kCrouch, 4);
  if (players.pAnimTim[n] < 4) return;
  if (const int w = Held(n)) {
    PropSound(n, w, 0.25);
    // Toggles between in the hand and underfoot. pHolding is not cleared, so a board underfoot
    // still counts as the held prop and the next run of this state finds it and takes it up again.
    weaps.weapWear[Row(w)] = PropWear(w) == kUnderfoot ? kInHand : kUnderfoot;
  }
  // Without the board there is nothing to put down: the person stands again all the same.
  Idle(person, 0);
}

// Fuel is the currency. Above zero any amount buys, because Spend stops at zero. The two machines
// are tested independently: a person with 550 near both pays 100 for the theme, then the remaining
// 450 toward the 500 for a snack. Near neither, just the cash sound plays.
void Pay(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  if (p.pFuel[n] <= 0) {
    ProduceSound(WeaponSound(kPropHandgun), p.pX[n], p.pGround[n], 0.5);
    return;
  }
  ProduceSound(sounds.sCash, p.pX[n], p.pGround[n], 1);
  if (JukeBoxVicinity(person) > 0) {
    Spend(n, 100);
    PlayTheme(kJukeBoxTheme, 0, 1);
  }
  if (const int v = VendingVicinity(person); v > 0) {
    Spend(n, 500);
    const std::size_t i = Row(v);
    const int type = Rnd(kPropFirstFood, kPropLastSnack);
    // The snack starts 75 above the machine's iY, while its ground lies 5 to 30 beyond the
    // machine's own.
    const double ground = items.iGround[i] + Rnd(5, 30);
    CreateWeapon(type, 0, items.iX[i], items.iY[i] - 75, ground, static_cast<int>(RndOr(-1, 1)));
  }
}

void CoinMachine(int person) {
  const std::size_t n = Row(person);
  const int t = players.pAnimTim[n];
  Pose(n, t >= 5 && t <= 9 ? kCoinPush : kCoinSlot, 3);
  if (t == 4) StepSound(person, 0.5);
  if (t == 9) Pay(person);
  if (t >= 14) Idle(person, 0);
}

void Strain(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int blend = p.pAnimTim[n] < 5 ? 5 : 10;
  // pWalkTim serves as the cycle counter here. With a blend of 10 the low pose shows for counts 1
  // to 10 and the high one for 11 to 20, after which the count restarts; during the first ticks
  // the blend is 5 and the cycle half as long.
  p.pWalkTim[n] += 1;
  Pose(n, p.pWalkTim[n] <= blend ? kStrainLow : kStrainHigh, blend);
  if (p.pWalkTim[n] >= 2 * blend) p.pWalkTim[n] = 0;
  if (Rnd(0, 30) == 0) PainSound(person, RandomUnit());
  if (Rnd(0, 30) == 0)
    if (const int w = Held(n)) PropSound(n, w, RandomUnit() / 2);
  if (p.pAnimTim[n] >= 11 && Rnd(0, 30) == 0) DropWeapon(person, 1000);
  // Tested after the possible drop, so a hand emptied on this tick ends the state at once. There
  // is no return: the final tick still costs its health and fuel.
  if (p.pHolding[n] <= 0) {
    Idle(person, -5);
    p.pAgenda[n] = kFetchAgenda;
    p.pPickUp[n] = 0;
  }
  p.pHealth[n] -= 1;
  Spend(n, 1);
  if (Rnd(0, 100) == 0) ChangeStat(person, kPower, 1);
}

void Attract(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  Pose(n, kAttractReach, 2);
  if (FromKneeling(n)) p.pLowerFrame[n] = kKneel;
  // The reach lasts at least until tick 4 and then for as long as pAttack is 100 or more and the
  // hand is empty. A drop to 99, or a prop arriving in the hand, ends it.
  if (p.pAnimTim[n] >= 4 && (p.pAttack[n] < 100 || p.pHolding[n] > 0)) Return(person, 0);
}

// A kneeling shooter keeps its knees; a seated one its seat and the seat's depth.
void ReloadLegs(int person) {
  // The seat comes first so that the kneeling legs win when both apply.
  ShooterSeat(person);
  if (FromKneeling(Row(person))) players.pLowerFrame[Row(person)] = kKneel;
}

void Reload(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int t = p.pAnimTim[n];
  p.pTransition[n] = 4;
  int& frame = p.pAnimFrame[n];
  // The frame is drawn once: later ticks find a reload frame already set and keep it. Tick 6 then
  // swaps to the other, so a draw of 1190 shows 1189 from there on.
  if (t <= 5 && frame != kReloadA && frame != kReloadB) frame = Rnd(kReloadA, kReloadB);
  if (t == 4 && Held(n) != 0) ProduceSound(sounds.sReload, p.pX[n], p.pGround[n], RndDec(0.25, 1));
  if (t == 6) frame = frame == kReloadA ? kReloadB : kReloadA;
  ReloadLegs(person);
  if (t < 10) return;
  if (FromKneeling(n))
    ChangeAnim(person, kKneeling);
  else
    ChangeAnim(person, p.pSeat[n] > 0 ? kSeated : kIdle);
}

}  // namespace

void ShooterSeat(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const int v = p.pSeat[n];
  if (v <= 0) return;
  const bool motorcycle = SceneItemRow(v) && ItemTypeRow(v) == kMotorcycle;
  p.pLowerFrame[n] = motorcycle ? kMotorcycleLegs : kSeatedLegs;
  // Added to the offset and not assigned, so a second call in the same tick would lower the hips
  // twice. On a motorcycle at scale 120 the total is 5 + 20 = 25.
  p.pOffsetY[n] += 5;
  if (SceneItemRow(v)) p.pOverrideZ[n] = items.iGround[Row(v)] + 1;
  if (motorcycle && p.pScale[n] > 100) p.pOffsetY[n] += p.pScale[n] - 100;
}

// A heldType of 0 rules out the pay phone alone. The cap on draws keeps the loop finite even if
// chance keeps hitting excluded types, and 0 comes back when no type qualifies, which MakeProp
// takes as nothing to create.
int ConjuredPropType(int heldType) {
  const auto allowed = [heldType](int type) { return type != heldType && type != kPropPayPhone; };
  for (int draw = 0; draw < 100; ++draw) {
    const int type = Rnd(1, no_weaptypes);
    if (allowed(type)) return type;
  }
  for (int type = 1; type <= no_weaptypes; ++type)
    if (allowed(type)) return type;
  return 0;
}

namespace {

void MakeProp(int person) {
  auto& p = players;
  const std::size_t n = Row(person);
  const bool alchemy = p.pAnim[n] == kAnimAlchemy;
  Pose(n, alchemy ? kAlchemyPose : kManifestPose, 4);
  if (FromKneeling(n)) p.pLowerFrame[n] = kKneel;
  const int t = p.pAnimTim[n];
  if (t == 2) {
    ProduceSound(sounds.sTransformation, p.pX[n], p.pGround[n], 0.5);
    // Charged before the prop is known to be possible, so alchemy with an empty hand still costs
    // its 100.
    Spend(n, alchemy ? 100 : 1000);
    const int held = alchemy ? Held(n) : 0;
    const int type = ConjuredPropType(held > 0 ? PropType(held) : 0);
    // The new prop appears at the left hand when that limb has a clip, its screen position
    // converted by ZoomedX and ZoomedY; otherwise at the person's x and 100 above the y.
    const platform::Clip* hand = p.pLimb[n][kPropLeftHand];
    const double x = hand != nullptr ? ZoomedX(hand->x) : p.pX[n];
    const double y = hand != nullptr ? ZoomedY(hand->y) : p.pY[n] - 100;
    // Alchemy needs the prop it changes; without one there is nothing to turn.
    if (type > 0 && (!alchemy || held > 0))
      CreateWeapon(type, held, x, y, p.pGround[n] + 1, p.pDir[n]);
  }
  if (t >= 4) Return(person, -3);
}

}  // namespace

void ObjectUseStates(int person) {
  if (!ValidPersonRow(person, "ObjectUseStates") || person == 0) return;
  const int a = players.pAnim[Row(person)];
  if (a < kAnimSlingGuitar || a > kAnimManifest) return;
  TraceStep("ObjectUseStates", person);
  switch (a) {
    case kAnimSlingGuitar:
      SlingGuitar(person);
      break;
    case kAnimUnsling:
      Unsling(person);
      break;
    case kAnimCatchProp:
      CatchProp(person);
      break;
    case kAnimSpendMoney:
      SpendMoney(person);
      break;
    case kAnimSkateboard:
      Skateboard(person);
      break;
    case kAnimCoinMachine:
      CoinMachine(person);
      break;
    case kAnimStrain:
      Strain(person);
      break;
    case kAnimAttract:
      Attract(person);
      break;
    case kAnimReload:
      Reload(person);
      break;
    case kAnimAlchemy:
    case kAnimManifest:
      MakeProp(person);
      break;
    default:
      // Reached by the four bag states 134 to 137, since the other states in the range have a case
      // of their own. A new state number inside the range needs a case or a table row, or its
      // person would stay in it.
      for (const BagStep& s : kBagSteps)
        if (s.anim == a) BagState(person, s);
      break;
  }
}
