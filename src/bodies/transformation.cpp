/*
 * Moves a scene person between its civilian and its super identity, driven by one signed counter,
 * pTransform. A positive counter leads to the super identity, a negative one to the civilian, 0
 * means no change is running, and the size selects the style of change and how far it has come.
 * Each call of ManageTransformations may start a change, lets onlookers learn the secret, advances
 * the counter and then deals with the consequences. The roster's charCostume holds the identity
 * from the end of the previous call, so it must be brought up to date last.
 */
#include "bodies/transformation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/animation_frame.h"
#include "bodies/dressing.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "bodies/step_trace.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/control_state.h"
#include "control/perception.h"
#include "conversations/promo.h"
#include "conversations/promo_queue.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "storylines/defeat.h"
#include "storylines/relationships.h"
#include "storylines/war_promos.h"
#include "storylines/wars.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/camera.h"
#include "world/locations.h"

namespace {

constexpr int kSuperIdentity = kSuper;
constexpr int kGradual = 1, kInstant = 2, kFeetFirst = 3, kHeadFirst = 4, kUncontrollable = 5;
constexpr int kFeetFirstEnd = 28, kHeadFirstEnd = 38;
constexpr int kCorner = 50;        // design units: a press this near the top-left corner asks
constexpr int kFuelToChange = 25;  // power energy a change into the costume needs
constexpr int kFuelToRisk = 100;   // a civilian changes by chance only above this
constexpr int kCivilianOdds = 15000;
constexpr int kMissionOdds = 250;   // the person a mission wants unmasked changes this readily
constexpr int kLearnIdentity = 13;  // the mission to learn a secret identity
constexpr int kSightX = 300, kSightY = 100, kOnScreenMargin = 25;
constexpr int kSizeGrows = 10;  // identities further apart in size than this grow audibly
constexpr int kFitAnim = 102;   // the uncontrollable change's fit
constexpr double kFadeStep = 0.05;
constexpr double kShadowShare = 0.3;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }
bool Person(int cyc) { return PersonInScene(cyc); }
// Gives 0 for a person not in the scene or a character number outside the roster. Kind, TeamOfChar
// and Knows accept that 0 and answer 0 or false.
int CharOf(int cyc) {
  const int c = Person(cyc) ? players.pChar[Row(cyc)] : 0;
  return c >= 1 && c <= no_chars ? c : 0;
}
int Kind(int c) { return c > 0 ? ToWhole(roster.charTransform[Row(c)]) : 0; }
int TeamOfChar(int c) {
  const int team = c > 0 ? ToWhole(roster.charTeam[Row(c)]) : 0;
  return team >= 0 && team <= 2 ? team : 0;
}
// Knowledge runs one way: a knowing b's secret says nothing about b knowing a's.
bool Knows(int a, int b) { return a > 0 && b > 0 && roster.charKnowledge[Row(a)][Row(b)] > 0; }
bool HerePlace() { return gam.gamLocation >= 0 && gam.gamLocation <= no_locations; }
// Outside the valid locations this is 0, which never matches a real character.
int Ruler() { return HerePlace() ? ToWhole(locations.mapBoss[Row(gam.gamLocation)]) : 0; }
bool WarHere() { return HerePlace() && locations.mapThreat[Row(gam.gamLocation)] > 0; }
bool UnmaskMission(int c) { return gam.gamMission == kLearnIdentity && mission.missionTarget == c; }
int Sign(int n) { return n < 0 ? -1 : 1; }

// The limbs each step of a change by limbs replaces: by the size of the counter counted from
// the first size of the feet-first band.
constexpr std::array<std::array<int, 2>, 8> kLimbSteps = {
    {{5, 7}, {4, 6}, {1, 0}, {10, 13}, {9, 12}, {8, 11}, {2, 0}, {3, 0}}};

