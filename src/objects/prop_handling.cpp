/*
 * Works out which prop a person can reach or wants, and moves props between the floor, a hand, a
 * bag and another person. A hold is recorded twice, in the prop's weapHolder and in the person's
 * pHolding or pBag, and a bag's content likewise in weapLuggage and weapBag, so both sides must
 * change together. NearestWeapon builds on WeaponRange to choose a prop, SnatchWeapon takes it
 * from wherever it is, and DropWeapon and LoseLuggage let it go. The viability tests answer 1 or 0
 * and change nothing.
 */
#include "objects/prop_handling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "animation/animation_frame.h"
#include "animation/state_predicates.h"
#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "combat/down_time.h"
#include "combat/impacts.h"
#include "conversations/phone_calls.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "storylines/relationships.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "world/arena.h"

namespace {

constexpr int kSteelChairGrip = 2;
constexpr int kSchoolYard = 7, kGym = 16;
constexpr int kReachLow = 44, kReachHigh = 47, kLetGo = 45, kThrow = 46, kStagger = 60;
constexpr int kFetchProp = 4;
constexpr int kStaggerForward = 101;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// The entries the tables hold: a count set without its tables (a test's) reads no further.
int EntryCount() {
  // One is taken off because row 0 is no prop; empty tables give -1, so loops from 1 don't run.
  return std::min(sceneObjects.no_weaps, static_cast<int>(weaps.weapType.size()) - 1);
}
bool Entry(int w) { return w >= 1 && w <= EntryCount(); }
bool Person(int q) { return q >= 1 && q <= players.no_plays && q < kPlayerRows; }

// The table's own size is checked as well as the count, since the columns can differ in length. A
// bad prop number reads as zero, which lets the getters below take 0 for no prop.
template <class T>
T At(const std::vector<T>& table, int row) {
  if (row < 1 || row > EntryCount() || Row(row) >= table.size()) return T{};
  return table[Row(row)];
}

int TypeRow(int type) { return WeaponTypeOf(type); }

// A type column's row; a column cut short reads as 0.
template <class T>
T Column(const std::vector<T>& column, int type) {
  const std::size_t r = Row(TypeRow(type));
  return r < column.size() ? column[r] : T{};
}

// The floor line a prop is reached at: that of the table it lies on, else its own.
double LineOf(int w) {
  const int table = weaps.weapStacked[Row(w)];
  if (SceneItemRow(table)) return items.iGround[Row(table)];
  return weaps.weapGround[Row(w)];
}

bool ConversationRuns() { return promo.matchPromo > 0; }

// A loose prop's own bag link is cut both ways.
void UnlinkBag(int bag, int content) {
  weaps.weapLuggage[Row(bag)] = 0;
  weaps.weapBag[Row(content)] = 0;
}

// Every person's hit-once flag for the prop.
void SetStings(int prop, int value) {
  for (int q = 1; q <= players.no_plays && q < kPlayerRows; ++q) SetWeapSting(q, prop, value);
}

// The wanted prop is stored as 100 plus its number, so prop 7 becomes 107. People whose pControl
// isn't 0 are left alone.
void WantBack(int person, int prop) {
  if (players.pControl[Row(person)] != 0) return;
  players.pAgenda[Row(person)] = kFetchProp;
  players.pPickUp[Row(person)] = 100 + prop;
}

// The robbed person feels the snatch: a blow's checks and a stagger or ground reaction.
void RobbedReaction(int taker, int victim) {
  auto& p = players;
  const std::size_t v = Row(victim);
  // A class of 0 or less means the victim can't be hit now, and the snatch then passes without any
  // reaction.
  const int hitClass = AttackViable(victim);
  if (hitClass <= 0) return;
  ImpactChecks(taker, victim);
  if (hitClass == 3 || hitClass == 4) {
    GroundReaction(victim);
  } else {
    ChangeAnim(victim, kStagger);
    p.pSell[v] = kStaggerForward;
    p.pSellTim[v] = 0;
    // The victim is pulled the way the taker faces: from x 200 with the taker facing left, the
    // target is 170.
    p.pStagger[v] = p.pX[v] + 30 * p.pDir[Row(taker)];
  }
  p.pHurtTim[v] = 3;
}

void TheftFeelings(int taker, int victim, int prop) {
  auto& p = players;
  const int takerChar = CharacterOfPerson(taker), victimChar = CharacterOfPerson(victim);
  // The promo's subject is the prop's stock number plus 1000, so stock item 12 is passed as 1012.
  const int about = 1000 + weaps.weapStockID[Row(prop)];
  if (taker == p.matchPlayer) {
    const int tie = GetRelationship(takerChar, victimChar, p.pCostume[Row(victim)]);
    RiskPromo(victimChar, tie < 0 ? 113 : 103, about, 2);
  }
  if (victim == p.matchPlayer)
    RiskPromo(takerChar, 145, about, p.pAnger[Row(taker)] == victim ? 2 : 1);
  // This is read after the RiskPromo calls, so a promo 103 waiting by then, with either sign,
  // holds back the plain loss of goodwill below.
  const bool pending103 =
      std::abs(ToWhole(roster.charPromo[Row(std::clamp(victimChar, 0, no_chars))])) == 103;
  if (!ConversationRuns() && !pending103 && Rnd(0, 2) == 0)
    ChangeRelationship(victimChar, takerChar, -1);
}

}  // namespace

