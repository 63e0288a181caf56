/*
 * Runs the promo in progress, one step for each call of RunPromoScript. That call finds the script
 * by promo.matchPromo, refreshes the two answers and hands over to Talk, Question or Outcome
 * according to promo.negStage. Each stage reads the page promoPage and the clock promoTim, which
 * other code moves on, fills the two lines on show and applies consequences. promoReact is the
 * latch that keeps a once-only consequence from running again on later ticks. Consequences write
 * to the roster, indexed by character number, and to players, indexed by scene person, so a role
 * may have a character but no body in the scene.
 */
#include "conversations/promo_scripts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_frame.h"
#include "bodies/condition.h"
#include "bodies/dressing.h"
#include "bodies/health_meter.h"
#include "bodies/player.h"
#include "bodies/transformation.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "characters/roster_queries.h"
#include "control/alerts.h"
#include "control/gamepads.h"
#include "conversations/phone_calls.h"
#include "conversations/portraits.h"
#include "conversations/promo_scripts_boss.h"
#include "conversations/promo_scripts_identity.h"
#include "conversations/promo_scripts_law.h"
#include "conversations/promo_scripts_lessons.h"
#include "conversations/promo_scripts_love.h"
#include "conversations/promo_scripts_missions.h"
#include "conversations/promo_scripts_peers.h"
#include "conversations/promo_scripts_phone.h"
#include "conversations/promo_scripts_powers.h"
#include "conversations/time_machine_promos.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "platform/log.h"
#include "storylines/relationships.h"
#include "storylines/tutorials.h"
#include "storylines/war_promos.h"
#include "ui/formatting.h"
#include "ui/labels.h"
#include "ui/names.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/districts.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

constexpr int kMidPage = 50;  // a talk page's consequence runs once its clock reaches this
constexpr int kPutDown = 45;  // the state in which a person hands its held prop on
constexpr int kPickUpState = 44;
constexpr int kStand = 0, kWalk = 10, kSeated = 4, kGetOff = 5, kRiding = 6, kSeatAsleep = 7,
              kAsleep = 104, kGetUp = 105;                 // AnimIds the acts read and set
constexpr int kFetchItemAgenda = 3, kFetchPropAgenda = 4;  // AgendaCode
constexpr int kEatPose = -41, kDrinkPose = 979;            // a prop type's use gesture

constexpr int kFollowAgenda = 1;  // AgendaCode: a pursuer walks after its focus

// The names a line may fill in, as promo_scripts.h tells them.
constexpr std::array<std::string_view, 35> kFillKeys = {"{1}",
                                                        "{2}",
                                                        "{3}",
                                                        "{moment}",
                                                        "{prop}",
                                                        "{props}",
                                                        "{a prop}",
                                                        "{verb}",
                                                        "{place}",
                                                        "{mapname}",
                                                        "{he}",
                                                        "{He}",
                                                        "{him}",
                                                        "{civilian}",
                                                        "{super}",
                                                        "{1 civilian}",
                                                        "{1 super}",
                                                        "{his}",
                                                        "{guy}",
                                                        "{man}",
                                                        "{boyfriend}",
                                                        "{Boyfriend}",
                                                        "{man1}",
                                                        "{him1}",
                                                        "{Boyfriend1}",
                                                        "{super3}",
                                                        "{legacy}",
                                                        "{power}",
                                                        "{flight}",
                                                        "{rulers}",
                                                        "{3place}",
                                                        "{a tip prop}",
                                                        "{tip prop place}",
                                                        "{a tip item}",
                                                        "{tip item place}"};

// One family of scripts, chosen by the id's range; later content joins a family's tables. A
// family whose promos choose their words as they run has a runner of its own, which says
// whether it knew the id.
struct PromoFamily {
  // Goes to the log as "PeerPromos has no script" when an id in the range has neither a row nor a
  // willing runner.
  const char* name;
  // Both bounds are inclusive, and an id is tested against them before the tables are searched.
  int first, last;
  // Searched from first to last, so the earlier table wins when two hold the same id; slots left
  // out in Families are empty spans and match nothing.
  std::array<std::span<const PromoScript>, 3> tables;
  // Asked only after no table has yielded the id, so a row in a table takes the place of the
  // runner for that promo.
  bool (*runner)() = nullptr;
};

// Built on the first call, so the table functions are not run during static initialisation. The
// ranges do not overlap and leave gaps: 650 belongs to TutorialPromos, while 700 to 999 belong to
// no family.
const std::array<PromoFamily, 7>& Families() {
  static const std::array<PromoFamily, 7> families = {{
      {"PeerPromos", 100, 199, {TimeMachinePromoScripts(), PeerPromoScripts(), LovePromoScripts()}},
      {"CivilianPromos",
       200,
       299,
       {IdentityPromoScripts(), BossPromoScripts(), PowerPromoScripts()}},
      {"StaffPromos", 300, 399, {LawPromoScripts()}},
      {"PhonePromos", 400, 499, {PhonePromoScripts()}},
      {"MissionPromos", 500, 599, {}, MissionPromos},
      {"TutorialPromos", 600, 699, {LessonPromoScripts()}, TutorialPromos},
      {"WarPromos", 1000, 1999, {}, WarPromos},
  }};
  return families;
}

// Holds spans, not rows: whoever adds a table keeps ownership, and its rows must stay alive and in
// place until the list is cleared. Being local to the function, the list exists as soon as anyone
// asks for it.
std::vector<std::span<const PromoScript>>& Added() {
  static std::vector<std::span<const PromoScript>> added;
  return added;
}

// The result points into the table itself, so it is valid only as long as the table's rows are.
const PromoScript* Search(std::span<const PromoScript> table, int id) {
  for (const PromoScript& s : table)
    if (s.id == id) return &s;
  return nullptr;
}

// The cast turns a negative number into a huge index, so a value that may be negative has to be
// checked before it comes here.
std::size_t Row(int n) { return static_cast<std::size_t>(n); }

std::string Tag() { return "Promo " + std::to_string(promo.matchPromo); }

// A matchPromo of 0 means that no promo runs. The log line has to come first, because Tag reads
// the number that is cleared here.
void End(const char* how) {
  platform::Log(Tag() + " ended" + how);
  promo.matchPromo = 0;
}

