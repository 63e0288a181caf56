/*
 * Decides, for one computer person and the user, which promo that person may want to start.
 * FindPromos gathers what the rules compare into one Pair and runs seven groups of rules over it;
 * a rule that fits hands an id, an argument and a chance to RiskPromo. That call stores the promo
 * on the speaker's character and refuses when one is already pending there, so the order of the
 * rules is their priority. A larger chance makes a promo rarer, and 0 lets it through the draw.
 * RiskShotPromos feeds the same queue straight from a shot, without a Pair.
 */
#include "conversations/promo_opportunities.h"

#include <cmath>
#include <cstddef>

#include "bodies/person_tick.h"
#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/alerts.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/options.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "objects/item_types.h"
#include "objects/scene_items.h"
#include "objects/scene_props.h"
#include "objects/stocks.h"
#include "storylines/defeat.h"
#include "storylines/relationships.h"
#include "storylines/tutorials.h"
#include "storylines/wars.h"
#include "world/districts.h"
#include "world/fixtures.h"
#include "world/locations.h"

namespace {

constexpr int kHospital = 11, kPrisonBlock = 14;
constexpr int kBagOfCoins = 30, kCash = 37, kBroom = 23;
constexpr int kReading = 1055;
constexpr int kUrgeEnd = 10;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
// A row outside the table reads as 0, so the rules can look a value up without a range check of
// their own.
int Whole(const std::vector<double>& t, int row) {
  return row >= 0 && Row(row) < t.size() ? ToWhole(t[Row(row)]) : 0;
}
bool Char(int c) { return c >= 1 && c <= no_chars; }

// What the rules read of the two people, worked out once per call.
struct Pair {
  int cyc, v;  // the speaker's and the user's persons
  int sc, uc;  // their characters
  int pacer;   // people in the scene
  int r;       // the speaker's feeling toward the user as he looks now
  bool calm;   // no challenger threatens the location
  int ruler, rulingTeam;
  int st, ut;  // the two teams
  bool sameTeam, mates, near, sees, partners, noAnger;