int PropType(int prop) { return TypeRow(At(weaps.weapType, prop)); }
int PropWear(int prop) { return At(weaps.weapWear, prop); }
double PropX(int prop) { return At(weaps.weapX, prop); }
double PropY(int prop) { return At(weaps.weapY, prop); }
double PropGround(int prop) { return At(weaps.weapGround, prop); }
int PropHolder(int prop) { return At(weaps.weapHolder, prop); }
int PropStockID(int prop) { return At(weaps.weapStockID, prop); }
int PropFire(int prop) { return At(weaps.weapFire, prop); }
int PhoneRinging(int prop) { return At(weaps.weapRinging, prop) > 0 ? 1 : 0; }
int WeapLuggage(int bag) { return At(weaps.weapLuggage, bag); }
// This writes the prop's side of the hold and leaves pHolding and pBag as they are, so the caller
// has to keep the person's side in step.
void SetPropHolder(int prop, int person) {
  if (Entry(prop)) weaps.weapHolder[Row(prop)] = person;
}

int WeaponHold(int type) { return Column(weapTypes.weapHold, type); }
int WeaponGun(int type) { return Column(weapTypes.weapGun, type); }
int WeaponLiftLimit(int type) { return Column(weapTypes.weapLiftLimit, type); }
int WeaponTaunt(int type) { return Column(weapTypes.weapTaunt, type); }
SoundName WeaponSound(int type) { return Column(weapTypes.weapSound, type); }

int WeaponRange(int person, int prop, double checkX, double checkY, int offset) {
  if (!Person(person) || !Entry(prop)) return 0;
  const auto& w = weaps;
  const std::size_t e = Row(prop), n = Row(person);
  if (w.weapY[e] < 0) return 0;
  // A prop inside a bag can be reached by the person who carries that bag and by nobody else.
  if (w.weapBag[e] != 0 && w.weapBag[e] != players.pBag[n]) return 0;
  const int platform = players.pPlatform[n];
  // A platform above 100 means standing on scene item platform - 100: at 103, just the props
  // stacked on item 3 are in reach, wherever the check point is.
  if (platform > 100) return w.weapStacked[e] == platform - 100 ? 1 : 0;
  const int type = PropType(prop);
  double across = std::max(30.0, Column(weapTypes.weapWidth, type) + 5.0 * offset);
  // Held props, and stacked ones reached for from the floor, get at least 100 to either side,
  // because the person can't stand right on them.
  if (w.weapHolder[e] != 0 || (w.weapStacked[e] != 0 && platform == 0))
    across = std::max(across, 100.0);
  const double deep = Column(weapTypes.weapDepth, type) + offset;
  const double line = w.weapStacked[e] > 0 && platform == 0 && SceneItemRow(w.weapStacked[e])
                          ? LineOf(prop)
                          : w.weapGround[e];
  const bool inX = std::abs(checkX - w.weapX[e]) < across;
  // The band is deeper behind the line than in front: with depth 15, offset 5 and a line at 400, y
  // must lie between 380 and 415.
  const bool inY = checkY > line - deep && checkY < line + 10 + offset;
  return inX && inY ? 1 : 0;
}