// Scene persons count from 1 up to players.no_plays; 0 stands for nobody.
bool InScene(int person) { return person >= 1 && person <= players.no_plays; }

// Gives the character even when he has no body in the scene, and 0 for a role outside 1 to 3, so a
// consequence with an unused role falls through the checks on 0.
int RoleChar(int role) { return role >= 1 && role <= 3 ? promo.promoChar[Row(role)] : 0; }
// An actor number outside the scene reads as 0, so a caller who is only a voice has a RoleChar but
// no RolePerson. Results above 0 can index players directly.
int RolePerson(int role) {
  const int p = role >= 1 && role <= 3 ? promo.promoActor[Row(role)] : 0;
  return InScene(p) ? p : 0;
}

// The speaker's argument: a character, 1000 plus a prop or item stock slot, or a location.
int Argument() {
  // The argument lives on the speaker's roster entry and is read anew on each call, so a promo
  // without a speaker has argument 0.
  const int s = promo.promoChar[kSpeaker];
  return s >= 1 && s <= no_chars ? ToWhole(roster.charPromoVariable[Row(s)]) : 0;
}
// The stock slot the argument names, 0 when it names none.
int ArgumentSlot() { return std::max(0, Argument() - 1000); }

// The prop type of the argument's stock slot, 0 when it names no prop.
int ArgumentPropType() {
  // An argument of 1012 names slot 12; an argument of 7, a character, gives 7 - 1000 = -993, which
  // ArgumentSlot raises to 0 and the next check rejects.
  const int w = ArgumentSlot();
  // The slot must lie within the stock count and within the vector, since the two are kept
  // separately; only then may it be used as an index.
  if (w < 1 || w > weaponStock.weapStock || Row(w) >= weaponStock.stock_weapType.size()) return 0;
  const int type = ToWhole(weaponStock.stock_weapType[Row(w)]);
  return type >= 1 && type <= no_weaptypes ? type : 0;
}

// The stock slot a call drew as its subject, as a type name with its article and a place.
std::string TipName(const std::vector<double>& types, int count,
                    const std::vector<std::string>& names) {
  // Here promoVariable is a bare stock slot, without the 1000 that marks a slot in the speaker's
  // argument.
  const int slot = promo.promoVariable;
  const int type =
      slot >= 1 && slot <= count && Row(slot) < types.size() ? ToWhole(types[Row(slot)]) : 0;
  return DescribeA(type >= 1 && Row(type) < names.size() ? Lower(names[Row(type)]) : "thing");
}
std::string TipPlace(const std::vector<double>& places, int count) {
  const int slot = promo.promoVariable;
  const int where =
      slot >= 1 && slot <= count && Row(slot) < places.size() ? ToWhole(places[Row(slot)]) : 0;
  // An empty slot, a slot out of range and a place of 0 all leave the text empty.
  return where > 0 ? DescribeLocation(where) : "";
}

std::string PropName() {
  const int type = ArgumentPropType();
  return type > 0 ? Lower(weapTypes.weapName[Row(type)]) : "thing";
}

// Works only downward: a relationship already at or below kGrudge is left alone, so a worse one is
// not overwritten. The feeling is measured toward the identity b has on in the roster.
void Hate(int a, int b) {
  const int ca = RoleChar(a), cb = RoleChar(b);
  if (ca <= 0 || cb <= 0) return;
  if (GetRelationship(ca, cb, ToWhole(roster.charCostume[Row(cb)])) > kGrudge)
    ChangeRelationship(ca, cb, kGrudge);
}

// A computer speaker sets off for a scene prop (100 + its number) or item.
void Fetch(int agenda, int code) {
  // Only a computer person (pControl 0) takes the order; a user keeps control of his own moves,
  // and a speaker outside the scene is skipped.
  const int s = RolePerson(kSpeaker);
  if (s == 0 || players.pControl[Row(s)] != 0) return;
  // A full hand cancels the errand for a prop; the next line does the same for an item already
  // carried.
  if (agenda == kFetchPropAgenda && players.pHolding[Row(s)] != 0) return;
  if (agenda == kFetchItemAgenda && players.pCarrying[Row(s)] != 0) return;
  players.pAgenda[Row(s)] = agenda;
  // Scene prop 7 arrives here as 107 and scene item 7 as plain 7; the agenda set above says which
  // kind is meant.
  players.pPickUp[Row(s)] = code;
}

// The addressee's prop leaves his hand: put down standing or walking, else let fall.
void HandOver(int person) {
  // Person 0 is how the caller says that the addressee is not in the scene.
  if (person == 0 || players.pHolding[Row(person)] <= 0) return;
  const int anim = players.pAnim[Row(person)];
  // Putting down is an action of its own, so it is started only from standing or walking; someone
  // seated or asleep drops the prop and stays in his state.
  if (anim == kStand || anim == kWalk) {
    ChangeAnim(person, kPutDown);
  } else {
    DropWeapon(person, 1000);
  }
}

// The tie between person and item is stored on both sides, as pCarrying and iCarrier, and both
// have to be cleared together or one would still point at the other.
void LetGoItem(int person) {
  if (person == 0) return;
  const int carried = players.pCarrying[Row(person)];
  if (carried <= 0) return;
  ChangeAnim(person, kStand);
  // The item's side is cleared only when the number fits the list; the person's side is cleared in
  // either case.
  if (Row(carried) < items.iCarrier.size()) items.iCarrier[Row(carried)] = 0;
  players.pCarrying[Row(person)] = 0;
}

// The running lesson's count rises.
void CountLesson(int id) {
  // Promo 603 raises gamTutorial[3]; promo 600 gives 0 and counts for no lesson, and numbers above
  // no_tutorials are ignored.
  const int n = id - 600;
  if (n < 1 || n > no_tutorials) return;
  gam.gamTutorial[Row(n)] += 1;
}

// A computer person standing or walking shows the pick-up or drop action where it stands and
// lets go of no intent, so nothing new comes into its hands.
void Demonstrate(int person, int state) {
  if (person == 0 || players.pControl[Row(person)] != 0) return;
  const int anim = players.pAnim[Row(person)];
  if (anim != kStand && anim != kWalk) return;
  if (state == kPickUpState) players.pStagger[Row(person)] = players.pX[Row(person)];
  // A leftover pick-up target would otherwise be what the shown action reaches for.
  players.pPickUp[Row(person)] = 0;
  ChangeAnim(person, state);
}

