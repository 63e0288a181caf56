// Held, worn and bagged props bound to their holder's limbs, the drawing of every prop, and the
// states a prop carries from tick to tick: the laser sword's beam, the muzzle flare, ringing
// and fire.
#include "objects/held_props.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bodies/draw_list.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "characters/costume_rules.h"
#include "control/alerts.h"
#include "conversations/promo.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/utilities.h"
#include "core/whole_number.h"
#include "objects/explosions.h"
#include "objects/item_types.h"
#include "objects/item_use.h"
#include "objects/prop_motion.h"
#include "objects/prop_types.h"
#include "objects/scene_items.h"
#include "objects/scene_objects.h"
#include "objects/scene_props.h"
#include "objects/spurts.h"
#include "objects/stocks.h"
#include "platform/display.h"
#include "ui/music.h"
#include "ui/sound_effects.h"
#include "ui/sound_table.h"
#include "world/arena.h"
#include "world/camera.h"
#include "world/lighting.h"

namespace {

constexpr int kBathroom = 5;
constexpr int kShin = 5, kLeftShin = 7;
constexpr int kSteelChairGrip = 2, kShieldGrip = -2, kBowGrip = 6, kBigGunGrip = 7, kRifleGrip = 8;
constexpr int kBowShot = 1183, kBowReady = 1152, kReadingPose = 1055;
constexpr int kChairSwingFirst = 350, kChairSwingLast = 352;
constexpr int kBagOfCoins = 30;
constexpr int kBodyAway = 3;  // the body's drawing seen from behind
constexpr int kFirstMissionCall = 560, kLastMissionCall = 599;

std::size_t Row(int n) { return static_cast<std::size_t>(n); }

// Takes the lower of the stated count and the last index the arrays really have, so a count that
// runs ahead of the arrays never leads outside them; with empty arrays it is -1 and no row is
// valid.
int Entries() {
  return std::min(sceneObjects.no_weaps, static_cast<int>(weaps.weapType.size()) - 1);
}

// Rows start at 1; a holder's or bag's 0 therefore fails this test and reads as no prop.
bool PropRow(int e) { return e >= 1 && e <= Entries(); }

int Type(int e) { return weaps.weapType[Row(e)]; }

// Halves go up, not away from zero: -2.5 gives -2, where std::round would give -3.
double Round(double v) { return std::floor(v + 0.5); }

// Null when the prop has no sprite, so callers test the result before they touch the part.
platform::Clip* Part(int e, const char* name) {
  platform::Clip* sprite = weaps.weapSprite[Row(e)];
  return sprite != nullptr ? sprite->Child(name) : nullptr;
}

// The depth key of one of the holder's limbs in the draw list.
double LimbKey(int p, int limb) {
  const int entry = players.pLimbID[Row(p)][Row(limb)];
  const auto& list = drawList.unsortedEntities;
  return entry >= 0 && Row(entry) < list.size() ? list[Row(entry)].displayZ : 0;
}

// An entry outside the draw list yields 0 instead of reading past its end.
double EntryKey(int entry) {
  const auto& list = drawList.unsortedEntities;
  return entry >= 0 && Row(entry) < list.size() ? list[Row(entry)].displayZ : 0;
}

// The hand's drawings that show the palm toward the viewer.
bool OpenHand(int f) { return f == 2 || f == 5 || f == 7 || f == 10 || f == 12; }

// The previous upper-body frame counts as well as the present one, so a pose still holds on the
// tick it is entered or left.
bool Shows(int p, int pose) {
  return players.pAnimFrame[Row(p)] == pose || players.pOldUpperFrame[Row(p)] == pose;
}

// The bow is drawn and loosed in strike 1183 from its second tick, or at once when re-entered.
bool Shooting(int p) {
  const std::size_t q = Row(p);
  return players.pAnim[q] == kBowShot &&
         (players.pAnimTim[q] >= 2 || players.pOldAnim[q] == kBowShot);
}

// The bow's drawing by the shot's tick: drawn, held, loosed, drawn again.
int BowFrame(int t) {
  if (t <= 3) return 3;
  if (t == 4) return 4;
  if (t == 5) return 5;
  if (t <= 101) return 6;
  switch (t) {
    case 102:
      return 4;
    case 103:
      return 3;
    case 104:
      return 7;
    case 105:
      return 3;
    case 106:
      return 4;
    case 107:
      return 3;
    default:
      return 6;
  }
}

// Baggy costumes need worn props and aimed guns sorted above the body or head instead of the hips;
// Bind asks this for both.
bool Baggy(int p) { return FindBagginess(players.pChar[Row(p)], players.pCostume[Row(p)]) == 2; }

// Binds a held prop to its limb; returns its depth key.
double Bind(int e, int h) {
  // Later steps override earlier ones here: the hand sets the first depth key, then worn places,
  // aimed guns, shins, the chair swing and finally the bag may replace it. Keep that order when
  // adding a case.
  const std::size_t i = Row(e), q = Row(h);
  auto& P = players;
  const int type = Type(e), grip = weapTypes.weapHold[Row(type)];
  const bool bag = P.pBag[q] == e;
  const int wear = weaps.weapWear[i];
  // Nonzero here, because PlaceWeapon has already checked the prop's row and its holder.
  const int limb = BindingLimb(e);
  platform::Clip* sprite = P.pLimb[q][Row(limb)];
  // The limb's sprite holds screen coordinates, so they are turned back into world ones, which
  // Draw later projects through the camera. With no limb sprite the prop sits 100 above the
  // holder's own point.
  weaps.weapX[i] = sprite != nullptr ? ZoomedX(sprite->x) : P.pX[q];
  weaps.weapY[i] = sprite != nullptr ? ZoomedY(sprite->y) : P.pY[q] - 100;
  weaps.weapGround[i] = P.pGround[q];
  weaps.weapGravity[i] = weaps.weapFlight[i] = 0;
  // A dangling prop in the hand does not copy the hand's turn: now and then, while the holder's
  // animation is not 0, it gets a new target within 25 degrees of upright, and Draw swings it
  // there.
  if (weapTypes.weapDangle[Row(type)] > 0 && wear == 0 && !bag) {
    if (ToWhole(RandomUnit() * 10) <= 1 && P.pAnim[q] != 0)
      weaps.weapTargetAngle[i] = ToWhole(RandomUnit() * 50) - 25;
  } else if (sprite != nullptr) {
    // Angle and target are set together, so Draw finds no gap to ease and the prop turns with the
    // limb without lag.
    weaps.weapAngle[i] = weaps.weapTargetAngle[i] = sprite->rotation;
  }

  const int f = P.pLimbOldFrame[q][kPropRightHand];
  const bool away = P.pLimbOldFrame[q][kPropBody] == kBodyAway;
  const double hand = LimbKey(h, kPropRightHand), body = LimbKey(h, kPropBody);
  // With the palm toward the viewer the prop sorts above the hand, otherwise below it: a hand at
  // 412 gives 413 or 411. A shield on the forearm goes the opposite way, under the body or over
  // the hand.
  double key = 0;
  if (OpenHand(f) && !away)
    key = grip == kShieldGrip ? body - 1 : hand + 1;
  else
    key = grip == kShieldGrip ? hand + 1 : hand - 1;
  // Worn at the hips or body, the prop leaves the hand's key and sorts just above the hips, or
  // above the body in a baggy costume. Seen from behind, it keeps the key found above.
  if ((wear == kPropHips || wear == kPropBody) && !away)
    key = Baggy(h) ? body + 0.1 : LimbKey(h, kPropHips) + 0.1;
  // The aiming test reads the body's own last pose, not the holder's animation number.
  const int bodyPose = P.pLimbLastAnimFrame[q][kPropBody];
  const bool aiming =
      (bodyPose >= 1035 && bodyPose <= 1039) || (bodyPose >= 1229 && bodyPose <= 1231);
  // A long gun is lifted over the hips, or over the head in baggy clothes, only while all of these
  // agree: the shoulder's first drawing, a front view and an aiming pose.
  if ((grip == kBigGunGrip || grip == kRifleGrip) && P.pLimbOldFrame[q][kPropRightShoulder] == 1 &&
      !away && aiming)
    key = Baggy(h) ? LimbKey(h, kPropHead) + 0.1 : LimbKey(h, kPropHips) + 0.1;
  if (wear == kShin || wear == kLeftShin) key = LimbKey(h, wear) - 0.1;

  weaps.weapDir[i] = P.pDir[q] < 0 ? -1 : 1;
  weaps.weapFrame[i] = wear > 0 ? kPropWorn : kPropInHand;
  // During the swing the chair stays bound to the right hand but sorts above the left one, so its
  // key no longer follows the hand that carries it.
  if (grip == kSteelChairGrip && P.pAnimFrame[q] >= kChairSwingFirst &&
      P.pAnimFrame[q] <= kChairSwingLast) {
    weaps.weapFrame[i] = kPropWorn;
    key = LimbKey(h, kPropLeftHand) + 1;
  }
  if (weapTypes.weapTaunt[Row(type)] == kReadingPose && Shows(h, kReadingPose))
    weaps.weapFrame[i] = kPropWorn;
  // These are the same tests BindingLimb uses to move the bow to the left hand, so limb and
  // drawing change on the same tick; alter both together.
  if (grip == kBowGrip) {
    if (Shooting(h))
      weaps.weapFrame[i] = BowFrame(P.pAnimTim[q]);
    else if (Shows(h, kBowReady))
      weaps.weapFrame[i] = 6;
  }
  // The open hand's drawings are mirrored for the prop. Worn props and bags are left out, as their
  // direction does not come from the hand.
  if (wear == 0 && !bag && OpenHand(f)) weaps.weapDir[i] = -weaps.weapDir[i];
  // A bag on the body has one drawing for each body frame, counted on from kPropInHand: body frame
  // 3 shows kPropInHand + 3. This replaces the frame, key and ground chosen above.
  if (bag) {
    weaps.weapFrame[i] = kPropInHand + P.pLimbOldFrame[q][kPropBody];
    // A negative mirror in the body's pose flips the bag too; a pose outside the library counts as
    // unmirrored.
    const int mirror = bodyPose >= 0 && Row(bodyPose) < poses.frameD.size()
                           ? poses.frameD[Row(bodyPose)][kPropBody]
                           : 1;
    weaps.weapDir[i] = (mirror < 0 ? -1 : 1) * weaps.weapDir[i];
    key = body + 0.1;
    weaps.weapGround[i] = P.pGround[q] - 1;
  }
  // Picking a prop up takes it off its stack. Negative values stay, since Ring and PlaceWeapon use
  // them to recognise a pay phone in its place.
  if (weaps.weapStacked[i] > 0) weaps.weapStacked[i] = 0;
  // Nothing in this file clears this when the prop is let go, so it still names the last holder
  // afterwards.
  weaps.weapOldHolder[i] = h;
  return key;
}

// A prop inside a bag goes where the bag goes, hidden; returns its depth key.
double FollowBag(int e, int b) {
  const std::size_t i = Row(e), j = Row(b);
  weaps.weapX[i] = weaps.weapX[j];
  weaps.weapY[i] = weaps.weapY[j];
  weaps.weapDir[i] = weaps.weapDir[j];
  weaps.weapAngle[i] = weaps.weapAngle[j];
  weaps.weapTargetAngle[i] = weaps.weapTargetAngle[j];
  weaps.weapGround[i] = weaps.weapGround[j];
  weaps.weapFrame[i] = kPropLoose;
  weaps.weapGravity[i] = weaps.weapFlight[i] = 0;
  // When the bag is held, its contents sort just under the holder's body; when it lies free, just
  // under the bag's own entry.
  const int holder = weaps.weapHolder[j];
  return PersonInScene(holder) ? LimbKey(holder, kPropBody) - 0.1
                               : EntryKey(weaps.weapLogID[j]) - 0.1;
}

// Places, scales and turns the sprite from the prop's state.
void Draw(int e) {
  const std::size_t i = Row(e);
  platform::Clip* sprite = weaps.weapSprite[i];
  const int type = Type(e);
  // Rounding comes before the comparisons with the old values, so a movement that stays within the
  // same whole unit writes nothing to the sprite.
  weaps.weapX[i] = Round(weaps.weapX[i]);
  weaps.weapY[i] = Round(weaps.weapY[i]);
  const double zoom = cam.camZoom;
  // On the first tick everything is written, whatever the old values say.
  const bool zoomed = zoom != cam.camOldZoom, first = scr.gotim == 0;
  const bool framed = weaps.weapFrame[i] != weaps.weapOldFrame[i];
  if (sprite != nullptr) {
    if (weaps.weapX[i] != weaps.weapOldX[i] || cam.camX != cam.camOldX || zoomed || first)
      sprite->x = (cam.camX + weaps.weapX[i]) * zoom;
    // A loose ball is raised by three quarters of its width: 20 wide gives -15 before zoom.
    const double lift = weapTypes.weapBall[Row(type)] > 0 && weaps.weapFrame[i] == kPropLoose
                            ? -(weapTypes.weapWidth[Row(type)] * 0.75)
                            : 0;
    // A new frame forces this write as well, because the lift depends on the frame: a ball picked
    // up at an unchanged height would otherwise keep its lift.
    if (weaps.weapY[i] != weaps.weapOldY[i] || cam.camY != cam.camOldY || zoomed || first || framed)
      sprite->y = (cam.camY + weaps.weapY[i] + lift) * zoom;
    if (weaps.weapDir[i] != weaps.weapOldDir[i] || zoomed || first) {
      sprite->scaleX = weaps.weapDir[i] * zoom;
      sprite->scaleY = zoom;
    }
  }
  weaps.weapOldX[i] = weaps.weapX[i];
  weaps.weapOldY[i] = weaps.weapY[i];
  weaps.weapOldDir[i] = weaps.weapDir[i];

  const int h = weaps.weapHolder[i];
  // These scales are written on every held tick, after the change-only write above, because the
  // holder's limbs can change scale while the prop's own direction and the zoom stay the same.
  if (sprite != nullptr && PersonInScene(h)) {
    const std::size_t q = Row(h);
    // The body's scale already carries its mirror and zoom, so it is copied whole.
    if (players.pBag[q] == e) {
      if (platform::Clip* body = players.pLimb[q][kPropBody]) {
        sprite->scaleX = body->scaleX;
        sprite->scaleY = body->scaleY;
      }
    } else if (type == kPropSkateboard && weaps.weapWear[i] == kLeftShin) {
      if (platform::Clip* shin = players.pLimb[q][kLeftShin]) {
        sprite->scaleX = 1.1 * shin->scaleX;
        sprite->scaleY = 1.1 * shin->scaleY;
      }
    } else if (type == kPropSkateboard) {
      // A holder at scale 90 with zoom 1 gives a board at 0.9.
      sprite->scaleX = players.pScale[q] / 100 * weaps.weapDir[i] * zoom;
      sprite->scaleY = players.pScale[q] / 100 * zoom;
    }
  }

  // The turn closes a fifth of the gap each tick, so it settles within 5 degrees of its target.
  weaps.weapAngle[i] += std::trunc((weaps.weapTargetAngle[i] - weaps.weapAngle[i]) / 5);
  // From 0 toward 23 the angle goes 4, 7, 10, 12, 14 and on to 19, where a fifth of the remaining
  // 4 truncates to 0 and the turn stops.
  weaps.weapAngle[i] = Round(weaps.weapAngle[i]);
  if (sprite != nullptr && weaps.weapAngle[i] != weaps.weapOldAngle[i])
    sprite->rotation = weaps.weapAngle[i];
  weaps.weapOldAngle[i] = weaps.weapAngle[i];

  // Jumping to a frame is limited to real changes, which also keeps the sword's sound to one play
  // per change and none on the first tick.
  if (sprite != nullptr && framed) {
    sprite->GotoFrame(weaps.weapFrame[i]);
    if (platform::Clip* pattern = Part(e, "Pattern")) pattern->GotoFrame(weaps.weapFrame[i]);
    if (type == kPropLaserSword && scr.gotim > 0)
      ProduceSound(sounds.sSabreTrigger, weaps.weapX[i], weaps.weapY[i], RndDec(0.5, 1));
    if (platform::Clip* beam = Part(e, "Beam")) {
      // The beam restarts from no length at each change; Beam runs straight after Draw and grows
      // it again while the sword is in hand.
      beam->scaleY = 0;
      // The beam's colour belongs to the stock slot; a prop without a valid slot keeps the colour
      // it has.
      const int slot = weaps.weapStockID[i];
      if (slot >= 1 && slot <= weaponStock.weapStock)
        ChangeColour(beam, weaponStock.stock_weapR[Row(slot)], weaponStock.stock_weapG[Row(slot)],
                     weaponStock.stock_weapB[Row(slot)]);
    }
  }
  weaps.weapOldFrame[i] = weaps.weapFrame[i];
}

void Beam(int e) {
  platform::Clip* beam = Part(e, "Beam");
  if (beam == nullptr) return;
  const int frame = weaps.weapFrame[Row(e)];
  if (frame == kPropLoose && beam->scaleY > 0) beam->scaleY = std::max(0.0, beam->scaleY - 0.2);
  // Steps of 0.1 bring the beam from nothing to full length in about ten ticks; the clamps stop it
  // at 1 and 0. A worn sword's beam keeps its length.
  if (frame == kPropInHand && beam->scaleY < 1) beam->scaleY = std::min(1.0, beam->scaleY + 0.1);
  beam->SetAlpha(RndDec(0.2, 1));
  if (platform::Clip* centre = Part(e, "CentreBeam")) {
    centre->scaleY = beam->scaleY;
    centre->SetAlpha(RndDec(0.1, 1));
  }
  const auto& tint = beam->GetColourTransform();
  // The glow follows the flicker: a red multiplier of 1 at alpha 0.5 adds 0.05 to the red light.
  light.lightOffsetR += tint.redMultiplier / 10 * beam->Alpha();
  light.lightOffsetG += tint.greenMultiplier / 10 * beam->Alpha();
  light.lightOffsetB += tint.blueMultiplier / 10 * beam->Alpha();
}

void Ring(int e) {
  const std::size_t i = Row(e);
  const int type = Type(e);
  // A phone taken out of play is nowhere: it neither rings nor calls anyone over.
  if (weaps.weapGround[i] < 0) return;
  // A mobile phone may ring wherever it is, even held or bagged; a pay phone only while it is in
  // its place and nobody holds it.
  if (!(type == kPropMobilePhone ||
        (type == kPropPayPhone && weaps.weapStacked[i] < 0 && weaps.weapHolder[i] == 0)))
    return;
  int chance = 3000;
  const int call = gam.gamPhonePromo;
  const int client = mission.missionClient;
  // A mission call is dropped once the client is in the present location. This comes before the
  // odds below, so the dropped call does not make phones ring more often.
  if (call >= kFirstMissionCall && call <= kLastMissionCall && client >= 1 && client <= no_chars &&
      ToWhole(roster.charLocation[Row(client)]) == gam.gamLocation)
    gam.gamPhonePromo = 0;
  if (gam.gamPhonePromo > 0 && promo.matchPromo == 0) chance = 300;
  // A phone already ringing is not restarted; a new ring lasts 50 to 300 ticks.
  if (weaps.weapRinging[i] <= 0 && Rnd(0, chance) == 0) {
    weaps.weapRinging[i] = Rnd(50, 300);
    AlertToLocation(weaps.weapHolder[i], ToWhole(weaps.weapX[i]), ToWhole(weaps.weapGround[i]), 0);
  }
  if (weaps.weapRinging[i] <= 0) return;
  const int foc = arena.camFoc;
  const double heardX = PersonInScene(foc) ? players.pX[Row(foc)] : weaps.weapX[i];
  // Loudness falls with the distance from the person in focus: 300 away in an arena 1200 wide
  // gives 0.75. With nobody in focus the distance is 0 and the ring is at full volume.
  const double loudness =
      arena.arenaWidth > 0 ? 1 - std::abs(weaps.weapX[i] - heardX) / arena.arenaWidth : 1;
  // The loudest phone wins. Beyond one arena width the loudness is negative, and the maximum then
  // leaves the volume alone.
  music.phoneVol = std::max(music.phoneVol, loudness);
  // Counted before the sprite test, so a phone without a sprite also stops ringing in time.
  --weaps.weapRinging[i];
  platform::Clip* sprite = weaps.weapSprite[i];
  if (sprite == nullptr) return;
  const double zoom = cam.camZoom;
  if (weaps.weapRinging[i] > 0) {
    // Only the sprite shakes, over the place Draw gave it; the prop's own position stays put and
    // the jitter cannot add up to a drift.
    sprite->x = (cam.camX + weaps.weapX[i] + RndDec(-1, 1)) * zoom;
    sprite->y = (cam.camY + weaps.weapY[i] + RndDec(-1, 1)) * zoom;
    const double placed = PersonInScene(weaps.weapHolder[i]) ? weaps.weapAngle[i] : 0;
    sprite->rotation = placed + Rnd(-5, 5);
  } else {
    // The last ring puts the phone back where it lies.
    sprite->x = (cam.camX + weaps.weapX[i]) * zoom;
    // Draw skips a sprite whose prop has not changed, so without this the last shake would stay on
    // screen.
    sprite->y = (cam.camY + weaps.weapY[i]) * zoom;
    sprite->rotation = weaps.weapAngle[i];
  }
}

// Returns false when the prop burst and left play.
bool Burn(int e, bool held) {
  const std::size_t i = Row(e);
  if (weaps.weapFire[i] <= 0) return true;
  const int type = Type(e);
  --weaps.weapFire[i];
  // In this corner of the bathroom a longer fire is cut to 10, so it dies ten ticks later.
  if (gam.gamLocation == kBathroom && weaps.weapX[i] < 250 &&
      weaps.weapGround[i] < arena.arenaHorizon + 25 && weaps.weapFire[i] > 10)
    weaps.weapFire[i] = 10;
  // Inside a bag the fire ends on this very tick, through the extinguishing branch below.
  if (weaps.weapBag[i] > 0) weaps.weapFire[i] = 0;
  if (weaps.weapFire[i] > 0) {
    light.lightOffsetR += RndDec(0, 0.2);
    // Green is half of the total red and blue half of green, so red at 0.4 gives 0.2 and 0.1.
    light.lightOffsetG = light.lightOffsetR * 0.5;
    light.lightOffsetB = light.lightOffsetG * 0.5;
  }
  // True, because a prop that has merely gone out is still in play and its flare and depth must
  // still be set.
  if (weaps.weapFire[i] <= 0) {
    ExtinguishWeapon(e);
    return true;
  }
  const double x = weaps.weapX[i], y = weaps.weapY[i], line = weaps.weapGround[i];
  // The scene needs explosion slots for this; without them an explosive prop just burns out.
  if (weapTypes.weapExplode[Row(type)] > 0 && sceneObjects.no_explosions > 0 && Rnd(0, 100) == 0) {
    BurstWeapon(e, x, y, line);
    return false;
  }
  // One candidate prop and one item a tick; the draw covers a scene of any size.
  const double width = weapTypes.weapWidth[Row(type)];
  // In a small scene most draws name no prop. That keeps the odds for each neighbour near one in
  // 200 a tick, however few props there are.
  const int n = Rnd(0, std::max(200, sceneObjects.no_weaps));
  if (PropRow(n) && n != e && Reached(weaps.weapX[Row(n)], x, width) &&
      std::abs(weaps.weapY[Row(n)] - y) <= 20 && std::abs(weaps.weapGround[Row(n)] - line) <= 20)
    IgniteWeapon(n);
  const int m = Rnd(0, 200);
  if (SceneItemRow(m) && m <= sceneObjects.no_items) {
    const std::size_t j = Row(m);
    const int itemType = ItemTypeRow(m);
    // A broken item catches fire only over half its height: with height 100 and its base at 400,
    // the flame must lie between 330 and 420, margins included.
    const double height = itemTypes.iHeight[Row(itemType)] / (items.iBroken[j] != 0 ? 2 : 1);
    const bool near = Reached(x, items.iX[j], itemTypes.iWidth[Row(itemType)]) &&
                      y <= items.iY[j] + 20 && y >= items.iY[j] - height - 20 &&
                      line <= items.iGround[j] + 20 &&
                      line >= items.iGround[j] - itemTypes.iDepth[Row(itemType)] - 20;
    // The item the prop is stacked on can catch fire even when the box test fails.
    if (near || weaps.weapStacked[i] == m) IgniteItem(m);
  }
  if (platform::Clip* flame = Part(e, "Flame"); flame != nullptr && Rnd(0, 2) == 0) {
    // The flame's offset is in the art's own direction, so it is mirrored with the prop to keep
    // the smoke over the flame.
    const double sx = x + flame->x * weaps.weapDir[i], sy = y + flame->y;
    // A held prop's smoke always sorts one past the ground line; a loose one's varies by up to 1
    // either way.
    const double sz = held ? line + 1 : line + Rnd(-1, 1);
    if (width <= 10)
      CreateSpurt(10, RandomUnit() / 2, 0, 0, sx, sy, sz);
    else
      CreateSpurt(Rnd(10, 11), RandomUnit(), 0, 0, sx, sy, sz);
    // Follows the create call directly, since it takes no spurt number of its own.
    SetSpurtParentID(kPropParent + e);
  }
  return true;
}

void MuzzleFlare(int e) {
  platform::Clip* fire = Part(e, "GunFire");
  if (fire == nullptr) return;
  int& shoot = weaps.weapShoot[Row(e)];
  // Visibility is set before the count drops, so a count of 3 shows the flare for three ticks and
  // the fourth hides it.
  fire->visible = shoot > 0;
  if (shoot <= 0) return;
  --shoot;
  light.lightOffsetR += RndDec(0, 0.1);
  light.lightOffsetG = light.lightOffsetR * 0.5;
  light.lightOffsetB = light.lightOffsetG * 0.5;
}

}  // namespace