  // One-way: a knowing b says nothing about b knowing a, and the rules test the two directions
  // separately. An invalid character number gives false.
  bool Knows(int a, int b) const {
    return Char(a) && Char(b) && roster.charKnowledge[Row(a)][Row(b)] > 0;
  }
  bool Wears(int person, int n) const { return players.pCostume[Row(person)] == n; }
  bool Powers(int c) const { return Whole(roster.charTransform, c) != 0; }
  int Gender(int c) const { return Whole(roster.charGender, c); }
  // Takes b's costume from the roster, whereas r is worked out from the costume the user's person
  // wears in the scene.
  int Feeling(int a, int b) const { return GetRelationship(a, b, Whole(roster.charCostume, b)); }
  void Risk(int id, int arg, int chance) const { RiskPromo(sc, id, arg, chance); }
};

int ItemStockOf(int item) {
  return item > 0 && Row(item) < items.iStockID.size() ? items.iStockID[Row(item)] : 0;
}
// A person in an unlocked cell counts as free here; the position is what decides, not a flag on
// the person.
bool LockedCell(int p) {
  const int cell = InsideCell(ToWhole(players.pX[Row(p)]), ToWhole(players.pGround[Row(p)]));
  return cell > 0 && fixtures.cellLocked[Row(cell)] > 0;
}

// Rule 1: a team-mate's report on the district's ruler and the threats around.
void DistrictReport(const Pair& k) {
  if (k.st <= 0 || k.st != k.ut || k.ruler <= 0 || !k.calm) return;
  if (Whole(roster.charCostume, k.uc) != 2 && !k.Knows(k.sc, k.uc)) return;
  int count = 0, chosen = 0;
  for (int q = 1; q <= players.no_plays; ++q) {
    if (q == k.cyc || q == k.v) continue;
    const int qc = CharacterOfPerson(q);
    if (!Char(qc)) continue;
    const int team = Whole(roster.charTeam, qc);
    if (team == k.st || players.pActive[Row(q)] <= 1) continue;
    if (Whole(roster.charCostume, qc) != 2 && !k.Knows(k.sc, qc)) continue;
    // People of a team each add one, but someone without a team counts only while the count is
    // still 0. Two teamless strangers followed by a member of team 3 give 1, 1, 2.
    if (team > 0 || count == 0) ++count;
    // The ruler is taken as soon as he is met and then kept. Otherwise each later candidate
    // replaces the current one on an even draw, so of three the last has a half and the first two
    // a quarter each.
    if (chosen == 0 || qc == k.ruler) {
      chosen = qc;
    } else if (chosen != k.ruler && Rnd(0, 1) == 0) {
      chosen = qc;
    }
  }
  // A person's turn to search comes up about once in no_plays calls of DeliverPendingPromo, so
  // dividing by the number of people keeps the overall rate about the same in full and empty
  // scenes. With 10 people 1000 becomes 100.
  const int chance = 1000 / k.pacer;
  if (k.sc == k.ruler && count == 0 && chosen == 0) k.Risk(211, 0, chance);
  if (k.st == k.rulingTeam && count > 0 && chosen > 0) k.Risk(212, chosen, chance);
  if (k.st != k.rulingTeam && count <= 2 && chosen > 0 && chosen == k.ruler)
    k.Risk(213, k.ruler, chance);
  if (k.st != k.rulingTeam && count > 2) k.Risk(214, 0, chance);
}

// Rules 2 to 4: sides and partners.
void Sides(const Pair& k) {
  if (!k.sameTeam && k.calm) {
    int chance = 100000;
    if (k.Wears(k.cyc, 1) && !k.Knows(k.uc, k.sc)) chance *= 2;
    if (k.Wears(k.v, 1) && !k.Knows(k.sc, k.uc)) chance *= 2;
    if (k.r < 0) chance *= 10;
    if (k.r > 0) chance /= 2;
    // A speaker with no team gets past this test in one draw of three, and the next line treats a
    // teamless user the same way. For a disliked user, a speaker with a team and 10 people, the
    // chance is 100000 * 10 / 10 = 100000.
    if (k.st > 0 || Rnd(0, 2) == 0) k.Risk(205, 0, chance / k.pacer);
    if (k.ut > 0 || Rnd(0, 2) == 0) k.Risk(206, 0, chance / k.pacer);
  }
  if (k.sameTeam && !k.partners && k.r > 0 && k.calm) {
    // Each of the two who already has a partner doubles the chance number: with both taken and 10
    // people it is 20000 / 10 = 2000.
    int chance = 5000;
    if (Whole(roster.charPartner, k.sc) > 0) chance *= 2;
    if (Whole(roster.charPartner, k.uc) > 0) chance *= 2;
    k.Risk(204, 0, chance / k.pacer);
  }
  if (k.partners && k.calm) {
    int chance = 10000;
    if (!k.sameTeam || k.r < 0) chance /= 10;
    k.Risk(207, 0, chance);
  }
}

// Rules 5 to 9: the user's state, what he holds and wears, and his manners.
void Remarks(const Pair& k) {
  const auto& P = players;
  const std::size_t s = Row(k.cyc), u = Row(k.v);
  if (P.pInjured[u] > 0 && (k.r > 0 || k.mates)) {
    int chance = 10000;
    if (gam.gamLocation == kHospital) chance /= 10;
    // The draw is made here, so RiskPromo gets 0 and adds no second one. With 10 people the bound
    // is 1000, or 100 in the hospital, where the remark is thus about ten times as likely.
    if (Rnd(0, chance / k.pacer) == 0) k.Risk(142, 0, 0);
  }
  if (k.r >= 0 && k.noAnger && P.pHolding[u] > 0 && P.pHolding[s] == 0 &&
      HeldPropType(k.v) != kBagOfCoins && HeldPropType(k.v) != kCash) {
    // Near the user, on the same team and with 10 people: 1000 / 2 * 5 / 10 = 250. Far off and on
    // another team: 25000 * 10 * 5 / 10 = 125000.
    int chance = k.near ? 1000 : 25000;
    chance = k.sameTeam ? chance / 2 : chance * 10;
    // The argument is the stock number plus 1000. Stale takes the 1000 off again to check that the
    // user still holds the same thing, and while no_chars stays below it the offset also keeps
    // CastSubject from taking the number for a character.
    k.Risk(143, 1000 + HeldPropStock(k.v), chance * 5 / k.pacer);
  }
  const int worn = P.pCostume[u];
  if (P.pCostume[s] == worn && k.r >= 0) {
    // One matching slot is enough to drop the remark: both must wear the same costume number and
    // yet differ in all four slots.
    bool differs = true;
    for (int slot : {kSlotBody, kSlotShirt, 20, 21})
      if (CostumeVariant(k.sc, worn, slot) == CostumeVariant(k.uc, worn, slot)) differs = false;
    if (differs) {
      int chance = 200000 / k.pacer;
      if (k.Gender(k.sc) != k.Gender(k.uc)) chance *= 10;
      k.Risk(151, 0, chance);
      k.Risk(152, 0, chance * 2);
    }
  }
  if (k.r >= 0 && k.calm) {
    int chance = 100000 / k.pacer;
    if (k.Gender(k.sc) != k.Gender(k.uc)) chance *= 10;
    if (k.st > 0 && k.ut > 0 && k.st != k.ut) chance *= 10;
    if (k.r > 0) chance /= 2;
    // Both having powers leaves the chance number alone; if either has none it is divided by ten,
    // which makes the promo likelier.
    if (!k.Powers(k.uc) || !k.Powers(k.sc)) chance /= 10;
    if ((k.Wears(k.cyc, 2) || k.Knows(k.uc, k.sc)) && k.Powers(k.sc) && k.Wears(k.v, 1))
      k.Risk(228, 0, chance);
    if ((k.Wears(k.v, 2) || k.Knows(k.sc, k.uc)) && k.Powers(k.uc) && k.Wears(k.cyc, 1))
      k.Risk(229, 0, chance * 2);
  }
  if (PublicUrination(k.v) > 0 && k.near) {
    // The sign of the timer has to agree with the way the user faces: positive and toward the
    // speaker gives 125, negative and turned away gives 126. The other two combinations give
    // nothing, not even the alert.
    const bool facing = Facing(k.v, P.pX[s]);
    if (facing && P.pToiletTim[u] > 0) {
      AlertPlayer(k.cyc, k.v);
      k.Risk(125, 0, 1);
    } else if (!facing && P.pToiletTim[u] < 0) {
      AlertPlayer(k.cyc, k.v);
      k.Risk(126, 0, 1);
    }
  }
}

// The person in an embrace with the user, 0 none; the one who embraces him wins.
int EmbracedBy(int v) {
  const auto& P = players;
  auto embrace = [](int anim) { return anim == 203 || anim == 204; };
  int person = 0;
  if (embrace(P.pAnim[Row(v)])) person = P.pGrappling[Row(v)];
  const int mover = P.pGrappler[Row(v)];
  if (mover >= 1 && mover <= P.no_plays && embrace(P.pAnim[Row(mover)])) person = mover;
  return person >= 1 && person <= P.no_plays ? CharacterOfPerson(person) : 0;
}

// Rules 10 to 13: romance, gossip and jealousy.
void Romance(const Pair& k) {
  const int sameGender = k.Gender(k.sc) == k.Gender(k.uc);
  if ((k.r == 0 || k.r == 1) && k.noAnger) {
    int chance = 100000;
    if (k.r > 0) chance /= 2;
    if (sameGender) chance *= 100;
    if (!k.sameTeam) chance *= 10;
    k.Risk(157, 0, chance / k.pacer);
    // One random character is tried per call instead of a search through the roster, so a
    // particular rival comes up only once in about no_chars calls. The chance number carries over
    // from 157 with its adjustments.
    const int l = Rnd(1, no_chars);
    if (k.Feeling(k.uc, l) == 11 && l != k.sc) {
      if (ToWhole(roster.charRelationship[Row(k.sc)][Row(l)]) > 0) chance /= 2;
      k.Risk(198, l, chance / k.pacer);
    }
    chance = 100000;
    if (!k.sameTeam) chance *= 10;
    k.Risk(158, 0, chance / k.pacer);
  }
  // Here the drawn character is one whose feeling toward the user is 11, while above it was the
  // user's feeling toward the character.
  const int l = Rnd(1, no_chars);
  if (GetRelationship(l, k.uc, Whole(roster.charCostume, k.uc)) == 11 && k.Feeling(k.sc, l) < 11 &&
      l != k.sc) {
    int chance = 1000;
    if (k.r > 0) chance /= 2;
    if (k.Gender(k.sc) == k.Gender(l)) chance *= 100;
    k.Risk(197, l, chance / k.pacer);
  }
  if (k.r == 11) k.Risk(196, 0, 100000 / k.pacer);
  const int e = EmbracedBy(k.v);
  if (Char(e) && k.Feeling(k.uc, e) == 11 && e != k.sc && k.sees) {
    // The chance is 0, so if nothing else holds the promo back this one is queued and the rules
    // below it find the slot taken. Of the draws, one in six gives 189 and the rest 176 or 188.
    if (k.r == 11) k.Risk(Rnd(0, 5) == 0 ? 189 : ToWhole(RndOr(176, 188)), e, 0);
    if (k.Feeling(k.sc, e) == 11) k.Risk(ToWhole(RndOr(178, 187)), e, 0);
    const int m = Rnd(1, no_chars);
    if (GetRelationship(m, k.uc, Whole(roster.charCostume, k.uc)) == 11 && k.Feeling(k.sc, m) == 1)
      k.Risk(177, m, 0);
    if (k.Feeling(k.sc, e) < 0) k.Risk(179, e, 10);
    if (k.r < 0) k.Risk(186, e, 10);
    if (k.Feeling(k.sc, e) == 1) k.Risk(180, e, 10);
    if (k.r == 1) k.Risk(185, e, 10);
  }
}

// Rules 14 to 17: powers, identities and the team.
void Powers(const Pair& k) {
  // The user must have a transformation on record but no powers now. Stale cancels 219 and 220
  // again once he has powers.
  if (Whole(roster.charTransformed, k.uc) > 0 && !k.Powers(k.uc) && k.Knows(k.sc, k.uc) && k.calm) {
    if (k.mates) {
      k.Risk(219, 0, 10000 / k.pacer);
    } else {
      k.Risk(220, 0, 20000 / k.pacer);
    }
  }
  if (k.Powers(k.sc) && k.Powers(k.uc) && k.calm && k.Wears(k.cyc, 2) &&
      (k.Wears(k.v, 2) || k.Knows(k.sc, k.uc))) {
    int chance = 200000;
    if (k.mates) chance /= 2;
    const int ps = Whole(roster.charTrigger, k.sc), pu = Whole(roster.charTrigger, k.uc);
    if (ps > 0 && ps != pu) k.Risk(223, 0, chance / k.pacer);
    const int fs = Whole(roster.charFlight, k.sc), fu = Whole(roster.charFlight, k.uc);
    // The speaker must be a level above the user, with everything over 1 taken as one level: 1
    // against 0 and 2 against 1 qualify, 1 against 1 and 3 against 2 do not.
    if ((fs == 1 && fu == 0) || (fs > 1 && fu <= 1)) k.Risk(224, 0, chance / k.pacer);
  }
  if (k.r >= 0 && k.calm) {
    int chance = 100000;
    if (k.r > 0) chance /= 2;
    if (k.Wears(k.v, 2) || k.Knows(k.sc, k.uc)) {
      // Powers() takes any value but 0, so -1 counts as having powers there and still misses 231.
      // Kind 5 fits both lines, with 231 tried first.
      const int kind = Whole(roster.charTransform, k.uc);
      if (kind > 0) k.Risk(231, 0, chance / k.pacer);
      if (kind == -1 || kind == 5) k.Risk(232, 0, chance / k.pacer);
      if (k.Wears(k.cyc, 1) && !k.Knows(k.uc, k.sc) && k.Powers(k.uc))
        k.Risk(233, 0, chance / k.pacer);
    }
    if (!k.Knows(k.sc, k.uc)) k.Risk(230, 0, 100000 / k.pacer);
  }
  if (k.sameTeam) {
    int chance = 100000;
    if (k.r > 0) chance /= 2;
    if (!k.Knows(k.uc, k.sc)) k.Risk(109, 0, chance);
    if (k.r == 0) k.Risk(Rnd(110, 111), 0, chance);
    if (k.r < 0) k.Risk(234, 0, 10000 / k.pacer);
  } else if (CountTerritory(k.ut) >= no_areas) {
    k.Risk(221, 0, 10000);
  }
}

// Rules 18 and 19: a cool or hostile local and what the user is up to.
void Hostility(const Pair& k) {
  const auto& P = players;
  const std::size_t s = Row(k.cyc), u = Row(k.v);
  // The speaker belongs to the ruling team and the user does not. A location without a valid ruler
  // has ruling team -1, so a speaker of team 0 is not taken for one of the rulers.
  const bool rulers = k.st == k.rulingTeam && k.ut != k.rulingTeam;
  if (k.r == -1 || k.r == 0) {
    if (P.pHolding[u] > 0 && P.pHolding[s] == 0)
      k.Risk(144, 1000 + HeldPropStock(k.v), (k.near ? 10000 : 100000) / k.pacer);
    if (P.pTauntFrame[u] == kReading) k.Risk(137, 0, 0);
    if (HeldPropType(k.v) == kBroom && (P.pAnimFrame[u] == 1059 || P.pAnimFrame[u] == 1060))
      k.Risk(139, 0, 1000);
    const bool free = P.pSeat[s] == 0 && P.pCarrying[s] == 0;
    if ((P.pAnim[u] == 4 || P.pAnim[u] == 7) && free && k.calm) {
      const int seat = P.pSeat[u];
      const int type = seat > 0 && Row(seat) < items.iType.size() ? items.iType[Row(seat)] : 0;
      const bool vehicle =
          type > 0 && Row(type) < itemTypes.iSeat.size() && itemTypes.iSeat[Row(type)] == 2;
      // The rulers' version is far likelier: with 20 people its bound is 100 / 20 = 5, against 500
      // for the ordinary remark, or 5000 from a team-mate.
      if (rulers && !vehicle && gam.gamLocation != kPrisonBlock) {
        k.Risk(134, 1000 + ItemStockOf(seat), 100 / k.pacer);
      } else if (seat > 0) {
        k.Risk(132, 1000 + ItemStockOf(seat), 10000 * (k.mates ? 10 : 1) / k.pacer);
      }
    }
    if ((P.pAnim[u] == 7 || P.pAnim[u] == 104) && free && k.calm) {
      // A platform value above 100 stands for an item: 112 means item 12. Lower values give no
      // bed, and then only the rulers' promo 133 can still come, with argument 0.
      const int bed = P.pPlatform[u] > 100 ? P.pPlatform[u] - 100 : 0;
      if (rulers && gam.gamLocation != kPrisonBlock) {
        k.Risk(133, bed > 0 ? 1000 + ItemStockOf(bed) : 0, 10);
      } else if (bed > 0) {
        k.Risk(131, 1000 + ItemStockOf(bed), 10000 * (k.mates ? 10 : 1) / k.pacer);
      }
    }
  }
  if (rulers && k.calm && (k.r == -1 || k.r == 0) && k.sees) {
    const int stock = HeldPropStock(k.v);
    if (P.pHolding[u] > 0 && stock > 0 &&
        Whole(weaponStock.stock_weapOrigin, stock) == gam.gamLocation) {
      const int pose = P.pTauntFrame[u];
      const bool eating = pose == -41 || pose == 979 || pose == 44 || pose == 47;
      k.Risk(146, 1000 + stock, eating ? 10 : 1000);
    }
    // The argument is a location here, which is why ArgumentNotACharacter lists 147.
    if (P.pAnim[u] == 110) k.Risk(147, gam.gamLocation, 10);
  }
}

// Rules 20 to 25: cells, small talk, missions, lessons and trivia.
void Offers(const Pair& k) {
  // The cell promos need one of the two in a locked cell and the other outside every cell, so two
  // people in cells do not offer each other anything here.
  const bool userCaged = LockedCell(k.v), speakerCaged = LockedCell(k.cyc);
  const auto& P = players;
  if (userCaged && InsideCell(ToWhole(P.pX[Row(k.cyc)]), ToWhole(P.pGround[Row(k.cyc)])) == 0) {
    if (!k.sameTeam && k.calm) k.Risk(216, 0, 10000 / k.pacer);
    if (k.mates || k.r > 0) k.Risk(218, 0, 10000 / k.pacer);
  }
  if (speakerCaged && InsideCell(ToWhole(P.pX[Row(k.v)]), ToWhole(P.pGround[Row(k.v)])) == 0 &&
      k.calm && !k.sameTeam)
    k.Risk(217, 0, 10000 / k.pacer);
  if (k.calm && k.r > -11) {
    int chance = 100000;
    if (k.r < 0) chance /= 2;
    if (k.r > 0) chance *= 2;
    if (k.Wears(k.cyc, 1) && !k.Knows(k.uc, k.sc)) chance *= 2;
    if (k.Wears(k.v, 1) && !k.Knows(k.sc, k.uc)) chance *= 2;
    k.Risk(225, 0, chance / k.pacer);
  }
  if (gam.gamMission > 0 && k.sc == mission.missionClient) k.Risk(540, 0, 1000 / k.pacer);
  if (gam.gamMission == 0 && gam.gamPhonePromo == 0 && k.calm && !k.partners) {
    int chance = 100000;
    if (k.st > 0 && k.ut > 0 && k.st != k.ut) chance *= 10;
    if (k.r < 0) chance *= 10;
    if (k.r > 0) chance /= 2;
    if (k.r >= 11) chance /= 2;
    if (k.mates) chance /= 4;
    // The conditional belongs to the divisor: with someone being carried the number is divided by
    // 4 if either person is in animation 41, otherwise by 2.
    if (P.pCarrying[Row(k.cyc)] > 0 || P.pCarrying[Row(k.v)] > 0)
      chance /= P.pAnim[Row(k.cyc)] == 41 || P.pAnim[Row(k.v)] == 41 ? 4 : 2;
    // Only the base id is queued; StartPromo assigns the mission and turns 500 into that mission's
    // own promo.
    if (Rnd(0, chance / k.pacer) == 0) k.Risk(500, 0, 0);
    if (k.r < 0 && !k.sameTeam &&
        (Whole(roster.charFriend, k.uc) > 0 || Whole(roster.charLover, k.uc) > 0)) {
      int c = 25000;
      if (k.st == 2) c /= 2;
      k.Risk(518, 0, c / k.pacer);
    }
  }
  if (k.calm && k.r >= 0 && k.noAnger && (k.mates || k.st == 0 || k.ut == 0)) {
    // One draw settles both whether a lesson comes and which one. With 20 lessons and 10 people
    // the bound is 50000; a draw of 7 offers promo 607 if that lesson is viable, and one above 20
    // offers none.
    int chance = no_tutorials * 25000 / k.pacer;
    if (k.r > 0) chance /= 2;
    const int n = Rnd(0, chance);
    if (n >= 1 && n <= no_tutorials && opt.optTutorials > 0 && TutorialViable(n) > 0)
      k.Risk(600 + n, 0, 0);
    k.Risk(Rnd(681, 692), 0, 100000 / k.pacer);
  }
}

}  // namespace