// The limb each costume piece is dressed inside (slots 14-32).
int ParentLimb(int slot) {
  switch (slot) {
    case kSlotHipPattern:
      return 1;
    case kSlotShirt:
    case kSlotBodyAccessoryA:
    case kSlotBodyAccessoryB:
      return 2;
    case kSlotHairstyle:
    case kSlotBeard:
    case kSlotHeadwear:
    case kSlotHeadwear2:
      return 3;
    case kSlotRightSleeve:
      return 8;
    case kSlotLeftSleeve:
      return 11;
    case kSlotRightWristband:
      return 9;
    case kSlotLeftWristband:
      return 12;
    case kSlotRightGlove:
      return 10;
    case kSlotLeftGlove:
      return 13;
    case kSlotRightShorts:
      return 4;
    case kSlotLeftShorts:
      return 6;
    case kSlotRightFootwear:
      return 5;
    case kSlotLeftFootwear:
      return 7;
    default:
      // The hair extension ends up here: it hangs inside the hairstyle rather than directly in a
      // limb, so TransformColours tints it together with the hair.
      return 0;
  }
}

void Tint(platform::Clip* clip, ScratchColour t) {
  if (clip == nullptr) return;
  // Starting from the clip's present transform keeps whatever else it holds; just the three
  // multipliers are replaced.
  platform::ColourTransform ct = clip->GetColourTransform();
  ct.redMultiplier = t.r;
  ct.greenMultiplier = t.g;
  ct.blueMultiplier = t.b;
  clip->SetColourTransform(ct);
}

// A piece sits inside its limb's clip and takes on the limb's tint as well, so that tint is
// divided out first. A piece meant to show 0.4 in a limb tinted 0.8 gets 0.5, since 0.5 × 0.8 =
// 0.4. A limb channel of 0 cannot be divided by and leaves the piece's value as it is.
ScratchColour Over(ScratchColour t, ScratchColour by) {
  auto divide = [](double a, double b) { return b > 0 ? a / b : a; };
  return {divide(t.r, by.r), divide(t.g, by.g), divide(t.b, by.b)};
}

double Ease(double live, double target, double transition) {
  return SmoothTransition(live * 100, target * 100, transition) / 100;
}

platform::Clip* LimbClip(int cyc, int limb) { return players.pLimb[Row(cyc)][Row(limb)]; }

void Sound(const SoundName& sound, int cyc, double volume) {
  ProduceSound(sound, players.pX[Row(cyc)], players.pGround[Row(cyc)], volume);
}

// A press in the corner, or the controller's left stick, asks for a change.
bool StickPressed(int cyc) {
  const int port = players.pGamepad[Row(cyc)];
  return port >= 0 && port <= kPadPorts && pads.padLeftStickPress[Row(port)] > 0;
}

bool AskedByHand(int cyc) {
  const auto& P = players;
  const std::size_t n = Row(cyc);
  const int user = P.matchPlayer;
  // Someone who neither controls another person nor is controlled. While the user's person
  // controls somebody, a corner press therefore changes the controlled person and not the user's
  // own.
  const bool free = P.pControlling[n] == 0 && P.pController[n] == 0;
  const bool userSteers =
      (cyc == user && free) || (Person(user) && P.pControlling[Row(user)] == cyc);
  const bool corner = ctl.cClick == 1 && ctl.cMouseSX < kCorner && ctl.cMouseSY < kCorner;
  if (userSteers && corner) return true;
  if (P.pControl[n] > 0 && free && StickPressed(cyc)) return true;
  // A controlled person also answers to the stick of whoever controls it.
  const int master = P.pController[n];
  return Person(master) && P.pControl[Row(master)] > 0 && StickPressed(master);
}

void Start(int cyc, int c, int direction) {
  PlayTransformSound(cyc);
  players.pTransform[Row(cyc)] = direction * GetTransformCode(c);
}

// The change starts when a roll from 0 to chance gives 0, so a smaller bound makes it likelier.
// For a civilian more fuel lowers the bound: fuel 200 gives 14800, a fight cuts it to 3700, being
// off screen to 1850 and an uncontrollable kind to 462.
void ByChance(int cyc, int c) {
  const auto& P = players;
  const std::size_t n = Row(cyc);
  const int fuel = ToWhole(P.pFuel[n]);
  const bool riled = P.pAnger[n] > 0 || Ruler() == c;
  const bool offScreen = OnScreen(P.pX[n], P.pY[n], 0) == 0;
  const bool wild = Kind(c) == kUncontrollable;
  if (P.pCostume[n] == kCivilian) {
    if (fuel <= kFuelToRisk) return;
    int chance = kCivilianOdds - fuel;
    if (FightsAnyone(cyc) || riled) chance /= 4;
    if (offScreen) chance /= 2;
    if (wild) chance /= 4;
    if (UnmaskMission(c) && chance > kMissionOdds) chance = kMissionOdds;
    if (Rnd(0, chance) == 0) Start(cyc, c, 1);
    return;
  }
  // In costume the bound is the fuel itself, so a drained person changes back soon. A fight works
  // the other way round from the civilian case and delays the change: fuel 80 while riled gives
  // 160, and fighting makes that 1600.
  int chance = fuel;
  if (riled) chance *= 2;
  if (offScreen) chance /= 2;
  if (wild) chance /= 2;
  if (FightsAnyone(cyc)) chance *= 10;
  if (UnmaskMission(c) && chance > kMissionOdds) chance = kMissionOdds;
  if (Rnd(0, chance) == 0) Start(cyc, c, -1);
}

