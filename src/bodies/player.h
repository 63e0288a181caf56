// The scene person: one row of the person tables for each character present in the scene shown,
// built by LoadPlayer from the character's roster row and ticked by the person tick.
//
// Rows 1..no_plays are the persons; row 0 is a data-only copy of the editor's character, so
// code that passes 0 for "no person" reads ordinary values. Rows above no_plays keep what an
// earlier scene left and are never read. Whole fields are int, real ones double.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "characters/character_record.h"  // no_chars, no_limbs, kSlotCount

namespace platform {
class Clip;
}

// Every character could be present at once; rows 0..kMaxPlays.
inline constexpr int kMaxPlays = no_chars;
inline constexpr int kPlayerRows = kMaxPlays + 1;
inline constexpr int kHipOffsetY = -85;  // the hips' height above the feet, design units

struct Players {
  template <class T>
  using PerLimb = std::array<T, no_limbs + 1>;  // limbs 1..13; 0 unused
  template <class T>
  static std::vector<T> Rows(T value = T{}) {
    return std::vector<T>(kPlayerRows, value);
  }
  template <class T>
  static std::vector<PerLimb<T>> LimbRows(T value = T{}) {
    PerLimb<T> row;
    row.fill(value);
    return std::vector<PerLimb<T>>(kPlayerRows, row);
  }

  // Scene-wide.
  int no_plays = 0;     // persons in the scene
  int matchPlayer = 0;  // the person the user controls, 0 none

  // Identity and looks.
  std::vector<int> pChar = Rows<int>();      // roster row of the person's character
  std::vector<int> pCostume = Rows<int>(1);  // Identity worn: 1 civilian, 2 super
  std::vector<int> pRole = Rows<int>(2);     // behaviour role, copied from charRole
  std::vector<double> pScale = Rows(100.0);  // overall size, percent
  std::vector<PerLimb<platform::Clip*>> pLimb = LimbRows<platform::Clip*>(nullptr);
  std::vector<PerLimb<double>> pLimbScale = LimbRows(100.0);  // width percent per limb
  std::vector<PerLimb<double>> pLimbWidth = LimbRows(1.0);    // horizontal scale factor
  std::vector<PerLimb<int>> pLimbID = LimbRows(0);            // draw-list index per limb
  std::vector<std::array<double, kSlotCount + 1>> pLimbAlpha =
      Rows(FilledSlots(1.0));                 // opacity 0-1: limbs 1-13, accessories 14-32
  std::vector<int> pTransform = Rows<int>();  // signed identity-change counter
  std::vector<platform::Clip*> pShadow = Rows<platform::Clip*>(nullptr);
  std::vector<int> pShadowID = Rows<int>();   // draw-list index of the shadow
  std::vector<int> pEyes = Rows<int>(2);      // eyebrows: 0 none, 1 angry, 2 neutral, 3 docile
  std::vector<int> pOldEyes = Rows<int>(-1);  // last applied; -1 forces the next
  std::vector<int> pOldMouth = Rows<int>(-1);
  std::vector<int> pOldBlood = Rows<int>(-1);
  std::vector<int> pBlinkTim = Rows<int>();  // ticks the eyes stay shut
  std::vector<int> pMouth = Rows<int>();     // 0 shut to 4 widest
  std::vector<int> pSpeaking = Rows<int>();  // 1 asks the next facial update to move the mouth
  std::vector<int> pBlood = Rows<int>();     // facial blood, 0 clean to 4