// The bits of `from` say which states may be broken off, and a person in another state is left as
// he is. The animation is read once, so each test judges the state before the call.
void GetUpFrom(int person, int from) {
  if (person == 0) return;
  const int anim = players.pAnim[Row(person)];
  if ((from & kLeaveBed) != 0 && anim == kAsleep) ChangeAnim(person, kGetUp);
  // kLeaveSeat covers sitting, riding and sleeping on a seat; kLeaveSeatAsleep below covers the
  // sleeper alone, so a script can rouse him without moving someone who sits awake.
  if ((from & kLeaveSeat) != 0 && (anim == kSeated || anim == kRiding || anim == kSeatAsleep))
    ChangeAnim(person, kGetOff);
  if ((from & kLeaveSeatAsleep) != 0 && anim == kSeatAsleep) ChangeAnim(person, kGetOff);
}

// Role b wears role a's clothes in the identity each wears.
void CopyClothes(int a, int b) {
  // Needs characters for both roles but no bodies: the roster is changed even when neither is in
  // the scene.
  const int ca = RoleChar(a), cb = RoleChar(b);
  if (ca <= 0 || cb <= 0) return;
  const int pa = RolePerson(a), pb = RolePerson(b);
  // A person in the scene may wear another identity than the roster records, so what he has on
  // there comes first and the roster is the fallback.
  const int za = pa > 0 ? players.pCostume[Row(pa)] : ToWhole(roster.charCostume[Row(ca)]);
  const int zb = pb > 0 ? players.pCostume[Row(pb)] : ToWhole(roster.charCostume[Row(cb)]);
  CopyCostume(ca, za, cb, zb, 0);
  ConsistentSkin(cb, zb);
  // Runs last, because the person in the scene can only take on the new look once the character's
  // record holds it.
  if (pb > 0) UpdateCostume(pb, cb, zb, 1);
}

// The roster tables hold doubles, hence the conversion. An uncast role and a stored 0 both give 0,
// so a caller who must tell them apart checks RoleChar as well.
int RoleWhole(const std::vector<double>& table, int role) {
  const int c = RoleChar(role);
  return c > 0 && Row(c) < table.size() ? ToWhole(table[Row(c)]) : 0;
}

// The role's character is in civilian clothes and has powers: he could change at any moment.
bool CouldChange(int role) {
  // Looks at the costume in the roster, not the one on the scene person, and counts any non-zero
  // charTransform as powers, including -1, the permanent form.
  return RoleChar(role) > 0 && RoleWhole(roster.charCostume, role) == 1 &&
         RoleWhole(roster.charTransform, role) != 0;
}

// With kSideAtStart the side comes from promoTeam, otherwise from the roster as it is now. The
// difference matters when two roles swap: hero (1) joins villain (2), and the villain's turn must
// still find 1 in promoTeam, since the roster already says 2 for both.
void JoinSide(int a, int b, int how) {
  if (RoleChar(a) <= 0 || RoleChar(b) <= 0) return;
  // Compares the promo's own record of the teams, so an earlier change of side in the same script
  // does not alter this test.
  if ((how & kSideIfApart) != 0 && promo.promoTeam[Row(a)] == promo.promoTeam[Row(b)]) return;
  JoinTeam(RoleChar(a),
           (how & kSideAtStart) != 0 ? promo.promoTeam[Row(b)] : RoleWhole(roster.charTeam, b));
}

// A floor, not a refill: with least at 2500, fuel of 1000 rises to 2500 and fuel of 4000 stays.
void RaiseFuel(int person, double least) {
  if (person > 0) players.pFuel[Row(person)] = std::max(players.pFuel[Row(person)], least);
}

// Lost powers come back, as Gradual when there are none, and the change into costume starts.
void RestorePowers(int role) {
  const int c = RoleChar(role), p = RolePerson(role);
  if (c <= 0) return;
  // Only a missing kind of powers is replaced, so a character who still has one keeps it.
  if (ToWhole(roster.charTransform[Row(c)]) == 0) roster.charTransform[Row(c)] = 1;
  // A character outside the scene gets his powers back in the roster; fuel, sound and the change
  // itself need a body.
  if (p == 0) return;
  RaiseFuel(p, 2500);
  PlayTransformSound(p);
  players.pTransform[Row(p)] = GetTransformCode(c);
}

// A handed-on name drops the prefix of an earlier handover, so that prefixes never pile up.
std::string LegacyName(const std::string& name) {
  // Takes off one prefix at most: "Old Falcon" becomes "Falcon", so the next handover makes "Old
  // Falcon" again and not "Old Old Falcon". The trailing space keeps a name like "Oldman" whole.
  for (std::string_view prefix : {"Old ", "New "})
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  return name;
}

// The giver's super identity and powers pass to the heir, who puts the costume on at once; the
// giver keeps his costume but not his powers, and his super name becomes the old one.
void HandOverIdentity(int giverRole, int heirRole) {
  const int giver = RoleChar(giverRole), heir = RoleChar(heirRole);
  // With giver and heir the same, the steps below would strip the powers just passed on and rename
  // him twice.
  if (giver <= 0 || heir <= 0 || giver == heir) return;
  const int gp = RolePerson(giverRole), hp = RolePerson(heirRole);
  const std::size_t g = Row(giver), h = Row(heir);
  if (hp > 0)
    ProduceSound(sounds.sTransformation, players.pX[Row(hp)], players.pGround[Row(hp)], 1);
  if (hp > 0) players.pCostume[Row(hp)] = 2;
  roster.charCostume[h] = 2;
  // Both sides use identity 2, the super one, so the civilian looks of giver and heir are
  // untouched.
  CopyCostume(giver, 2, heir, 2, 0);
  ConsistentSkin(heir, 2);
  if (hp > 0) UpdateCostume(hp, heir, 2, 1);
  CopyMoves(giver, heir);
  // The heir must take the kind of powers before the giver's is set to 0 below; in the other order
  // he would inherit none.
  roster.charTransform[h] = roster.charTransform[g];
  RaiseFuel(hp, 5000);
  roster.charTransform[g] = 0;
  if (gp > 0) players.pFuel[Row(gp)] = 0;
  roster.charTrigger[h] = roster.charTrigger[g];
  roster.charFlight[h] = roster.charFlight[g];
  roster.charProp[h] = roster.charProp[g];
  // Read before either name is overwritten. The bare name is also kept in promoLegacy, so that
  // "{legacy}" gives the same text on the pages after the handover: "Falcon" leaves "Old Falcon"
  // with the giver and "New Falcon", fitted to the heir's gender, with the heir.
  const std::string legacy = LegacyName(roster.charName[g][2]);
  promo.promoLegacy = legacy;
  roster.charName[g][2] = "Old " + legacy;
  roster.charName[h][2] = "New " + ConformNameToGender(legacy, roster.charGender[h]);
}