void Requests(int cyc, int c) {
  const std::size_t n = Row(cyc);
  auto& P = players;
  // A running change is never restarted or reversed, and a frozen person or one whose character
  // has no kind of change starts none.
  if (P.pTransform[n] != 0 || Kind(c) <= 0 || P.pFreezeFrame[n] != 0) return;
  if (Kind(c) != kUncontrollable && AskedByHand(cyc)) {
    Sound(sounds.sTransformation, cyc, 0.5);
    if (P.pCostume[n] != kCivilian) {
      Start(cyc, c, -1);
    } else if (P.pFuel[n] > kFuelToChange) {
      Start(cyc, c, 1);
    } else {
      ProduceSound(sounds.sBlock, 0, 0, 1);
    }
  }
  // The counter is tested again because the request above may just have set it, and a chance
  // change must not replace it. People under control change by chance only if their kind is
  // uncontrollable.
  if (P.pTransform[n] == 0 && (P.pControl[n] == 0 || Kind(c) == kUncontrollable)) ByChance(cyc, c);
}

// A witness must have a character that does not know the secret yet, be held by or holding nobody
// except the changing person, and have it in view. The user's person on the mission to unmask this
// character skips the grapple and view tests, but both people must still be on screen.
bool Sees(int v, int cyc, int c) {
  const auto& P = players;
  const std::size_t m = Row(v);
  const int vc = CharOf(v);
  if (vc == 0 || Knows(vc, c)) return false;
  const bool told = v == P.matchPlayer && UnmaskMission(c);
  const bool free = (P.pGrappling[m] == 0 || P.pGrappling[m] == cyc) &&
                    (P.pGrappler[m] == 0 || P.pGrappler[m] == cyc);
  if (!free && !told) return false;
  const bool looks = InProximity(v, cyc, kSightX, kSightY, 1) > 0 && P.pDT[m] <= 0;
  if (!looks && !told) return false;
  return OnScreen(P.pX[m], P.pY[m], kOnScreenMargin) != 0 &&
         OnScreen(P.pX[Row(cyc)], P.pY[Row(cyc)], kOnScreenMargin) != 0;
}

// What the witness of the user's change says about it, or what the user's person says to the
// one it saw change: pick the first of the pair, then overrule by ties and feelings.
int Reaction(int v, int cyc, int first, int mates, int rivals, int disliked, int liked) {
  const int vc = CharOf(v), c = CharOf(cyc);
  // Later tests overrule earlier ones: feelings beat rival teams, which beat being team mates.
  // With the user's change (200, 200, 201, 209, 210), a team mate who dislikes the person says
  // 209. Team 0 counts as no team, so it makes no rivals.
  int id = Rnd(first, first + 1);
  if (TeamMates(v, cyc) > 0) id = mates;
  const int tv = TeamOfChar(vc), tc = TeamOfChar(c);
  if (tv > 0 && tc > 0 && tv != tc) id = rivals;
  const int feeling = GetRelationship(vc, c, players.pCostume[Row(cyc)]);
  if (feeling < 0) id = disliked;
  if (feeling > 0) id = liked;
  return id;
}