  // Place and motion.
  std::vector<int> pActive = Rows<int>(100);   // 100 present, 1 leaving, 0 removed
  std::vector<double> pX = Rows(0.0);          // world units along the floor
  std::vector<double> pY = Rows(0.0);          // feet on the screen's vertical axis
  std::vector<double> pGround = Rows(0.0);     // floor line under the person: its depth
  std::vector<double> pZ = Rows(0.0);          // body depth for drawing
  std::vector<double> pOverrideZ = Rows(0.0);  // one-sub-step depth, 0 none
  std::vector<double> pFilterZ = Rows(0.0);    // draw depth of the limbs
  std::vector<double> pOldX = Rows(0.0);       // position before this tick's movement
  std::vector<double> pOldY = Rows(0.0);
  std::vector<double> pA = Rows(0.0);        // whole-body rotation, degrees
  std::vector<int> pDir = Rows<int>(1);      // +1 right, -1 left
  std::vector<double> pStagger = Rows(0.0);  // x the body glides toward
  std::vector<double> pAccel = Rows(0.5);    // self-powered flight factor, 0.5-2
  std::vector<double> pFlight = Rows(0.0);   // horizontal speed in the air
  std::vector<double> pGravity = Rows(0.0);  // vertical speed in the air
  std::vector<double> pSpinner = Rows(0.0);  // degrees per tick in the air
  std::vector<double> pLandX = Rows(0.0);    // landing point of a fall, throw or dive
  std::vector<double> pLandY = Rows(0.0);
  std::vector<double> pBounce = Rows(0.0);        // present height of the landing bounce
  std::vector<double> pBounceTarget = Rows(0.0);  // peak of the bounce in progress, 0 none
  std::vector<int> pBounceState = Rows<int>();    // 1 rising, -1 falling
  std::vector<int> pSink = Rows<int>();           // 1 while dropping from an item to the floor
  std::vector<double> pRunUp = Rows(0.0);         // momentum of a run into an attack or grab
  std::vector<int> pExcusedWorld = Rows<int>();   // 1: walls and floor limits ignored this step
  std::vector<int> pExcusedItems = Rows<int>();   // 1: items ignored as obstacles this step
  // How far the body last drawn reached left and right of pX (head, hands and feet included),
  // design units; 0 until drawn. The collision step holds a body that is down by it.
  std::vector<double> pReachLeft = Rows(0.0);
  std::vector<double> pReachRight = Rows(0.0);
  std::vector<int> pPlatform = Rows<int>();  // PlatformCode: 0 floor, 100 + scene item
  std::vector<int> pOldPlatform = Rows<int>();
  std::vector<double> pPlatformX = Rows(0.0);  // point climbed toward: x, height, depth
  std::vector<double> pPlatformY = Rows(0.0);
  std::vector<double> pPlatformZ = Rows(0.0);
  std::vector<int> pSeat = Rows<int>();  // scene item sat on or ridden

  // Animation and pose.
  std::vector<int> pAnim = Rows<int>();  // AnimId of the state
  std::vector<int> pOldAnim = Rows<int>();
  std::vector<int> pAnimTim = Rows<int>();             // ticks in the present state
  std::vector<int> pWalkTim = Rows<int>();             // step-cycle counter
  std::vector<int> pAnimFrame = Rows<int>(1);          // pose the body blends toward
  std::vector<int> pTransition = Rows<int>(1);         // blend ticks; 1 or less snaps
  std::vector<int> pUpperFrame = Rows<int>();          // one-render upper-body pose, 0 none
  std::vector<int> pOldUpperFrame = Rows<int>();       // upper-body pose of the last render
  std::vector<int> pLowerFrame = Rows<int>();          // one-render hips-and-legs pose, 0 none
  std::vector<PerLimb<int>> pLimbFrame = LimbRows(0);  // one-render pose of a limb
  std::vector<PerLimb<int>> pLimbLastAnimFrame = LimbRows(0);  // pose last drawn from
  std::vector<PerLimb<int>> pLimbOldFrame = LimbRows(0);       // drawing shown; -1 refreshes
  std::vector<PerLimb<double>> pLimbX = LimbRows(0.0);         // live offsets, design units
  std::vector<PerLimb<double>> pLimbY = LimbRows(0.0);
  std::vector<PerLimb<double>> pLimbA = LimbRows(0.0);        // live angle, degrees
  std::vector<PerLimb<double>> pLimbS = LimbRows(100.0);      // live length, percent
  std::vector<PerLimb<double>> pLimbOffsetA = LimbRows(0.0);  // one-render extra angle
  std::vector<PerLimb<double>> pLimbZ = LimbRows(0.0);        // one-render depth bias
  std::vector<int> pImitateZ = Rows<int>();  // one-render pose lending its depth ranks
  std::vector<double> pOffsetY = Rows<double>(kHipOffsetY);  // hips' height; reset each render
  std::vector<int> pFreezeFrame = Rows<int>();               // pose held while frozen, 0 not frozen
  std::vector<double> pBreathe = Rows(0.0);                  // breathing offset, 0-0.5
  std::vector<int> pBreatheTim = Rows<int>();                // tick within the breath
  std::vector<int> pBreatheSpeed = Rows<int>(20);            // ticks per breath
  std::vector<int> pSell = Rows<int>();                      // pain pose of the upper body, 0 none
  std::vector<int> pLeftSell = Rows<int>();                  // pain pose of limbs 11-13
  std::vector<int> pRightSell = Rows<int>();                 // pain pose of limbs 8-10
  std::vector<int> pSellTim = Rows<int>();                   // ticks the pain poses remain
  std::vector<double> pSellA = Rows(0.0);                    // lean of a stumble, degrees
  std::vector<int> pHurtTim = Rows<int>(2);                  // least ticks of a hit reaction
  std::vector<int> pTaunt = Rows<int>();                     // ticks left of a gesture overlay
  std::vector<int> pTauntFrame = Rows<int>();  // its pose (negative: a taunt-table row)
  std::vector<int> pTauntTim = Rows<int>();
  std::vector<int> pTauntCycle = Rows<int>();
  std::vector<int> pReaction = Rows<int>();  // gesture queued to play when possible
  std::vector<int> pSting = Rows<int>();     // 1 while the present strike may land
  // [person][other person]: 1 while this body in flight may still knock the other over.
  std::vector<std::array<int, kPlayerRows>> pMultiSting = Rows(std::array<int, kPlayerRows>{});
  // [person][scene item or prop], empty at load; read and write through the Sting helpers.
  std::vector<std::vector<int>> pItemSting = Rows(std::vector<int>{});
  std::vector<std::vector<int>> pWeapSting = Rows(std::vector<int>{});