// The last match wins: the grip picks a limb, a worn place overrides it and being the holder's bag
// overrides both.
int BindingLimb(int prop) {
  if (!PropRow(prop)) return 0;
  const std::size_t i = Row(prop);
  const int h = weaps.weapHolder[i];
  if (!PersonInScene(h)) return 0;
  const int grip = weapTypes.weapHold[Row(Type(prop))];
  int limb = kPropRightHand;
  if (grip == kShieldGrip) limb = kPropRightForearm;
  if (grip == kBowGrip && (Shooting(h) || Shows(h, kBowReady))) limb = kPropLeftHand;
  // A wear value beyond the limb count is ignored and the grip's limb stands.
  if (weaps.weapWear[i] >= 1 && weaps.weapWear[i] <= no_limbs) limb = weaps.weapWear[i];
  if (players.pBag[Row(h)] == prop) limb = kPropBody;
  return limb;
}

void PlaceWeapon(int prop) {
  // Every step below indexes the arrays by this row unchecked, so this test guards them all.
  if (!PropRow(prop)) return;
  const std::size_t i = Row(prop);
  weaps.weapFilterZ[i] = weaps.weapZ[i];
  const int h = weaps.weapHolder[i], bag = weaps.weapBag[i];
  const bool held = PersonInScene(h);
  double key = 0;
  // A holder in the scene outranks a bag: a prop with both is bound to the holder.
  if (held) {
    key = Bind(prop, h);
  } else if (PropRow(bag) && bag != prop) {
    key = FollowBag(prop, bag);
  } else {
    // The row number breaks ties between props on one line: depth 300 and row 7 give 300007, so
    // their order does not flicker.
    key = weaps.weapFilterZ[i] * 1000 + prop;
    const int type = Type(prop);
    const bool still = weaps.weapGravity[i] == 0 && weaps.weapFlight[i] == 0;
    // Coins show the worn drawing only at rest; as soon as they fall or fly they use the loose
    // one.
    weaps.weapFrame[i] =
        (type == kBagOfCoins && still) || (type == kPropPayPhone && weaps.weapStacked[i] < 0)
            ? kPropWorn
            : kPropLoose;
  }
  // Draw goes first, as Beam and Ring change the sprite it has just placed.
  Draw(prop);
  Beam(prop);
  Ring(prop);
  // A burst prop has left play, so its row gets no flare and no depth afterwards.
  if (!Burn(prop, held)) return;
  MuzzleFlare(prop);
  SetEntityDepth(weaps.weapLogID[i], key);
}