int PublicUrination(int person) {
  if (person < 1 || person > players.no_plays) return 0;
  const std::size_t n = Row(person);
  const int urge = players.pToiletTim[n];
  // The sign is ignored, so a timer of -10 to 10 other than 0 counts.
  if (urge == 0 || std::abs(urge) > kUrgeEnd) return 0;
  const int seat = players.pSeat[n];
  const bool toilet =
      seat > 0 && Row(seat) < items.iType.size() && items.iType[Row(seat)] == kToilet;
  return toilet ? 0 : 1;
}

void RiskShotPromos(int shooter, int victim) {
  const int user = players.matchPlayer;
  const auto person = [](int p) { return p >= 1 && p <= players.no_plays; };
  if (!person(shooter) || !person(victim) || shooter == victim || !person(user)) return;
  if (shooter != user && victim != user) return;
  if (TeamMates(shooter, victim) == 0) return;
  if (players.pAnger[Row(shooter)] == victim || players.pAnger[Row(victim)] == shooter) return;
  // The speaker is the one who is not the user, since RiskPromo refuses the user's own character.
  // A chance of 1 lets about half the hits through.
  if (shooter == user) {
    RiskPromo(CharacterOfPerson(victim), 150, 0, 1);
  } else {
    RiskPromo(CharacterOfPerson(shooter), Rnd(155, 156), 0, 1);
  }
}