  // Move links.
  std::vector<int> pGrappling = Rows<int>();  // the person this one moves
  std::vector<int> pGrappler = Rows<int>();   // the person moving this one
  std::vector<int> pGrappleAssist = Rows<int>();
  std::vector<int> pStretched = Rows<int>();
  std::vector<int> pStretchTim = Rows<int>();
  std::vector<int> pReverse = Rows<int>();
  std::vector<int> pReleaseAnim = Rows<int>();

  // Condition.
  std::vector<double> pHealth = Rows(10000.0);  // 0-10000
  std::vector<double> pHP = Rows(0.0);          // balance; 0 knocks down at the next chance
  std::vector<double> pDT = Rows(0.0);          // down time, ticks
  std::vector<int> pDead = Rows<int>();         // 1 dead, or the user's person beaten
  std::vector<double> pFuel = Rows(0.0);        // power energy 0-10000
  std::vector<int> pMental = Rows<int>();       // ticks of mind control left
  std::vector<int> pInjured = Rows<int>();      // injured part 1-4 (5 a mission target), 0 none
  std::vector<int> pBlind = Rows<int>();        // ticks
  std::vector<int> pDizzy = Rows<int>();        // ticks
  std::vector<int> pToiletTim = Rows<int>();    // + bladder, - bowels, 0 none
  std::vector<int> pPukeTim = Rows<int>();      // ticks of vomiting left
  std::vector<std::array<double, 5>> pStat = Rows(std::array<double, 5>{});      // 1-4 live stats
  std::vector<std::array<double, 5>> pShowStat = Rows(std::array<double, 5>{});  // meter values