void IgniteWeapon(int prop) {
  if (!PropRow(prop)) return;
  const std::size_t i = Row(prop);
  platform::Clip* flame = Part(prop, "Flame");
  // A burning prop is refused, so a second flame never renews its time. A negative ground line
  // marks a prop out of play.
  if (weaps.weapFire[i] > 0 || weaps.weapGround[i] < 0 ||
      weapTypes.weapFlammable[Row(Type(prop))] <= 0 || flame == nullptr)
    return;
  ProduceSound(sounds.sIgnite, weaps.weapX[i], weaps.weapY[i], 0.5);
  weaps.weapFire[i] = Rnd(50, 500);
  flame->visible = true;
  // Resets the sprite's colour multipliers to neutral.
  ChangeColour(weaps.weapSprite[i], 1, 1, 1);
  // The animation restarts only if another was running; one already in progress keeps its tick.
  if (weaps.weapAnim[i] != 1) {
    weaps.weapAnim[i] = 1;
    weaps.weapAnimTim[i] = 0;
  }
  AlertToLocation(0, ToWhole(weaps.weapX[i]), ToWhole(weaps.weapGround[i]), 1);
}

void ExtinguishWeapon(int prop) {
  if (!PropRow(prop)) return;
  const std::size_t i = Row(prop);
  // There is no test for a live fire: the sound plays on every valid call, so call this only when
  // a fire ends.
  ProduceSound(sounds.sExpire, weaps.weapX[i], weaps.weapY[i], 0.5);
  if (platform::Clip* flame = Part(prop, "Flame")) flame->visible = false;
  weaps.weapFire[i] = 0;
}