// A serum sets the kind of powers; the permanent form and the cure start the change they need.
void Serum(int role, int kind) {
  // The roster gets the new kind even when the person is not in the scene; sound and change of
  // costume need a body.
  const int c = RoleChar(role), p = RolePerson(role);
  if (c <= 0) return;
  if (p > 0) PlayTransformSound(p);
  roster.charTransform[Row(c)] = kind;
  if (p == 0) return;
  const int worn = players.pCostume[Row(p)];
  // Kind -1 on someone in civilian clothes (1) starts the change into costume, and kind 0 on
  // someone in costume (2) starts the change back. In the other pairings he already wears what the
  // kind calls for, and nothing starts.
  if (kind == -1 && worn == 1) players.pTransform[Row(p)] = 1;
  if (kind == 0 && worn == 2) players.pTransform[Row(p)] = -1;
}

// A consequence; those of every tick are not logged.
void Consequence(const PromoConsequence& c, bool logged = true) {
  // These two are raw actor numbers that may be 0 or outside the scene, so the cases that index
  // players with them ask InScene first. pa and pb have been checked already and are 0 when nobody
  // is there.
  const int addressee = promo.promoActor[kAddressee], speaker = promo.promoActor[kSpeaker];
  const int pa = RolePerson(c.a), pb = RolePerson(c.b);
  switch (c.kind) {
    case PromoEffect::kNone:
      // Returns instead of breaking, so that a page without an effect leaves no line in the log.
      return;
    case PromoEffect::kRelationship:
      ChangeRelationship(promo.promoChar[kAddressee], promo.promoChar[kSpeaker], c.value);
      break;
    case PromoEffect::kStat:
      ChangeStat(addressee, c.value, c.detail);
      break;
    case PromoEffect::kAnger:
      if (InScene(speaker) && InScene(addressee)) AlertPlayer(speaker, addressee);
      break;
    // Clears only anger between the two: if they are persons 1 and 2, an anger at 2 goes, while an
    // anger at person 5 stays.
    case PromoEffect::kCalm:
      for (int k : {addressee, speaker}) {
        if (!InScene(k)) continue;
        int& anger = players.pAnger[Row(k)];
        if (anger == addressee || anger == speaker) anger = 0;
      }
      break;
    case PromoEffect::kEndScene:
      scr.go = c.value;
      break;
    case PromoEffect::kGiveProp:
    case PromoEffect::kTakeProp: {
      // Giving and taking differ only in whose hand opens; the prop changes owner through the same
      // put-down state.
      const int giver = c.kind == PromoEffect::kGiveProp ? speaker : addressee;
      // The put-down state hands the prop to a fellow actor in reach.
      if (InScene(giver) && players.pHolding[Row(giver)] > 0) ChangeAnim(giver, kPutDown);
      break;
    }
    case PromoEffect::kRelate:
      ChangeRelationship(RoleChar(c.a), RoleChar(c.b), c.value);
      break;
    case PromoEffect::kHate:
      Hate(c.a, c.b);
      break;
    // Writes the table directly, in the one direction from a to b; what b feels toward a is left
    // as it was.
    case PromoEffect::kOwnFeeling:
      if (RoleChar(c.a) > 0 && RoleChar(c.b) > 0)
        roster.charRelationship[Row(RoleChar(c.a))][Row(RoleChar(c.b))] = c.value;
      break;
    case PromoEffect::kAngerAt:
      // Orders to someone who is not here lapse; an order at someone not here calms.
      if (pa > 0) players.pAnger[Row(pa)] = pb;
      break;
    case PromoEffect::kAlert:
      if (pa > 0) AlertPlayer(pa, pb);
      break;
    case PromoEffect::kFetchProp: {
      // Turns the stock slot into the number the prop has in this scene, 0 when it is not here.
      // With a value of 0 the order then still goes out as plain 100, which names no particular
      // prop.
      const int w = ArgumentSlot() > 0 ? FindWeapon(ArgumentSlot()) : 0;
      // A value asks for the prop itself: with it gone from the scene no order is given.
      if (w > 0 || c.value == 0) Fetch(kFetchPropAgenda, 100 + w);
      break;
    }
    case PromoEffect::kFetchHeld:
      // Reads what the addressee holds at this moment, so in a list of acts this has to come
      // before one that takes the prop from his hand.
      if (InScene(addressee) && players.pHolding[Row(addressee)] > 0)
        Fetch(kFetchPropAgenda, 100 + players.pHolding[Row(addressee)]);
      break;
    case PromoEffect::kFetchItem:
      if (ArgumentSlot() > 0) Fetch(kFetchItemAgenda, FindItem(ArgumentSlot()));
      break;
    case PromoEffect::kHandOver:
      HandOver(InScene(addressee) ? addressee : 0);
      break;
    case PromoEffect::kLetGoItem:
      LetGoItem(InScene(addressee) ? addressee : 0);
      break;
    case PromoEffect::kGetUp:
      GetUpFrom(InScene(addressee) ? addressee : 0, c.value);
      break;
    case PromoEffect::kHeal:
      if (InScene(addressee)) {
        players.pHealth[Row(addressee)] = 10000;
        players.pInjured[Row(addressee)] = 0;
        ColourHealthMeter();
      }
      break;
    case PromoEffect::kCopyCostume:
      CopyClothes(c.a, c.b);
      break;
    case PromoEffect::kJoinTeam:
      JoinTeam(RoleChar(c.a), c.value);
      break;
    case PromoEffect::kLearnIdentity:
    case PromoEffect::kLearnChanger:
      // The only difference between the two kinds: learning by watching a change needs someone who
      // could change now.
      if (c.kind == PromoEffect::kLearnChanger && !CouldChange(c.b)) break;
      if (RoleChar(c.a) > 0 && RoleChar(c.b) > 0)
        roster.charKnowledge[Row(RoleChar(c.a))][Row(RoleChar(c.b))] = 1;
      break;
    case PromoEffect::kJoinTeamOf:
      if (RoleChar(c.b) > 0) JoinTeam(RoleChar(c.a), ToWhole(roster.charTeam[Row(RoleChar(c.b))]));
      break;
    case PromoEffect::kPartnerUp:
      BecomePartners(RoleChar(c.a), RoleChar(c.b));
      break;
    case PromoEffect::kSplitUp: {
      // A link that names a third character is another partnership and stays.
      const int ca = RoleChar(c.a), cb = RoleChar(c.b);
      if (ca <= 0 || cb <= 0) break;
      if (ToWhole(roster.charPartner[Row(ca)]) == cb) roster.charPartner[Row(ca)] = 0;
      if (ToWhole(roster.charPartner[Row(cb)]) == ca) roster.charPartner[Row(cb)] = 0;
      break;
    }
    case PromoEffect::kPursue:
      // Needs both persons, unlike kAngerAt, because a pursuer without a focus would have nobody
      // to follow.
      if (pa > 0 && pb > 0) {
        players.pAnger[Row(pa)] = pb;
        players.pAgenda[Row(pa)] = kFollowAgenda;
        players.pFoc[Row(pa)] = pb;
      }
      break;
    case PromoEffect::kRelateEither:
      ChangeRelationship(RoleChar(c.a), RoleChar(c.b), ToWhole(RndOr(c.value, c.detail)));
      break;
    case PromoEffect::kOpenCell:
      if (pa > 0)
        OpenCell(InsideCell(ToWhole(players.pX[Row(pa)]), ToWhole(players.pGround[Row(pa)])));
      break;
    case PromoEffect::kJoinSide:
      JoinSide(c.a, c.b, c.value);
      break;
    case PromoEffect::kSidekick:
      // Lapses when b already has a partner, where kPartnerUp goes ahead regardless.
      if (RoleChar(c.a) > 0 && RoleChar(c.b) > 0 && RoleWhole(roster.charPartner, c.b) == 0)
        BecomePartners(RoleChar(c.a), RoleChar(c.b));
      break;
    case PromoEffect::kRestorePowers:
      RestorePowers(c.a);
      break;
    case PromoEffect::kLearnPower:
      if (RoleChar(c.a) > 0 && RoleChar(c.b) > 0)
        roster.charTrigger[Row(RoleChar(c.a))] = roster.charTrigger[Row(RoleChar(c.b))];
      break;
    case PromoEffect::kLearnFlight:
      if (RoleChar(c.a) > 0 && RoleChar(c.b) > 0)
        roster.charFlight[Row(RoleChar(c.a))] = roster.charFlight[Row(RoleChar(c.b))];
      break;
    case PromoEffect::kHandOverIdentity:
      HandOverIdentity(c.a, c.b);
      break;
    case PromoEffect::kSerum:
      Serum(c.a, c.value);
      break;
    case PromoEffect::kOpenMakerPage:
      OpenMakerPage(c.value);
      break;
    case PromoEffect::kCountLesson:
      // Takes the lesson from matchPromo, so it has to run while the promo still does; Close keeps
      // to that by ending only after the closing acts.
      CountLesson(promo.matchPromo);
      break;
    case PromoEffect::kBefriend:
      // A caller on the phone makes no friend.
      if (pa > 0) ChangeRelationship(RoleChar(c.a), RoleChar(c.b), c.value);
      break;
    case PromoEffect::kDemonstrate:
      Demonstrate(pa, c.value);
      break;
  }
  // Written even when the case above found nobody to act on, so the line shows that a consequence
  // was reached, not that something changed.
  if (logged)
    platform::Log(Tag() + " consequence " + std::to_string(static_cast<int>(c.kind)) + " " +
                  std::to_string(c.value));
}