  // Control and intents.
  std::vector<int> pControl = Rows<int>();      // ControlMode, above 0 a human
  std::vector<int> pGamepad = Rows<int>();      // controller port 0-4
  std::vector<int> pController = Rows<int>();   // person mind-controlling this one
  std::vector<int> pControlling = Rows<int>();  // person this one mind-controls
  std::vector<int> pAttack = Rows<int>();       // AttackCommand
  std::vector<int> pBlock = Rows<int>();        // ticks of block requested
  std::vector<int> pGrapple = Rows<int>();      // grapple request toward pFoc
  std::vector<int> pRun = Rows<int>();          // run request or timer
  std::vector<int> pPickUp = Rows<int>();       // PickUpCode
  std::vector<int> pSetFire = Rows<int>();
  std::vector<int> pCharge = Rows<int>();  // throw strength 1-10 being wound up
  std::vector<int> pDoubleTap = Rows<int>();
  std::vector<int> pDoubleTapTim = Rows<int>();
  std::vector<double> pAim = Rows(0.0);          // -1 up to 1 down
  std::vector<int> pLaserRequest = Rows<int>();  // pending shot, a ProjectileCode
  std::vector<int> pAgenda = Rows<int>();        // AgendaCode
  std::vector<int> pOldAgenda = Rows<int>(-1);   // -1 forces a new wander target
  std::vector<int> pFoc = Rows<int>();           // person acted on
  std::vector<int> pAnger = Rows<int>();         // person fought
  std::vector<int> pAttacker = Rows<int>();      // person who last hurt this one
  // [person][other person]: 0 no greeting yet, 1 waved, 2 met.
  std::vector<std::array<int, kPlayerRows>> pAcknowledge = Rows(std::array<int, kPlayerRows>{});
  std::vector<double> pTX = Rows(0.0);  // walk target
  std::vector<double> pTY = Rows(0.0);
  std::vector<double> pRunX = Rows(0.0);  // run destination
  std::vector<double> pRunY = Rows(0.0);
  std::vector<double> pOverrideX = Rows(0.0);  // forced walk target, both 0 none
  std::vector<double> pOverrideY = Rows(0.0);
  std::vector<double> pFollowX = Rows(20.0);  // arrival tolerance of the walk target
  std::vector<double> pFollowY = Rows(10.0);
  std::vector<int> pFrictionX = Rows<int>();  // push counters against walls and limits
  std::vector<int> pFrictionY = Rows<int>();
  std::vector<int> pNowhere = Rows<int>();    // ticks walking without moving
  std::vector<int> pSatisfied = Rows<int>();  // ticks a computer person stays content

  // Carried things (scene numbers).
  std::vector<int> pHolding = Rows<int>();   // prop in the hand
  std::vector<int> pBag = Rows<int>();       // prop on the back
  std::vector<int> pCarrying = Rows<int>();  // item carried

  // Overhead message.
  std::vector<std::string> pMessageText = Rows(std::string{});
  std::vector<double> pMessageX = Rows(0.0);  // world units
  std::vector<double> pMessageY = Rows(0.0);
  std::vector<int> pMessageColour = Rows<int>();  // 0xRRGGBB
  std::vector<int> pMessageAlpha = Rows<int>();   // percent; 0 hidden

  static std::array<double, kSlotCount + 1> FilledSlots(double value) {
    std::array<double, kSlotCount + 1> a;
    a.fill(value);
    return a;
  }
};
static_assert(sizeof(Players) < (1 << 20),
              "Players is reset on the stack: keep tables on the heap");

inline Players players;

// Says that a caller asked for a row outside 0..kMaxPlays.
void ReportNoPersonRow(int person, const char* caller);
// True for a person row 0..kMaxPlays; anything else is a caller's mistake and is logged. These
// three are asked for every person many times a tick: inline.
inline bool ValidPersonRow(int person, const char* caller) {
  if (person >= 0 && person <= kMaxPlays) [[likely]]
    return true;
  ReportNoPersonRow(person, caller);
  return false;
}

// The index of a person's row in the tables; the caller has checked the number.
inline std::size_t PlayerRow(int person) { return static_cast<std::size_t>(person); }
// A person of the scene (rows 1..no_plays); any other number is no one.
inline bool PersonInScene(int person) {
  return person >= 1 && person <= players.no_plays && person < kPlayerRows;
}
// The roster character a person row plays; 0 when the row holds no valid character.
inline int CharacterOfPerson(int person) {
  if (person < 0 || person >= kPlayerRows) return 0;
  const int c = players.pChar[PlayerRow(person)];
  return c >= 0 && c <= no_chars ? c : 0;
}

// The sting state of a scene item or prop for a person: 0 for any entry never written.
int ItemSting(int person, int item);
void SetItemSting(int person, int item, int value);
int WeapSting(int person, int prop);
void SetWeapSting(int person, int prop, int value);

// Builds the row of the given person from its character (pChar set by the caller, row 0 from
// editChar) for the screen shown: place, facing, state and pose, condition, stats, the 13 limb
// sprites in the worn costume, face and shadow.
void LoadPlayer(int person);