void Witnesses(int cyc, int c) {
  const auto& P = players;
  const std::size_t n = Row(cyc);
  const int counter = P.pTransform[n];
  // The change counts as starting while the costume worn is not yet the one the counter leads to.
  // The instant, gradual and limb changes write pCostume in their first step, which is why
  // witnesses are looked for before Step runs.
  const bool starting = (counter < 0 && P.pCostume[n] != kCivilian) ||
                        (counter > 0 && P.pCostume[n] != kSuperIdentity);
  if (!starting) return;
  const int user = P.matchPlayer;
  for (int v = 1; v <= P.no_plays; ++v) {
    if (v == cyc || !Sees(v, cyc, c)) continue;
    const int vc = CharOf(v);
    platform::Log(roster.charName[Row(vc)][2] + " witnessed the transformation of " +
                  roster.charName[Row(c)][2]);
    // Once this is set, Sees turns the same witness down, so nobody learns or remarks on the
    // secret twice. It also lets Changed keep the witness's anger at the new identity.
    roster.charKnowledge[Row(vc)][Row(c)] = 1;
    if (cyc == user) RiskPromo(vc, Reaction(v, cyc, 200, 200, 201, 209, 210), counter, 0);
    if (v == user) {
      RiskPromo(c, Reaction(v, cyc, 226, 226, 227, 227, 226), counter, 0);
      if (UnmaskMission(c) && promo.matchPromo == 0) {
        TriggerPromo(v, cyc, Rnd(200, 201));
        roster.charPromoVariable[Row(gam.gamChar)] = counter;
      }
    }
  }
}

void Wear(int cyc, int c, int coz, int includeScale) {
  players.pCostume[Row(cyc)] = coz;
  UpdateCostume(cyc, c, coz, includeScale);
}

// FindMaterial is not told a costume, so the identity to ask about is put in pCostume for the call
// and the real one restored afterwards.
bool MetalIn(int cyc, int limb, int coz) {
  int& worn = players.pCostume[Row(cyc)];
  const int kept = worn;
  worn = coz;
  const bool metal = FindMaterial(cyc, limb) == kMaterialMetal;
  worn = kept;
  return metal;
}

// One step of a change by limbs: this step's limbs take the new identity's pieces.
void LimbStep(int cyc, int c, int size, int direction) {
  const int coz = direction > 0 ? kSuperIdentity : kCivilian;
  players.pCostume[Row(cyc)] = coz;
  // The head-first band reads the table backwards: size 38 gives entry 0, limbs 5 and 7, and 37
  // gives entry 1, limbs 4 and 6. In the feet-first band the entry is the distance from the band's
  // start, so 28 must not lie more than seven above it.
  const int step = size <= kFeetFirstEnd ? size - kTransformFeetFirst : kHeadFirstEnd - size;
  int last = 0;
  for (int limb : kLimbSteps[Row(step)]) {
    // A 0 fills the second place of a step that replaces a single limb.
    if (limb == 0) continue;
    ReplaceLimb(cyc, limb, CostumeVariant(c, coz, limb), 1);
    last = limb;
  }
  const int left = coz == kSuperIdentity ? kCivilian : kSuperIdentity;
  // The last limb replaced decides the sound, and metal in either identity is enough for the
  // metallic pair 7 and 8.
  const bool metal = MetalIn(cyc, last, coz) || MetalIn(cyc, last, left);
  const int k = metal ? Rnd(7, 8) : Rnd(3, 4);
  if (Row(k) < sounds.sStep.size()) Sound(sounds.sStep[Row(k)], cyc, RndDec(0, 1));
}

// The counter's step: 0 once its band is over.
int Step(int cyc, int c, int counter) {
  const int size = std::abs(counter), direction = Sign(counter);
  const int coz = players.pCostume[Row(cyc)];
  if (size == kTransformInstant) {
    Wear(cyc, c, direction > 0 ? kSuperIdentity : kCivilian, 1);
    return 0;
  }
  if (size >= kTransformGradual && size <= kTransformGradualEnd) {
    // The new costume is put on in the first step only, without its sizes, so that the two calls
    // below can ease size and colour towards it over the rest of the band.
    if (direction < 0 && coz != kCivilian) Wear(cyc, c, kCivilian, 0);
    if (direction > 0 && coz != kSuperIdentity) Wear(cyc, c, kSuperIdentity, 0);
    const int worn = players.pCostume[Row(cyc)];
    TransformScale(cyc, worn, 5);
    TransformColours(cyc, worn, 0, 0, 0, 5);
    return size == kTransformGradualEnd ? 0 : counter + direction;
  }
  if ((size >= kTransformFeetFirst && size <= kFeetFirstEnd) ||
      (size >= kTransformHeadFirst && size <= kHeadFirstEnd)) {
    LimbStep(cyc, c, size, direction);
    return size == kFeetFirstEnd || size == kHeadFirstEnd ? 0 : counter + direction;
  }
  if (size >= kTransformFade && size <= kTransformFadeEnd) {
    // A positive counter fades the person down to 0.05 and a negative one brings it back to full.
    // The costume is not touched here.
    TransformVisibility(cyc, direction < 0 ? 1 : kFadeStep);
    return size == kTransformFadeEnd ? 0 : counter + direction;
  }
  // A size no band holds (set by a damaged caller) would count on for ever: it ends here.
  platform::LogError("P" + std::to_string(cyc) + ": transformation counter " +
                     std::to_string(counter) + " is in no band; stopped");
  return 0;
}