// A page's acts: the once-only ones when `once`, then those of every tick.
void Acts(std::span<const PromoConsequence> acts, bool once) {
  // On the tick when both kinds run, the once-only acts go first, whatever their places in the
  // list: a list with an every-tick act followed by a once-only act runs the second before the
  // first.
  if (once)
    for (const PromoConsequence& c : acts)
      if (c.when == PromoTiming::kOnce) Consequence(c);
  for (const PromoConsequence& c : acts)
    if (c.when == PromoTiming::kEveryTick) Consequence(c, false);
}

bool Holds(PromoIf when) {
  const int s = promo.promoChar[kSpeaker], a = promo.promoChar[kAddressee];
  const int sp = RolePerson(kSpeaker), ap = RolePerson(kAddressee);
  // Feelings depend on the identity the addressee shows, so the costume on the scene person
  // counts, with the roster's as fallback. Without both characters the answer is 0, which is
  // neither fond nor dislike.
  auto feeling = [&] {
    if (s <= 0 || a <= 0) return 0;
    const int worn = ap > 0 ? players.pCostume[Row(ap)] : ToWhole(roster.charCostume[Row(a)]);
    return GetRelationship(s, a, worn);
  };
  switch (when) {
    case PromoIf::kAddresseeHero:
      return promo.promoTeam[kAddressee] == 1;
    case PromoIf::kAddresseeVillain:
      return promo.promoTeam[kAddressee] == 2;
    case PromoIf::kAddresseeNone:
      return promo.promoTeam[kAddressee] == 0;
    case PromoIf::kSpeakerHero:
      return promo.promoTeam[kSpeaker] == 1;
    case PromoIf::kSpeakerVillain:
      return promo.promoTeam[kSpeaker] == 2;
    case PromoIf::kSpeakerFond:
      return feeling() > 0;
    case PromoIf::kSpeakerLoves:
      return feeling() >= kLover;
    case PromoIf::kSpeakerInCostume:
      return sp > 0 ? players.pCostume[Row(sp)] == 2
                    : s > 0 && ToWhole(roster.charCostume[Row(s)]) == 2;
    case PromoIf::kSpeakerNone:
      return promo.promoTeam[kSpeaker] == 0;
    // Two without a team, both 0, count as being on the same one.
    case PromoIf::kSameTeam:
      return promo.promoTeam[kSpeaker] == promo.promoTeam[kAddressee];
    case PromoIf::kSpeakerDislikes:
      return feeling() < 0;
    // A link from either side is enough, since the two partner fields can differ.
    case PromoIf::kPartners:
      return s > 0 && a > 0 &&
             (ToWhole(roster.charPartner[Row(s)]) == a || ToWhole(roster.charPartner[Row(a)]) == s);
    case PromoIf::kArgumentRaised:
      return Argument() > 0;
    case PromoIf::kHeroesLead:
      // A tie does not count as leading.
      return CountTerritory(1) > CountTerritory(2);
    case PromoIf::kAlways:
      return true;
    // Reads the stored number and leaves out which identity the addressee wears, which is where it
    // can differ from kSpeakerFond.
    case PromoIf::kSpeakerStoredFond:
      return s > 0 && a > 0 && ToWhole(roster.charRelationship[Row(s)][Row(a)]) > 0;
    case PromoIf::kSubjectHero:
      return promo.promoTeam[kSubject] == 1;
    case PromoIf::kSubjectVillain:
      return promo.promoTeam[kSubject] == 2;
    case PromoIf::kSubjectCouldChange:
      return CouldChange(kSubject);
    case PromoIf::kGamepad:
      return opt.optGamepad > 0;
    case PromoIf::kPlayStationPad:
      return opt.optGamepad > 0 && ControllerBrand(1) == 2;
    case PromoIf::kSwipeControl:
      return opt.optControl == 2;
    case PromoIf::kBlockButtonLayout:
      return opt.optBlocking == 1;
  }
  return false;
}
// Both conditions must hold; kAlways in one of them leaves the decision to the other.
bool Holds(const PromoLines& v) { return Holds(v.when) && Holds(v.also); }

