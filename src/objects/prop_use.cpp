/*
 * Applies one tick of a running gesture to the person who performs it. PropEffects gathers the
 * person, row, prop, type and tick into a Use, then picks helpers by pose and held type. The
 * helpers write straight into the shared players rows and draw random numbers for the rarer
 * results. Eating, drinking and smoking can remove the prop; what follows then works from the type
 * copied into the Use. These three end a gesture by lowering pTaunt, which later steps may test.
 */
#include "objects/prop_use.h"

#include <array>
#include <cstddef>

#include "bodies/condition.h"
#include "bodies/dressing.h"
#include "bodies/player.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/item_use.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "storylines/defeat.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"

namespace {

constexpr int kGuitar = 6, kDumbbell = 15, kBroom = 23, kTablet = 34, kMeat = 42, kSoda = 48,
              kPotion = 54;
constexpr int kWaveGesture = 1040, kDrinking = 979, kSmoking = 1023, kReading = 1055;
constexpr int kStanding = 0, kSeated = 4, kWalking = 10;
constexpr int kPower = 2, kSpeed = 4;
constexpr int kReadingPromo = 600;
constexpr int kWholeBody = 0;

bool In(int v, int low, int high) { return v >= low && v <= high; }

struct Gains {
  double health, balance, energy;
};

struct FoodRow {
  int type;
  Gains gains;
};

// What a tick of eating gives, by food.
constexpr Gains kHearty{25, 5, 25}, kFruit{25, 5, 10}, kSweet{10, 1, 25};
// Each type appears once, so a food gains one row's amounts per tick.
constexpr std::array<FoodRow, 17> kFoods = {{
    {41, kHearty},
    {42, kHearty},
    {46, kHearty},
    {66, kHearty},
    {69, kHearty},
    {74, kHearty},
    {43, kFruit},
    {44, kFruit},
    {45, kFruit},
    {67, kFruit},
    {68, kFruit},
    {70, kFruit},
    {71, kFruit},
    {72, kFruit},
    {73, kFruit},
    {75, kFruit},
    {47, kSweet},
}};

// Weight and awakening are tied to the drink being used up, not to each sip.
enum class Finish { kNothing, kWeight, kAwaken };

struct DrinkRow {
  int type;
  Gains gains;
  int spillStyle;
  double spillSize;  // times a random fraction
  Finish finish;     // what the last drop does
};

constexpr std::array<DrinkRow, 4> kDrinks = {{
    {kPropWater, {25, 10, 10}, 3, 0.5, Finish::kNothing},
    {kPropBeer, {-5, -1, 15}, 4, 0.5, Finish::kNothing},
    {kSoda, {10, 5, 15}, 4, 0.5, Finish::kWeight},
    {kPotion, {-10, 5, 40}, 9, 0.75, Finish::kAwaken},
}};

// The type is read once, before any helper runs, so it stays usable after RemoveWeapon.
struct Use {
  int person;
  std::size_t n;
  int prop, type, tick;
};

// Amounts may be negative and no limit is applied here: a tick of Beer takes 5 health and 1
// balance and adds 15 energy.
void Gain(std::size_t n, const Gains& g) {
  players.pHealth[n] += g.health;
  players.pHP[n] += g.balance;
  players.pFuel[n] += g.energy;
}

void SoundAtPerson(std::size_t n, const SoundName& sound, double volume) {
  ProduceSound(sound, players.pX[n], players.pY[n], volume);
}

// The mouthful and the swallow: the first on the fourth tick and now and then, the second from
// the eighth tick on.
void MouthSounds(const Use& u, const SoundName& mouthful) {
  // PropEffects lets nothing through before tick 4, so the first tick that gets here is sure to
  // sound.
  if (u.tick == 4 || Rnd(0, 15) == 0) SoundAtPerson(u.n, mouthful, 0.25 + RandomUnit() / 4);
  if (u.tick >= 8 && Rnd(0, 15) == 0) SoundAtPerson(u.n, sounds.sGulp, 0.25 + RandomUnit() / 4);
}

void EndGesture(std::size_t n) {
  // Values of 1 or less are left alone, so a second call changes nothing.
  if (players.pTaunt[n] > 1) players.pTaunt[n] = 1;
}

void WeightUp(std::size_t n, double change, int part) {
  // Takes a scene row but changes the character found through pChar, which is numbered separately.
  ChangeWeight(players.pChar[n], change, part);
}

void StartReadingPromo(int person) {
  // The matchPromo test keeps later ticks of the same gesture from starting another promo over a
  // running one.
  if (person != players.matchPlayer || promo.matchPromo != 0) return;
  TriggerPromo(0, person, kReadingPromo);
  // Written after TriggerPromo so that -1 stands whatever that call left here.
  promo.promoTim = -1;
}

void Eat(const Use& u) {
  auto& p = players;
  // A held prop that is not in the table gains nothing here but still goes through the rest of the
  // eating.
  for (const FoodRow& f : kFoods)
    if (f.type == u.type) Gain(u.n, f.gains);
  if (p.pHealth[u.n] >= 10000) Puke(u.person, 10);
  MouthSounds(u, sounds.sEat);
  const bool burning = PropFire(u.prop) > 0;
  if (burning) {
    if (Rnd(0, 10) == 0) SoundAtPerson(u.n, sounds.sIgnite, RandomUnit() / 2);
    Gain(u.n, {5, 1, 5});
  }
  // One draw does two jobs: 2, 4 or 6 means crumbs fall, and the same number is their spurt style.
  // Only on such a tick can the food run out, with a second chance if it burns.
  const int crumbs = Rnd(0, 10);
  bool usedUp = false;
  if (crumbs == 2 || crumbs == 4 || crumbs == 6) {
    SpurtFromLimb(u.person, 3, 0, crumbs, RandomUnit() / 2);
    usedUp = Rnd(0, 15) == 0 || (burning && Rnd(0, 10) == 0);
  }
  if (!usedUp) return;
  RemoveWeapon(u.prop);
  // Apple, Banana and Carrot, types 43 to 45, never cost speed.
  if (Rnd(0, 25) == 0 && !In(u.type, 43, 45)) ChangeStat(u.person, kSpeed, -1);
  if (u.type == kMeat && Rnd(0, 25) == 0) ChangeStat(u.person, kPower, 1);
  if (Rnd(0, 10) == 0) {
    PainSound(u.person, 0.5);
    // Eating stores a negative value and Drink a positive one, so the sign tells the two apart.
    p.pToiletTim[u.n] = -Rnd(100, 500);
  }
  EndGesture(u.n);
}

void Drink(const Use& u) {
  auto& p = players;
  MouthSounds(u, sounds.sSip);
  if (Rnd(0, 10) == 0) SoundAtPerson(u.n, WeaponSound(u.type), RandomUnit() / 4);
  bool usedUp = false;
  for (const DrinkRow& d : kDrinks) {
    if (d.type != u.type) continue;
    Gain(u.n, d.gains);
    // The chances are nested: the last drop is drawn only on a tick that already spilled, and the
    // finish only follows the last drop.
    if (Rnd(0, 3) != 0) continue;
    SpurtFromLimb(u.person, 3, 0, d.spillStyle, RandomUnit() * d.spillSize);
    if (Rnd(0, 15) != 0) continue;
    usedUp = true;
    RemoveWeapon(u.prop);
    if (d.finish == Finish::kWeight) WeightUp(u.n, Rnd(0, 1), kWholeBody);
    if (d.finish == Finish::kAwaken) ActivateSuperhuman(u.person);
  }
  if (u.type == kPropBeer) {
    // One draw is shared, so a tick brings at most one of these three results; sickness has its
    // own draw below.
    const int r = Rnd(0, 600);
    if (r == 0) {
      ChokeVoice(u.person, 0.5);
      p.pDizzy[u.n] = Rnd(50, 200);
    }
    if (r == 2) ChangeStat(u.person, kPower, -1);
    if (r == 3) {
      ChangeStat(u.person, kSpeed, -1);
      WeightUp(u.n, Rnd(0, 1), kWholeBody);
    }
    if (Rnd(0, 1000) == 0) Puke(u.person, 10);
  }
  if (u.type == kSoda) {
    p.pLimbOffsetA[u.n][8] -= 5;
    p.pLimbOffsetA[u.n][9] -= 20;
  }
  if (usedUp && Rnd(0, 10) == 0) {
    PainSound(u.person, 0.5);
    p.pToiletTim[u.n] = Rnd(100, 500);
  }
  if (p.pHealth[u.n] >= 10000) Puke(u.person, 10);
  // Dizziness ends the gesture whatever caused it, even with drink left.
  if (usedUp || p.pDizzy[u.n] > 0) EndGesture(u.n);
}

void Smoke(const Use& u) {
  auto& p = players;
  Gain(u.n, {-5, 0, 15});
  bool usedUp = false;
  if (Rnd(0, 2) == 0) {
    SpurtFromLimb(u.person, 3, 0, kStyleSmokeLight, RandomUnit() / 2);
    if (Rnd(0, 50) == 0) {
      usedUp = true;
      RemoveWeapon(u.prop);
    }
  }
  const int r = Rnd(0, 600);
  if (r == 2) ChangeStat(u.person, kSpeed, -1);
  if (r == 4) {
    ChokeVoice(u.person, 0.5);
    p.pDizzy[u.n] = Rnd(50, 200);
  }
  if (r == 5) ChangeStat(u.person, kPower, -1);
  if (Rnd(0, 1000) == 0) Puke(u.person, 10);
  if (usedUp || p.pDizzy[u.n] > 0) EndGesture(u.n);
}

void Read(const Use& u) {
  const int r = Rnd(0, 100);
  // Walking leaves only a draw of 0; otherwise 1 counts too. Lift widens its chance the same way
  // for standing or sitting.
  if (r == 0 || (r <= 1 && players.pAnim[u.n] != kWalking)) StartReadingPromo(u.person);
}

void Sweep(const Use& u) {
  auto& p = players;
  Gain(u.n, {-1, 0, -1});
  // The effort above is charged in any animation, but puddles go only while standing. With pX 200
  // and pDir 1 the spot is 260.
  if (p.pAnim[u.n] == kStanding)
    CleanPuddles(u.person, p.pX[u.n] + p.pDir[u.n] * 60, p.pGround[u.n]);
}

void Lift(const Use& u) {
  Gain(u.n, {-5, 0, 5});
  const int anim = players.pAnim[u.n];
  const int r = Rnd(0, 500);
  if (r == 0 || (r <= 1 && (anim == kStanding || anim == kSeated))) {
    ChangeStat(u.person, kPower, 1);
    WeightUp(u.n, 1, Rnd(1, 2));
  }
}

void Type(const Use& u) {
  auto& p = players;
  const int computer = FindComputer(u.person);
  if (computer > 0)
    BindToComputer(u.person, computer);
  else
    EndGesture(u.n);
  // Without a computer EndGesture has just brought pTaunt to 1 or less, so this test also silences
  // the keys.
  if (Rnd(0, 6) == 0 && p.pTaunt[u.n] >= 5)
    SoundAtPerson(u.n, SoundVariant(sounds.sTyping, Rnd(1, 3)), RndDec(0.1, 1));
  if (Rnd(0, 100) <= 1) StartReadingPromo(u.person);
}

}  // namespace

