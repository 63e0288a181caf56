/*
 * Copies a scene person's live state from the players table into its character's roster row, with
 * props and items replaced by their stock numbers and the animation reduced to a state that can
 * last. In story modes a character other than the user's who is inactive or dead is then moved
 * elsewhere. That step comes last because it reads the death just copied and overwrites the
 * location and sometimes the injury.
 */
#include "bodies/preserve_player.h"

#include <cmath>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "characters/roster_queries.h"
#include "core/game_state.h"
#include "core/random.h"
#include "objects/prop_handling.h"
#include "objects/scene_items.h"
#include "platform/log.h"
#include "storylines/wars.h"
#include "world/locations.h"
#include "world/relocation.h"

namespace {

constexpr int kAfterlife = 0;
constexpr int kHospital = 11;
constexpr int kPrisonBlock = 14;
constexpr int kSeated = 4;
constexpr int kCageClimb = 35;  // 35-37 are all stored as the first

// The states a person keeps between scenes; anything else rests standing.
bool KeptState(int anim, bool seated) {
  if (anim == kSeated) return seated;
  if (anim == 6 || anim == 7 || anim == 20 || anim == 31 || anim == 41 || anim == 104) return true;
  return anim >= 90 && anim <= 98;
}

// The climbing states collapse first, so 36 is stored as 35. Sitting needs a seat: state 4 without
// one gives 0, as does a state KeptState does not list, while 95 stays 95.
int RestingState(int anim, bool seated) {
  if (anim >= 35 && anim <= 37) return kCageClimb;
  return KeptState(anim, seated) ? anim : 0;
}

// Mission kinds whose target is a location, not a character.
bool TargetIsLocation(int kind) { return kind == 10 || kind == 11 || (kind >= 14 && kind <= 17); }

bool MissionConcerns(int c) {
  return gam.gamMission > 0 && !TargetIsLocation(gam.gamMission) && mission.missionTarget == c;
}

// A pending promo is negative when it addresses the user's civilian identity.
bool InjuryOffer(double pending) {
  const double promo = std::fabs(pending);
  return promo == 140 || promo == 141 || promo == 142;
}

void Depart(int person, int c) {
  auto& r = roster;
  const size_t k = static_cast<size_t>(c);
  LeaveWar(person);
  // A mission's target is given 0, so it is never sent to the hospital or the prison from here.
  // For others -1 and 0 mean the afterlife when dead or a random location when alive.
  const int roll = MissionConcerns(c) ? 0 : Rnd(-1, 2);
  if (roll <= 0) {
    if (r.charDead[k] > 0) {
      RelocateChar(c, kAfterlife, 0, 0);
      RemoveRelationships(c);
    } else {
      RelocateChar(c, RandomLocation(c), 0, 0);
    }
  } else if (roll == 1) {
    RelocateChar(c, kHospital, 0, 0);
    // This outcome revives a dead character, and the new injury replaces the one copied from the
    // scene.
    r.charDead[k] = 0;
    r.charInjured[k] = Rnd(0, 4);
  } else {
    RelocateChar(c, kPrisonBlock, 0, 0);
    r.charDead[k] = 0;
  }
}

}  // namespace

void PreservePlayer(int person) {
  if (person < 1 || person > players.no_plays || person >= kPlayerRows) {
    platform::LogError("PreservePlayer: no person " + std::to_string(person));
    return;
  }
  const auto& p = players;
  const size_t n = static_cast<size_t>(person);
  const int c = p.pChar[n];
  if (c < 1 || c > no_chars) {
    platform::LogError("PreservePlayer: person " + std::to_string(person) + " has no character");
    return;
  }
  auto& r = roster;
  const size_t k = static_cast<size_t>(c);
  const bool story = gam.gamMode > 0;

  r.charLocation[k] = gam.gamLocation;
  // Unless the overrides add up to 0, the roster keeps its earlier position. The height stored is
  // the ground under the person, not pY.
  if (p.pOverrideX[n] + p.pOverrideY[n] == 0) {
    r.charX[k] = p.pX[n];
    r.charY[k] = p.pGround[n];
  }
  r.charDir[k] = p.pDir[n];
  r.charAnim[k] = RestingState(p.pAnim[n], p.pSeat[n] > 0);
  r.charAnimFrame[k] = p.pAnimFrame[n];

  r.charHolding[k] = PropStockID(p.pHolding[n]);
  r.charBag[k] = PropStockID(p.pBag[n]);
  r.charCarrying[k] = ItemStockID(p.pCarrying[n]);
  r.charSeat[k] = ItemStockID(p.pSeat[n]);
  // Above 100 the value is an item number plus 100: 103 becomes 100 plus the stock number of item
  // 3.
  r.charPlatform[k] =
      p.pPlatform[n] > 100 ? 100 + ItemStockID(p.pPlatform[n] - 100) : p.pPlatform[n];

  r.charCostume[k] = p.pCostume[n];
  r.charHealth[k] = p.pHealth[n];
  r.charHP[k] = p.pHP[n];
  r.charDT[k] = p.pDT[n];
  r.charBlind[k] = p.pBlind[n];
  r.charDizzy[k] = p.pDizzy[n];
  r.charBlood[k] = p.pBlood[n];
  r.charInjured[k] = p.pInjured[n];
  // A fight scene is play: dying in one does not kill the character in the city.
  if (story) r.charDead[k] = p.pDead[n];
  r.charFuel[k] = p.pFuel[n];
  r.charMental[k] = p.pMental[n];
  r.charToiletTim[k] = c == gam.gamChar ? p.pToiletTim[n] : 0;

  if (gam.gamLocation == kHospital && InjuryOffer(r.charPromo[k])) r.charPromo[k] = 0;

  const bool gone = p.pActive[n] <= 1 || r.charDead[k] > 0;
  if (story && gone && c != gam.gamChar) Depart(person, c);
}