// The two lines as the variants that hold leave them.
std::pair<const char*, const char*> Chosen(const char* a, const char* b,
                                           std::span<const PromoLines> variants) {
  // Every variant is tried, and a later one that holds overwrites an earlier one line by line. If
  // the first gives only lineA and the second only lineB, the page shows both; a null leaves the
  // line as it stands, so the general cases belong before the special ones.
  for (const PromoLines& v : variants) {
    if (!Holds(v)) continue;
    if (v.lineA != nullptr) a = v.lineA;
    if (v.lineB != nullptr) b = v.lineB;
  }
  return {a, b};
}

// The page's eyes and gesture as the variants that hold leave them.
std::pair<int, int> Style(const PromoPage& page) {
  // Follows the same rule as Chosen: the last variant that holds wins, separately for eyes and
  // gesture, and the marker values kPageEyes and kPageGesture mean no change.
  int eyes = page.eyes, gesture = page.gesture;
  for (const PromoLines& v : page.variants) {
    if (!Holds(v)) continue;
    if (v.eyes != kPageEyes) eyes = v.eyes;
    if (v.gesture != kPageGesture) gesture = v.gesture;
  }
  return {eyes, gesture};
}

// The page's speaker talks toward the other role; with no speaker in the scene the addressee
// thinks aloud.
void Speak(const PromoPage& page, bool silentCaller) {
  // Any role but the addressee talks through the speaker's body. With silentCaller set, a missing
  // speaker stays missing and the addressee's mouth is not borrowed for the caller's words.
  int who = promo.promoActor[Row(page.role == kAddressee ? kAddressee : kSpeaker)];
  if (who <= 0 && !silentCaller) who = promo.promoActor[kAddressee];
  // A page may name its listener; otherwise the one who is not talking is looked at.
  const int other = page.listener != 0                    ? RolePerson(page.listener)
                    : who == promo.promoActor[kAddressee] ? promo.promoActor[kSpeaker]
                                                          : promo.promoActor[kAddressee];
  const auto [eyes, gesture] = Style(page);
  const bool late = page.lateEyes > 0 && promo.promoTim > kPromoLateEyes;
  MakeSpeech(who, other, late ? page.lateEyes : eyes, gesture);
  const auto [a, b] = Chosen(page.lineA, page.lineB, page.variants);
  // Filled anew on each tick, so a name or a place in the hand of a consequence shows in the line
  // on the next tick.
  promo.promoLineA = FillPromoLine(a);
  promo.promoLineB = FillPromoLine(b);
}

// The speaker's head in the identity he does not wear, his own left as it was.
void PhotoOtherIdentity() {
  const int s = promo.promoChar[kSpeaker];
  if (s <= 0) return;
  // DisplayPhoto is given only the character, so the other identity has to be in the roster while
  // it runs: 1 becomes 2 for the call and is 1 again right after. Nothing may come between that
  // relies on what he really wears.
  double& worn = roster.charCostume[Row(s)];
  const double kept = worn;
  worn = ToWhole(kept) == 2 ? 1 : 2;
  DisplayPhoto(s);
  worn = kept;
}

// The promo ends by its own rows, its closing acts first.
void Close(const PromoScript& s, const char* how) {
  // The acts must precede End, which clears the promo number that both the log tag and CountLesson
  // read.
  Acts(s.closing, true);
  End(how);
}

void ShowPage(const PromoPage& page, const char* kind, bool silentCaller) {
  Speak(page, silentCaller);
  // Tested against exactly 1, so that a page shown for many ticks is logged once.
  if (promo.promoTim == 1)
    platform::Log(Tag() + " " + kind + " " + std::to_string(promo.promoPage) + ": " +
                  promo.promoLineA + " / " + promo.promoLineB);
}