// The scene test must come before PlayerRow, whose result indexes the arrays. An empty hand gives
// type 0, which rules out the prop effects but leaves the wave and typing working.
void PropEffects(int person, int pose, int prop) {
  if (!PersonInScene(person)) return;
  const std::size_t n = PlayerRow(person);
  const Use u{person, n, prop, prop > 0 ? PropType(prop) : 0, players.pTauntTim[n]};
  if (u.tick < 4) return;
  const bool held = u.type > 0;
  if (pose == kWaveGesture) players.pFuel[n] += 1;
  if (u.type == kGuitar && (pose == 494 || pose == 495) && Rnd(0, 6) == 0)
    SoundAtPerson(n, SoundVariant(sounds.sGuitar, Rnd(1, 3)), 0.5 + RandomUnit() / 2);
  if (held && (pose == 1070 || pose == 1071)) Eat(u);
  if (held && pose == kDrinking) Drink(u);
  if (u.type == kPropCigarette && pose == kSmoking) Smoke(u);
  if ((held && pose == kReading) ||
      ((u.type == kTablet || u.type == kPropMobilePhone) && (pose == 1083 || pose == 1084)))
    Read(u);
  if (u.type == kBroom && (pose == 1059 || pose == 1060)) Sweep(u);
  if (u.type == kDumbbell && (pose == 1061 || pose == 1062)) Lift(u);
  if (In(pose, 1105, 1108)) Type(u);
}
