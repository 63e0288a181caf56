/*
 * Plays one-shot effects at scene points. Person-based calls take the position from the players
 * table, do nothing for rows ScenePerson rejects, and end in ProduceSound, which scales the volume
 * by SoundAttenuation and hands the sound to the sink or the mixer. Cries pass through Voice,
 * which also silences the dead and picks one of two sound sets. Steps and landings choose their
 * sounds from platform, material and held prop, and the order of their random draws matters to
 * seeded runs.
 */
#include "ui/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bodies/dressing.h"
#include "bodies/player.h"
#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "objects/prop_handling.h"
#include "objects/prop_types.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "ui/music.h"
#include "world/arena.h"
#include "world/camera.h"

namespace {

constexpr std::size_t Row(int n) { return static_cast<std::size_t>(n); }

bool ScenePerson(int person) {
  return person >= 1 && Row(person) < players.pX.size() && Row(person) < players.pDead.size();
}

// Expects a row that ScenePerson has accepted; Voice checks that first. A character number outside
// the roster counts as not female, so the scale decides: 79 gives the female set, 80 the male.
bool Female(int person) {
  const int c = players.pChar[Row(person)];
  const bool female = c >= 0 && Row(c) < roster.charGender.size() && roster.charGender[Row(c)] == 1;
  return female || players.pScale[Row(person)] < 80;
}

void Voice(int person, const SoundName& male, const SoundName& female, double volume) {
  if (!ScenePerson(person) || players.pDead[Row(person)] != 0) return;
  ProduceSound(Female(person) ? female : male, players.pX[Row(person)], players.pY[Row(person)],
               volume);
}

bool Human(int person) {
  return person >= 1 && Row(person) < players.pControl.size() && players.pControl[Row(person)] > 0;
}

int FocusOf(int person) {
  return person >= 1 && Row(person) < players.pFoc.size() ? players.pFoc[Row(person)] : 0;
}

// The sound of the crutch in the person's hand; none when the hand holds something else.
SoundName HeldCrutchSound(int person) {
  const int prop =
      person >= 1 && Row(person) < players.pHolding.size() ? players.pHolding[Row(person)] : 0;
  return prop > 0 && PropType(prop) == kPropCrutch ? WeaponSound(kPropCrutch) : SoundName{};
}

}  // namespace

double SoundAttenuation(double x, double y) {
  if (x == 0 && y == 0) return 0;
  const double viewW = scr.screenWidth, viewH = scr.screenHeight;
  const double listenX = viewW / 2 - cam.camX, listenY = viewH / 2 - cam.camY;
  // Taking a quarter view off each distance keeps the middle half of the view at full volume. With
  // a view 600 wide and an arena 1200 wide, a sound 500 to the side gives 500 - 150 = 350 over 700
  // and loses half, provided dy is not larger.
  const double dx = std::abs(listenX - x) - viewW / 4;
  const double dy = std::abs(listenY - y) - viewH / 4;
  // A scene narrower than the view leaves no room to fade over: such a scene does not fade
  // (rather than dividing by zero or turning near sounds quiet).
  const double divisor =
      dx >= dy ? arena.arenaWidth + 100 - viewW : arena.arenaHeight + 50 - viewH / 2;
  double a = divisor > 0 ? (dx >= dy ? dx : dy) / divisor : 0;
  // std::clamp would let a NaN through, since comparisons with it are false.
  if (!std::isfinite(a)) a = 0;
  a = std::clamp(a, 0.0, 0.9);
  // A visible blackout replaces the distance loss instead of adding to it, so at alpha 1 even a
  // near sound is silent.
  const platform::Clip* blackout = music.gBlackout;
  if (scr.screen == ScreenId::kGame && scr.gotim > 0 && blackout && blackout->visible)
    a = std::clamp(blackout->Alpha(), 0.0, 1.0);
  return a;
}

void ProduceSound(const SoundName& sound, double x, double y, double volume) {
  if (sound.empty()) return;
  const double v = volume * (1 - SoundAttenuation(x, y));
  if (effectSink) {
    effectSink(sound, v);
    return;
  }
  platform::sound::PlaySound(sound, 0, v);
}