void Talk(const PromoScript& s) {
  // A promo set running without a start has no page yet: it reads as the first.
  const int page = std::max(1, promo.promoPage);
  // The lead-in: the clock may start at 0 or below, and until it passes 0 only the focus and the
  // photos are prepared.
  if (page == 1 && promo.promoTim <= 0) {
    const int first = s.talk.empty() ? kSpeaker : s.talk[0].role;
    const int foc = promo.promoActor[Row(first)];
    // The focus goes to whoever opens the talk, or to the addressee when that role has no body
    // here.
    promo.promoFoc = foc > 0 ? foc : promo.promoActor[kAddressee];
    if (promo.promoTim == 0 && s.photoRole > 0) DisplayPhoto(promo.promoChar[Row(s.photoRole)]);
    if (promo.promoTim == 0 && s.photoOtherIdentity) PhotoOtherIdentity();
  }
  if (promo.promoTim <= 0) return;
  // Reaching a page beyond the last is the sign that the talk is over. With three pages that is
  // page 4; a script without talk gets here on page 1, as soon as the clock passes 0.
  if (page > static_cast<int>(s.talk.size())) {
    if (s.optionA != nullptr) {
      NextStage(kStageQuestion);
    } else {
      Close(s, "");
    }
    return;
  }
  const PromoPage& p = s.talk[Row(page - 1)];
  ShowPage(p, "page", s.silentCaller);
  // In the talk the consequence waits for the middle of the page unless the page asks for its
  // first line. A reply in Outcome works the other way round and waits only when told to.
  const int moment = p.moment == PromoMoment::kFirstLine ? 1 : kMidPage;
  // Compares with >= and not ==, so the consequence still comes if the clock jumps past the
  // moment; promoReact then holds this page's number and bars a repeat. On page 2 with a clock of
  // 50, a promoReact of 1 lets it run and sets 2, and at 51 the test fails.
  const bool once = promo.promoTim >= moment && promo.promoReact < page;
  if (once) {
    promo.promoReact = page;
    Consequence(p.effect);
  }
  Acts(p.acts, once);
}

// The question: what the first answer sets off at once, and on every tick until the outcome.
void Question(const PromoScript& s) {
  // negVerdict stays 0 until an answer is given.
  if (promo.negVerdict <= 0) return;
  // Counts on promoReact being 0 when the stage begins; a page number left over from the talk
  // would suppress the once-only acts.
  const bool once = promo.promoReact == 0;
  if (once) promo.promoReact = 1;
  Acts(s.onAnswer, once);
}

void Outcome(const PromoScript& s) {
  // A refusal with two replies draws which, once, as the outcome starts.
  if (promo.promoTim == 0 && promo.promoPage == 1 && promo.negVerdict < 0 && !s.noOther.empty()) {
    // Draws -1 or -2: -1 keeps the plain reply in s.no, and -2 picks s.noOther below. Both are
    // still refusals, since only a verdict above 0 counts as yes.
    promo.negVerdict = -Rnd(1, 2);
    platform::Log(Tag() + " verdict " + std::to_string(promo.negVerdict));
  }
  if (promo.promoTim <= 0) return;
  const bool yes = promo.negVerdict > 0;
  const std::span<const PromoPage> reply = yes ? s.yes : promo.negVerdict == -2 ? s.noOther : s.no;
  const int page = std::max(1, promo.promoPage);
  const bool shown = page <= static_cast<int>(reply.size());
  // Null once the reply has run out, so the steps below that use p check it first.
  const PromoPage* p = shown ? &reply[Row(page - 1)] : nullptr;
  const int moment = p != nullptr && p->moment == PromoMoment::kMidPage ? kMidPage : 1;
  // The same latch as in Talk, again counting pages from 1, so promoReact has to be 0 when the
  // outcome starts.
  const bool once = promo.promoTim >= moment && promo.promoReact < page;
  if (once) {
    // The answer's own consequence belongs to the first page and shares its moment, so a first
    // page marked kMidPage delays it too. A reply without pages still gets it, because this block
    // runs before the promo is closed below.
    if (page == 1) Consequence(yes ? s.onYes : s.onNo);
    promo.promoReact = page;
    if (p != nullptr) Consequence(p->effect);
  }
  if (!shown) {
    Close(s, yes ? " on the first answer" : " on the second answer");
    return;
  }
  ShowPage(*p, "reply", s.silentCaller);
  Acts(p->acts, once);
}

// The family's own runner, for an id no table holds; false when it has none or knows no id.
bool RunFamily(int id) {
  // The ranges do not overlap, so the one runner that fits settles the matter and its answer is
  // passed straight back.
  for (const PromoFamily& f : Families())
    if (id >= f.first && id <= f.last && f.runner != nullptr) return f.runner();
  return false;
}

}  // namespace

// Looks in the added tables first, whatever the id's range, so an added row with a built-in id
// replaces that promo. Null means that only a family's runner can still know the id.
const PromoScript* FindPromoScript(int id) {
  for (std::span<const PromoScript> table : Added())
    if (const PromoScript* s = Search(table, id)) return s;
  for (const PromoFamily& f : Families()) {
    if (id < f.first || id > f.last) continue;
    for (std::span<const PromoScript> table : f.tables)
      if (const PromoScript* s = Search(table, id)) return s;
  }
  return nullptr;
}

// Goes through the tables in the order FindPromoScript searches them, but keeps every row: an id
// that was replaced appears twice, with the row in force first. Promos that exist only in a runner
// are not in the list.
std::vector<const PromoScript*> AllPromoScripts() {
  std::vector<const PromoScript*> all;
  for (std::span<const PromoScript> table : Added())
    for (const PromoScript& s : table) all.push_back(&s);
  for (const PromoFamily& f : Families())
    for (std::span<const PromoScript> table : f.tables)
      for (const PromoScript& s : table) all.push_back(&s);
  return all;
}

// An id between the families, such as 800, gives an empty text and never null, so the result can
// be appended as it is.
const char* PromoFamilyName(int id) {
  for (const PromoFamily& f : Families())
    if (id >= f.first && id <= f.last) return f.name;
  return "";
}

void AddPromoScripts(std::span<const PromoScript> table) { Added().push_back(table); }
void ClearAddedPromoScripts() { Added().clear(); }

// The key is compared with its braces and in exact case: "{prop}" is known, "prop" is not, and
// "{he}" and "{He}" are two keys.
bool IsPromoFill(std::string_view key) {
  return std::find(kFillKeys.begin(), kFillKeys.end(), key) != kFillKeys.end();
}