int NearestWeapon(int person, double checkX, double checkY, int offset) {
  // A full hand finds nothing, so a caller has to empty it before another prop can be picked.
  if (!Person(person) || players.pHolding[Row(person)] > 0) return 0;
  const auto& w = weaps;
  const int bag = players.pBag[Row(person)];
  const int content = Entry(bag) ? w.weapLuggage[Row(bag)] : 0;
  int best = 0;
  double bestDistance = 999999;
  for (int e = 1; e <= EntryCount(); ++e) {
    if (WeaponRange(person, e, checkX, checkY, offset) == 0) continue;
    const std::size_t i = Row(e);
    const double line = LineOf(e);
    double d = std::abs(w.weapX[i] - checkX) + std::abs(line - checkY);
    // Props that are held or off the ground count as 100 further away, so a loose one on the floor
    // is preferred.
    if (w.weapHolder[i] != 0 || (w.weapStacked[i] >= 0 && w.weapY[i] <= w.weapGround[i] - 1))
      d += 100;
    if (Entry(bag)) {
      const bool heldElsewhere =
          best > 0 && w.weapHolder[Row(best)] != 0 && best != bag && best != content;
      // The person's own luggage is always close by, so fixed distances stand in for the measured
      // one: 150 for the content and 1000 for the bag. They double once the best so far is in
      // someone else's hold, which favours snatching that.
      if (e == content && content > 0) d = heldElsewhere ? 300 : 150;
      if (e == bag) d = heldElsewhere ? 2000 : 1000;
    }
    if (PhoneRinging(e) != 0) d /= 2;
    // Comparing with the whole part lets the earlier entry win near ties: after a best of 40.7, a
    // prop at 40.3 doesn't replace it.
    if (d < std::trunc(bestDistance)) {
      best = e;
      bestDistance = d;
    }
  }
  return best;
}

int AttractWeapon(int person) {
  if (!Person(person)) return 0;
  const auto& w = weaps;
  const std::size_t n = Row(person);
  const int signature =
      ToWhole(roster.charProp[Row(std::clamp(CharacterOfPerson(person), 0, no_chars))]);
  int best = 0;
  double bestDistance = 999999;
  for (int e = 1; e <= EntryCount(); ++e) {
    const std::size_t i = Row(e);
    // There is no range test here: loose props anywhere in the scene compete, while held, bagged
    // or raised-out ones with y at or below 0 are left out.
    if (w.weapHolder[i] != 0 || w.weapBag[i] != 0 || w.weapY[i] <= 0) continue;
    double d =
        std::abs(w.weapX[i] - players.pX[n]) + std::abs(w.weapGround[i] - players.pGround[n]);
    // The factors weigh wishes against distance: a signature prop 600 away scores 6 and beats a
    // plain one 50 away, and even behind the person it scores just 12.
    if (signature > 0 && PropType(e) == signature) d /= 100;
    if (PhoneRinging(e) != 0) d /= 10;
    if (!Facing(person, w.weapX[i])) d *= 2;
    if (d < std::trunc(bestDistance)) {
      best = e;
      bestDistance = d;
    }
  }
  platform::Log("Nearest weapon to attract = " + Column(weapTypes.weapName, PropType(best)));
  return best;
}

void DropWeapon(int person, int risk) {
  if (!Person(person)) return;
  auto& p = players;
  auto& w = weaps;
  const std::size_t n = Row(person);
  const int r = ToWhole(RandomUnit() * 1000);
  const int held = p.pHolding[n];
  // Risk counts in thousandths, so 100 is about one chance in ten and 1000 always lets go. The
  // doubling for this grip also carries over to the bag checks below.
  if (Entry(held) && WeaponHold(PropType(held)) == kSteelChairGrip) risk *= 2;
  if (held > 0 && r <= risk && !Entry(held)) {
    p.pHolding[n] = 0;  // a hand that names no prop of the scene lets go of nothing
  } else if (held > 0 && r <= risk) {
    const std::size_t e = Row(held);
    p.pHolding[n] = 0;
    w.weapHolder[e] = 0;
    w.weapWear[e] = 0;
    w.weapGravity[e] = 0;
    // The prop slips backwards, against the way the person faces.
    w.weapFlight[e] = ToWhole(RandomUnit() * 5) * -p.pDir[n];
    w.weapTargetAngle[e] = 0;
    if (e < w.weapAnim.size()) w.weapAnim[e] = 0;  // a dropped prop stops wobbling
    if (e < w.weapAnimTim.size()) w.weapAnimTim[e] = 0;
    SetStings(held, 0);
    // Someone who lets go or throws on purpose doesn't go after the prop again.
    if (p.pAnim[n] != kLetGo && p.pAnim[n] != kThrow) WantBack(person, held);
  }
  const int bag = p.pBag[n];
  // Risks above 100 spare the bag; at lower ones the bag itself may be lost, or failing that its
  // content.
  if (risk > 100 || !Entry(bag)) return;
  if (Rnd(0, 3000) <= risk) {
    w.weapHolder[Row(bag)] = 0;
    p.pBag[n] = 0;
  } else if (Rnd(0, 2000) <= risk) {
    LoseLuggage(bag);
  }
}