// What follows once the identity worn has changed in this step.
void Changed(int cyc, int c, int fightersBefore) {
  auto& P = players;
  // Someone angry at the old identity who does not know the secret cannot link it to the new one,
  // so the anger is dropped.
  for (int v = 1; v <= P.no_plays; ++v)
    if (P.pAnger[Row(v)] == cyc && !Knows(CharOf(v), c)) P.pAnger[Row(v)] = 0;
  const int team = TeamOfChar(c);
  // The war ends only in story modes and only if this team had fighters before the step and has
  // none after it. Without a war here fightersBefore is 0, which rules this out.
  if (gam.gamMode > 0 && fightersBefore > 0 && CountCombatants(team) == 0) {
    platform::Log(roster.charName[Row(c)][2] + " disappearing as the last known member");
    EndWar(P.pAttacker[Row(cyc)], cyc, 1);
  }
  JoinWarByChange(cyc);
}

}  // namespace

void ManageTransformations(int cyc) {
  TraceStep("ManageTransformations", cyc);
  const int c = CharOf(cyc);
  if (c == 0) return;
  auto& P = players;
  const std::size_t n = Row(cyc);
  // Counted before the step, because Changed compares it with the count after the identity has
  // switched.
  const int fightersBefore = WarHere() ? CountCombatants(TeamOfChar(c)) : 0;
  Requests(cyc, c);
  Witnesses(cyc, c);
  if (P.pTransform[n] != 0) P.pTransform[n] = Step(cyc, c, P.pTransform[n]);
  // The roster still holds the identity from the previous call, so a difference means it has
  // switched since. Updating the roster before this test would hide the change.
  if (ToWhole(roster.charCostume[Row(c)]) != P.pCostume[n]) Changed(cyc, c, fightersBefore);
  roster.charCostume[Row(c)] = P.pCostume[n];
}

// The two limb orders swap for the way back: kind 3 puts the costume on feet first and takes it
// off head first, so the last limb changed is the first to return. Other kinds, and a character
// number out of range, get the gradual change, apart from the instant kind.
int GetTransformCode(int char_) {
  if (char_ < 1 || char_ > no_chars) return kTransformGradual;
  const bool super = ToWhole(roster.charCostume[Row(char_)]) == kSuperIdentity;
  switch (Kind(char_)) {
    case kInstant:
      return kTransformInstant;
    case kFeetFirst:
      return super ? kTransformHeadFirst : kTransformFeetFirst;
    case kHeadFirst:
      return super ? kTransformFeetFirst : kTransformHeadFirst;
    default:
      return kTransformGradual;
  }
}

void PlayTransformSound(int cyc) {
  const int c = CharOf(cyc);
  if (c == 0) return;
  const int kind = Kind(c);
  if (kind == kGradual || kind == kUncontrollable) {
    const auto& scale = roster.charScale[Row(c)];
    // Entry 0 of each identity is the overall size. A difference above 10 either way plays the
    // growing sound; otherwise the costume worn before the change decides.
    if (std::abs(scale[2][0] - scale[1][0]) > kSizeGrows)
      Sound(sounds.sGrow, cyc, 1);
    else if (players.pCostume[Row(cyc)] == kCivilian)
      Sound(sounds.sTransformation, cyc, 0.5);
    else
      Sound(sounds.sCape, cyc, RndDec(0.25, 0.5));
  }
  if (kind == kInstant) Sound(sounds.sSwing, cyc, 0.5);
  const int anim = players.pAnim[Row(cyc)];
  // The fit begins only from these three animations, so other actions are not interrupted.
  if (kind == kUncontrollable && (anim == 0 || anim == 10 || anim == 96)) ChangeAnim(cyc, kFitAnim);
}