// A null line gives an empty text.
std::string FillPromoLine(const char* line) {
  std::string out = line != nullptr ? line : "";
  // Spares a line without names the work of building all the texts below, which matters because
  // lines are filled on every tick.
  if (out.find('{') == std::string::npos) return out;
  // Gives an index into word pairs such as He and Him: 1 for a character of gender 1, and 0 for
  // the rest, an uncast role included.
  auto genderOf = [](int role) -> std::size_t {
    const int c = promo.promoChar[Row(role)];
    return c >= 1 && c <= no_chars && ToWhole(roster.charGender[Row(c)]) == 1 ? 1 : 0;
  };
  const std::size_t gender = genderOf(kSubject), gender1 = genderOf(kAddressee);
  const int speaker = promo.promoChar[kSpeaker];
  const int addressee = promo.promoChar[kAddressee];
  auto nameOf = [](int c, std::size_t coz) {
    return c >= 1 && c <= no_chars ? roster.charName[Row(c)][coz] : std::string();
  };
  auto superName = [](int role) {
    const int c = RoleChar(role);
    return c >= 1 && c <= no_chars ? roster.charName[Row(c)][2] : std::string();
  };
  const int subject = promo.promoChar[kSubject];
  // Guards the texts that need a lookup of their own, so they are worked out only for a line that
  // asks for them.
  auto has = [&](std::string_view key) { return out.find(key) != std::string::npos; };
  const int type = ArgumentPropType();
  const int use = type > 0 ? weapTypes.weapTaunt[Row(type)] : 0;
  const int here = gam.gamLocation;
  const std::string map =
      here >= 0 && Row(here) < locations.mapName.size() ? Lower(locations.mapName[Row(here)]) : "";
  const std::string prop = PropName();
  // Who rules is found in two steps: the location's boss, then that character's team. Without a
  // valid boss the team is 0 and the word becomes "people".
  const int ruler =
      here >= 0 && Row(here) < locations.mapBoss.size() ? ToWhole(locations.mapBoss[Row(here)]) : 0;
  const int rulers = ruler >= 1 && ruler <= no_chars ? ToWhole(roster.charTeam[Row(ruler)]) : 0;
  const int power =
      speaker >= 1 && speaker <= no_chars ? ToWhole(roster.charTrigger[Row(speaker)]) : 0;
  const int flight =
      speaker >= 1 && speaker <= no_chars ? ToWhole(roster.charFlight[Row(speaker)]) : 0;
  // In the order of kFillKeys.
  const std::array<std::string, kFillKeys.size()> texts = {
      promo.promoName[kAddressee],
      promo.promoName[kSpeaker],
      promo.promoName[kSubject],
      gam.gamTimeLog + " on " + gam.gamDateLog + " " + gam.gamYearLog,
      prop,
      Pluralize(prop),
      DescribeA(prop),
      use == kEatPose     ? "eat"
      : use == kDrinkPose ? "drink"
                          : "take",
      out.find("{place}") != std::string::npos ? DescribeLocation(here) : "",
      map,
      Lower(std::string(He[gender])),
      std::string(He[gender]),
      Lower(std::string(Him[gender])),
      nameOf(speaker, 1),
      nameOf(speaker, 2),
      nameOf(addressee, 1),
      nameOf(addressee, 2),
      Lower(std::string(His[gender])),
      gender == 1 ? "girl" : "guy",
      Lower(std::string(textMan[gender])),
      Lower(std::string(textBoyfriend[gender])),
      std::string(textBoyfriend[gender]),
      Lower(std::string(textMan[gender1])),
      Lower(std::string(Him[gender1])),
      std::string(textBoyfriend[gender1]),
      superName(kSubject),
      // Before the handover of this promo, the name it is about to pass on.
      promo.promoLegacy.empty() ? LegacyName(nameOf(speaker, 2)) : promo.promoLegacy,
      power >= 0 && Row(power) < textTrigger.size() ? std::string(textTrigger[Row(power)]) : "",
      flight == 1 ? "jump" : "fly",
      rulers == 1   ? "heroes"
      : rulers == 2 ? "villains"
                    : "people",
      has("{3place}") && subject >= 1 && subject <= no_chars
          ? DescribeLocation(ToWhole(roster.charLocation[Row(subject)]))
          : "",
      has("{a tip prop}")
          ? TipName(weaponStock.stock_weapType, weaponStock.weapStock, weapTypes.weapName)
          : "",
      has("{tip prop place}") ? TipPlace(weaponStock.stock_weapLocation, weaponStock.weapStock)
                              : "",
      has("{a tip item}") ? TipName(itemStock.stock_iType, itemStock.iStock, itemTypes.iName) : "",
      has("{tip item place}") ? TipPlace(itemStock.stock_iLocation, itemStock.iStock) : "",
  };
  // Key k takes text k, so a new key needs its text at the same position. A text forgotten at the
  // end would still compile and fill in nothing. The braces keep the keys apart: "{prop}" does not
  // occur inside "{a prop}".
  for (std::size_t k = 0; k < kFillKeys.size(); ++k) ReplaceAll(out, kFillKeys[k], texts[k]);
  return out;
}

void RunPromoScript() {
  // The pointer leads into a table and not into promo, so it stays usable even after a stage has
  // ended the promo.
  const PromoScript* s = FindPromoScript(promo.matchPromo);
  // A runner that knew the id has done this tick's work itself, so the stages below are skipped.
  if (s == nullptr && RunFamily(promo.matchPromo)) return;
  if (s == nullptr) {
    // Its family has no words for it yet: it ends before anyone waits on it.
    End(std::string("; ")
            .append(PromoFamilyName(promo.matchPromo))
            .append(" has no script")
            .c_str());
    return;
  }
  // The answers are filled on each tick and in each stage, so they are ready before the question
  // opens and follow a change in the conditions of their variants.
  if (s->optionA != nullptr) {
    const auto [a, b] = Chosen(s->optionA, s->optionB != nullptr ? s->optionB : "", s->answers);
    promo.optionA = FillPromoLine(a);
    promo.optionB = FillPromoLine(b);
  }
  // Three separate tests and not a chain: when Talk moves on to the question, the new stage is
  // handled in the same call. After a Close the stage is unchanged, so no later test picks up the
  // ended promo.
  if (promo.negStage == kStageTalk) Talk(*s);
  if (promo.negStage == kStageQuestion) Question(*s);
  if (promo.negStage == kStageOutcome) Outcome(*s);
}