void SoundAt(int person, const SoundName& sound, double volume) {
  if (!ScenePerson(person)) return;
  ProduceSound(sound, players.pX[Row(person)], players.pY[Row(person)], volume);
}

void PainSound(int person, double volume) {
  // One number serves both voice sets. It is drawn before Voice tests the person, so a call for a
  // dead person still uses up a draw.
  const int n = 1 + Rnd(0, 4);
  Voice(person, SoundVariant(sounds.sPain, n), SoundVariant(sounds.sFemPain, n), volume);
}

void ChokeVoice(int person, double volume) {
  Voice(person, sounds.sChoke, sounds.sFemChoke, volume);
}

void ReliefVoice(int person, double volume) {
  Voice(person, sounds.sRelief, sounds.sFemRelief, volume);
}

void AgonyVoice(int person, int style, double volume) {
  Voice(person, SoundVariant(sounds.sAgony, style), SoundVariant(sounds.sFemAgony, style), volume);
}

void DeathVoice(int person, int style, double volume) {
  Voice(person, SoundVariant(sounds.sDeath, style), SoundVariant(sounds.sFemDeath, style), volume);
}

void StepSound(int person, double volume) {
  if (!ScenePerson(person)) return;
  const auto row = Row(person);
  if (players.pPlatform[row] > 100) {
    SoundAt(person, sounds.sItem, volume);
    return;
  }
  // Each value opens a pair of neighbouring variants: 3 or 5 for ordinary steps, 7 for metal. The
  // draw happens even when metal then overrides it.
  int first = Rnd(0, 1) == 0 ? 3 : 5;
  if (FindMaterial(person, kRightShin) == kMaterialMetal ||
      FindMaterial(person, kLeftShin) == kMaterialMetal)
    first = 7;
  volume = std::max(volume, 0.1);
  const bool involved = Human(person) || Human(FocusOf(person)) ||
                        (players.matchPlayer > 0 && FocusOf(players.matchPlayer) == person);
  if (involved) {
    const int n = ToWhole(RndOr(first, first + 1));
    SoundAt(person, SoundVariant(sounds.sStep, n), volume);
    // The half chance is drawn for every basic step, crutch or none, as seeded runs expect.
    if (players.pAnim[row] < 200 && Rnd(0, 1) == 0) {
      const SoundName crutch = HeldCrutchSound(person);
      if (!crutch.empty()) SoundAt(person, crutch, RndDec(0, 1.0 / 6));
    }
    return;
  }
  volume /= 2;
  // One draw over the no_plays rows thins out bystanders: with 10 people, about one step in ten is
  // heard.
  if (Rnd(1, players.no_plays) == person) {
    const int n = ToWhole(RndOr(first, first + 1));
    SoundAt(person, SoundVariant(sounds.sStep, n), volume);
  }
}

void FallSound(int person, double volume) {
  if (!ScenePerson(person)) return;
  // The sign only selects the sound: 0.5 plays the hard fall at 0.5, -0.5 the soft one at 0.5.
  if (volume > 0) {
    SoundAt(person, sounds.sHardFall, volume);
  } else {
    volume = std::abs(volume);
    SoundAt(person, sounds.sFall, volume);
  }
  // The hands count only while no material is found, so a body of some other material hides a
  // metal hand.
  int material = FindMaterial(person, kBody);
  if (material == kMaterialNone) material = FindMaterial(person, kRightHand);
  if (material == kMaterialNone) material = FindMaterial(person, kLeftHand);
  const SoundName* extra = material == kMaterialMetal   ? &sounds.sMetalShield
                           : material == kMaterialFire  ? &sounds.sIgnite
                           : material == kMaterialBlade ? &sounds.sBlade
                                                        : nullptr;
  if (extra) SoundAt(person, *extra, RndDec(volume / 2, volume));
}

void Pop(int /*person*/, int /*sound*/, double /*minimumVolume*/) {}