void TransformScale(int cyc, int targetCoz, double transition) {
  const int c = CharOf(cyc);
  if (c == 0 || targetCoz < 1 || targetCoz > 2) return;
  auto& P = players;
  const std::size_t n = Row(cyc);
  const auto& sizes = roster.charScale[Row(c)][Row(targetCoz)];
  // The overall size is eased first because the shadow and the limb widths below are worked out
  // from its new value.
  P.pScale[n] = SmoothTransition(P.pScale[n], sizes[0], transition);
  if (platform::Clip* shadow = P.pShadow[n]) {
    shadow->scaleX = P.pScale[n] / 100 * cam.camZoom;
    shadow->scaleY = P.pScale[n] / 100 * cam.camZoom;
  }
  for (int limb = 1; limb <= no_limbs; ++limb) {
    double& width = P.pLimbScale[n][Row(limb)];
    width = SmoothTransition(width, sizes[Row(limb)], transition);
    // Both sizes are percentages: a limb at 120 on a person at 90 aims for 1.2 × 0.9 = 1.08. The
    // target uses the limb's eased size, so the width follows it gradually.
    P.pLimbWidth[n][Row(limb)] =
        SmoothTransition(P.pLimbWidth[n][Row(limb)], width / 100 * P.pScale[n] / 100, transition);
  }
}

// Identity 0 eases every slot towards the colour passed in; identities 1 and 2 use their own tints
// and ignore it. The eased tints are stored under the live identity, so the next call carries on
// from them. All slots are eased before any clip is tinted, since a piece's tint also depends on
// its limb's.
void TransformColours(int cyc, int coz, double red, double green, double blue, double transition) {
  const int c = CharOf(cyc);
  if (c == 0 || coz < 0 || coz > 2) return;
  std::array<ScratchColour, kSlotCount + 1> live{};
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const ScratchColour target =
        coz > 0 ? CostumeTint(c, coz, slot) : ScratchColour{red, green, blue};
    ScratchColour now = CostumeTint(c, kIdentityLive, slot);
    // The extension is tinted at the hair's turn, with the colour it has before this pass.
    live[Row(slot)] = now;
    now = {Ease(now.r, target.r, transition), Ease(now.g, target.g, transition),
           Ease(now.b, target.b, transition)};
    SetCostumeTint(c, kIdentityLive, slot, now);
    if (slot != kSlotHairExtension) live[Row(slot)] = now;
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (slot <= no_limbs) {
      Tint(LimbClip(cyc, slot), live[Row(slot)]);
      continue;
    }
    const int parent = ParentLimb(slot);
    platform::Clip* holder = parent > 0 ? LimbClip(cyc, parent) : nullptr;
    // A missing limb or piece is merely not drawn in the new tint; its stored colour has already
    // moved on.
    if (holder == nullptr) continue;
    platform::Clip* piece = holder->Child(AccessoryName(slot));
    if (piece == nullptr) continue;
    Tint(piece, Over(live[Row(slot)], live[Row(parent)]));
    if (slot == kSlotHairstyle) Tint(piece->Child("Extension"), live[Row(kSlotHairExtension)]);
  }
}

void TransformVisibility(int cyc, double newAlpha) {
  if (!Person(cyc)) return;
  auto& P = players;
  const std::size_t n = Row(cyc);
  for (int limb = 1; limb <= no_limbs; ++limb) {
    double& alpha = P.pLimbAlpha[n][Row(limb)];
    // Two steps of 0.05 are taken per call, so a limb at 1 heading for 0.05 stands at about 0.9
    // after the first. A downward step that passes the target is taken back by the second test.
    for (int k = 0; k < 2; ++k) {
      if (alpha > newAlpha) alpha -= kFadeStep;
      if (alpha < newAlpha) alpha += kFadeStep;
    }
    if (platform::Clip* clip = LimbClip(cyc, limb)) clip->SetAlpha(alpha);
  }
  // The shadow follows limb 1 at three tenths of its alpha: 0.5 there gives 0.15 here.
  if (platform::Clip* shadow = P.pShadow[n]) shadow->SetAlpha(kShadowShare * P.pLimbAlpha[n][1]);
}