void FindPromos(int cyc, int v) {
  if (gam.gamMode <= 0) return;
  if (cyc < 1 || cyc > players.no_plays || v < 1 || v > players.no_plays || cyc == v) return;
  Pair k{};
  k.cyc = cyc;
  k.v = v;
  k.sc = CharacterOfPerson(cyc);
  k.uc = gam.gamChar;
  if (!Char(k.sc) || !Char(k.uc)) return;
  // At least 2, because the two persons are different and both within range, so the divisions by
  // it are sound.
  k.pacer = players.no_plays;
  k.r = GetRelationship(k.sc, k.uc, players.pCostume[Row(v)]);
  const bool angry = players.pAnger[Row(v)] == cyc || players.pAnger[Row(cyc)] == v;
  // Anger only pulls a neutral or good feeling down: 11 becomes -1, while -11 stays as it is. The
  // romance rules for 11 and the friendly ones then drop out.
  if (angry && k.r >= 0) k.r = -1;
  k.calm = Whole(locations.mapThreat, gam.gamLocation) <= 0;
  k.ruler = Whole(locations.mapBoss, gam.gamLocation);
  k.rulingTeam = Char(k.ruler) ? Whole(roster.charTeam, k.ruler) : -1;
  k.st = Whole(roster.charTeam, k.sc);
  k.ut = Whole(roster.charTeam, k.uc);
  k.sameTeam = k.st == k.ut;
  k.mates = TeamMates(cyc, v) > 0;
  k.near = InProximity(cyc, v, 100, 25, 0) > 0;
  k.sees = LineOfSight(cyc, v) > 0;
  // One side naming the other is enough; the two records need not agree.
  k.partners = Whole(roster.charPartner, k.sc) == k.uc || Whole(roster.charPartner, k.uc) == k.sc;
  k.noAnger = players.pAnger[Row(cyc)] == 0 && players.pAnger[Row(v)] == 0;
  // Earlier groups win. The later ones still run after something has been queued, and the draws
  // they make themselves still use up random numbers.
  DistrictReport(k);
  Sides(k);
  Remarks(k);
  Romance(k);
  Powers(k);
  Hostility(k);
  Offers(k);
}