void LoseLuggage(int bag) {
  if (!Entry(bag)) return;
  auto& w = weaps;
  const int content = w.weapLuggage[Row(bag)];
  // A link to something that is no prop is just cleared, as there is nothing to put into the
  // scene.
  if (!Entry(content)) {
    w.weapLuggage[Row(bag)] = 0;
    return;
  }
  const std::size_t b = Row(bag), c = Row(content);
  UnlinkBag(bag, content);
  if (w.weapSprite[c] != nullptr) w.weapSprite[c]->visible = true;
  w.weapX[c] = w.weapX[b];
  w.weapY[c] = w.weapY[b];
  w.weapGround[c] = w.weapGround[b];
  // Negative gravity moves the content upwards, so it pops out of the bag and drifts to one side.
  w.weapGravity[c] = -Rnd(10, 20);
  w.weapFlight[c] = RndDec(-5, 5);
}

void SnatchWeapon(int taker, int fromPerson, int prop) {
  if (!Person(taker) || !Entry(prop)) return;
  auto& p = players;
  auto& w = weaps;
  const std::size_t t = Row(taker);
  const int anim = p.pAnim[t];
  const int inside = w.weapLuggage[Row(prop)];
  // A reach for a bag may come up with its content instead. The swap has to happen before the row
  // is taken below, so that all later steps act on the prop really taken.
  if ((anim == kReachLow || anim == kReachHigh) && Entry(inside) &&
      Rnd(0, fromPerson > 0 ? 2 : 4) == 0)
    prop = inside;
  const std::size_t e = Row(prop);
  ProduceSound(WeaponSound(PropType(prop)), p.pX[t], p.pY[t], 0.25);
  if (Entry(w.weapBag[e])) LoseLuggage(w.weapBag[e]);
  w.weapBag[e] = 0;
  // The former holder is read from the prop, not from fromPerson, and is released before the taker
  // is written in; otherwise two people would point at one prop.
  const int holder = w.weapHolder[e];
  if (Person(holder)) {
    if (p.pBag[Row(holder)] == prop)
      p.pBag[Row(holder)] = 0;
    else if (p.pHolding[Row(holder)] == prop)
      p.pHolding[Row(holder)] = 0;
  }
  // An earlier prop in this hand isn't released here, so the hand must be empty by now.
  p.pHolding[t] = prop;
  w.weapHolder[e] = taker;
  w.weapWear[e] = 0;
  platform::Log("P" + std::to_string(taker) + " takes up prop " + std::to_string(prop));
  if (w.weapStacked[e] > 0) w.weapStacked[e] = 0;
  if (PhoneRinging(prop) != 0) AnswerPhone(taker, prop);
  p.pPickUp[t] = 0;
  // Without another person to take from, this was a plain pick-up and nobody reacts.
  if (!Person(fromPerson) || fromPerson == taker) return;
  RobbedReaction(taker, fromPerson);
  WantBack(fromPerson, prop);
  TheftFeelings(taker, fromPerson, prop);
}

int GiveViable(int giver, int receiver, int rangeX) {
  if (!Person(giver) || !Person(receiver) || giver == receiver) return 0;
  const auto& p = players;
  const std::size_t g = Row(giver), r = Row(receiver);
  if (p.pHolding[g] <= 0) return 0;
  // The giver may be in the letting-go animation, since the hand-over itself plays it and would
  // otherwise fail its own test.
  if (TauntViable(giver) == 0 && p.pAnim[g] != kLetGo) return 0;
  if (TauntViable(receiver) == 0) return 0;
  const bool talk = ConversationRuns();
  if (!(std::abs(p.pX[g] - p.pX[r]) < rangeX)) return 0;
  // A running conversation widens the allowed gap in depth from 10 to 25 and drops the need to
  // face each other, as speakers stand where the scene puts them.
  if (std::abs(p.pY[g] - p.pY[r]) > (talk ? 25 : 10)) return 0;
  if (!talk && !(Facing(giver, p.pX[r]) && Facing(receiver, p.pX[g]))) return 0;
  if (GetRelationship(CharacterOfPerson(giver), CharacterOfPerson(receiver), p.pCostume[r]) < 0)
    return 0;
  // During a conversation, someone taking part can't hand a prop to a bystander.
  if (talk && FindActor(giver) > 0 && FindActor(receiver) == 0) return 0;
  return 1;
}

int BasketViable(int person) {
  if (!Person(person)) return 0;
  if (gam.gamLocation != kSchoolYard && gam.gamLocation != kGym) return 0;
  const auto& p = players;
  const std::size_t n = Row(person);
  if (!(p.pGround[n] < arena.arenaHorizon + 75)) return 0;
  const double hoop = arena.basketX;
  if (std::abs(p.pX[n] - hoop) > 300) return 0;
  // Standing exactly under the hoop counts as facing it, whichever way the person looks.
  const bool faces =
      (p.pX[n] < hoop && p.pDir[n] > 0) || (p.pX[n] > hoop && p.pDir[n] < 0) || p.pX[n] == hoop;
  return faces ? 1 : 0;
}
