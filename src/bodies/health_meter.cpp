/*
 * Keeps one on-screen meter that shows a person's name, portrait, health, fuel and two stats.
 * LoadHealthMeter builds the clip, records it in the shared meter state, tints it and runs the
 * first update. UpdateHealthMeter is then meant to run once a tick: it glides the bars toward the
 * player's values, flickers their colours, and steps the portrait's fade when the identity or the
 * person changes. Parts are looked up by name through LiveMeter each time, so a meter that has
 * left the stage is simply not found.
 */
#include "bodies/health_meter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "bodies/player.h"
#include "characters/character_record.h"
#include "conversations/portraits.h"
#include "core/display_utilities.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/whole_number.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/text_field.h"

namespace {

// A named child of the meter clip and the multipliers for its colour; values above 1 brighten.
struct Tint {
  const char* part;
  double r, g, b;
};

// The bars and bases that keep one tint for the whole scene.
constexpr std::array<Tint, 4> kStatTints = {{
    {"StrengthBase", 0.5, 0, 0.5},
    {"StrengthMeter", 1, 0, 1},
    {"DefenceBase", 0.2, 0.4, 0.75},
    {"DefenceMeter", 0.5, 0.75, 1.25},
}};

// Icon tint per team: none, Hero, Villain.
constexpr std::array<Tint, 3> kTeamTints = {{
    {"TransformIcon", 1, 1, 1},
    {"TransformIcon", 0.25, 1, 0.25},
    {"TransformIcon", 1, 0.25, 0.25},
}};

constexpr int kMeterPortrait = 1;    // the meter's portrait slot
constexpr double kPortraitDX = -17;  // portrait beside the meter, design units
constexpr double kPortraitDY = 3;

size_t Row(int n) { return static_cast<size_t>(n); }

// Anything that is not the super identity counts as civilian, so the result can index the name
// table.
int IdentityOf(double value) { return ToWhole(value) == kSuper ? kSuper : kCivilian; }

platform::Clip* Part(const char* name) {
  platform::Clip* m = LiveMeter();
  return m ? m->Child(name) : nullptr;
}

void Colour(const Tint& t) { ChangeColour(Part(t.part), t.r, t.g, t.b); }

void TintIcon(int team) {
  // A team outside 0 to 2 gets the untinted first entry.
  const int t = team >= 0 && team <= 2 ? team : 0;
  Colour(kTeamTints[static_cast<size_t>(t)]);
}

// The art marks the name and its outline with placeholders; the meter gets text fields there.
void FitNameFields(platform::Clip& m) {
  // Each field takes over its placeholder's name, which Part searches for, and its index, which
  // keeps the layering. The outline is the same text in a dark colour, one unit right and down.
  for (const char* name : {"NameOutline", "Name"}) {
    platform::Clip* anchor = m.Child(name);
    if (!anchor || anchor->AsTextField()) continue;
    auto field = platform::CreateTextField();
    field->name = name;
    const bool outline = std::string(name) == "NameOutline";
    field->x = anchor->x + (outline ? 1 : 0);
    field->y = anchor->y + (outline ? 1 : 0);
    platform::TextFormat format;
    format.face = "comic";
    format.size = 13;
    format.bold = true;
    format.colour = outline ? 0x101010 : 0xFFFFFF;
    field->SetFormat(format);
    const int index = m.GetChildIndex(anchor);
    m.RemoveChild(anchor);
    m.AddChildAt(std::move(field), index);
  }
}

void SetName(const std::string& text) {
  for (const char* name : {"Name", "NameOutline"}) {
    platform::Clip* part = Part(name);
    if (platform::TextField* field = part ? part->AsTextField() : nullptr) field->SetText(text);
  }
}

void SetBar(const char* name, double scale) {
  if (platform::Clip* bar = Part(name)) bar->scaleX = scale;
}

// The numbers are the same ones that index pShowStat: 1 health, 2 and 3 the stats, 4 fuel.
int Target(int person, int n) {
  const auto& p = players;
  switch (n) {
    case 1:
      return ToWhole(p.pHealth[Row(person)]);
    case 2:
      return ToWhole(p.pStat[Row(person)][2]);
    case 3:
      return ToWhole(p.pStat[Row(person)][3]);
    default:
      return ToWhole(p.pFuel[Row(person)]);
  }
}

// Moves a shown value toward its target by a tenth of the gap, at least `least` a tick.
void Glide(double& shown, int target, int least) {
  // From 5000 toward 8000 the step is 300, giving 5300. From 7995 with a least step of 10 the
  // value reaches 8005, and the snap below brings it to 8000 instead of letting it swing to and
  // fro.
  const int step = std::max(least, ToWhole(std::fabs(shown - target) / 10));
  shown += shown < target ? step : (shown > target ? -step : 0);
  if (std::fabs(shown - target) <= step) shown = target;
}

int TransformKind(int c) { return ToWhole(roster.charTransform[Row(c)]); }

void ShowPortrait(int c, int identity) {
  LoadPortrait(kMeterPortrait, c, identity, meter.meterX + kPortraitDX * scr.resX,
               meter.meterY + kPortraitDY, 1);
}

void FadePortrait(double alpha) {
  if (platform::Clip* head = PortraitClip(kMeterPortrait)) head->SetAlpha(alpha);
}

}  // namespace

platform::Clip* LiveMeter() {
  // The stage may have dropped the meter with the scene.
  return platform::KeptChild(&platform::Stage(), meter.meterClip, meter.meterSerial);
}

// Also used to undo the injury flicker, which overwrites the bar's green.
void ColourHealthMeter() {
  if (!LiveMeter()) return;
  Colour({"HealthBase", 1, 0, 0});
  Colour({"HealthMeter", 0, 1.25, 0});
}

void ColourSpecialMeter() {
  if (!LiveMeter()) return;
  Colour({"MindBase", 0.75, 0.55, 0.3});
  Colour({"MindMeter", 1.4, 1.1, 0});
}

void LoadHealthMeter(int person, int x, int y) {
  // The old meter goes before the new person is checked, so a bad person number leaves no meter at
  // all.
  if (platform::Clip* old = LiveMeter()) platform::Stage().RemoveChild(old);
  meter.meterClip = nullptr;
  RemovePortrait(kMeterPortrait);  // it goes with its meter
  if (!PersonInScene(person)) {
    platform::LogError("Health meter: no person " + std::to_string(person) + " to show");
    return;
  }
  meter.meterFoc = person;
  // Equal values keep the first update from treating this as a change of person.
  meter.meterOldFoc = person;
  meter.meterX = x;
  meter.meterY = y;

  auto clip = platform::CreateClip("MeterClip");
  clip->GotoFrame(1);
  clip->SetAlpha(0.8);
  clip->scaleX = 1.25 * scr.resX;
  clip->scaleY = 1.25 * scr.resY;
  clip->x = x;
  clip->y = y;
  FitNameFields(*clip);
  meter.meterClip = platform::Stage().AddChild(std::move(clip));
  meter.meterSerial = meter.meterClip->Serial();

  // Colour finds parts through LiveMeter, so the tints must wait until both the clip and its
  // serial are stored.
  for (const Tint& t : kStatTints) Colour(t);
  ColourHealthMeter();
  ColourSpecialMeter();

  const int c = CharacterOfPerson(person);
  const int worn = IdentityOf(roster.charCostume[Row(c)]);
  ShowPortrait(c, worn);
  // This comes from the roster, while updates read pCostume; if the two differ, the first update
  // starts a portrait change.
  meter.meterCostume = worn;
  meter.meterTransform = 0;

  if (platform::Clip* icon = Part("TransformIcon")) icon->visible = TransformKind(c) > 0;
  if (gam.gamMode > 0) {
    meter.meterTeam = ToWhole(roster.charTeam[Row(c)]);
    TintIcon(meter.meterTeam);
  }
  UpdateHealthMeter(meter.meterFoc);
}

void UpdateHealthMeter(int person) {
  platform::Clip* m = LiveMeter();
  if (m == nullptr) return;
  // The next call with a valid person makes the meter visible again.
  if (!PersonInScene(person)) {  // nobody to show: the meter waits
    m->visible = false;
    return;
  }
  meter.meterFoc = person;
  auto& p = players;
  const size_t n = Row(person);
  const int c = CharacterOfPerson(person);
  const int worn = IdentityOf(p.pCostume[n]);

  m->visible = true;
  SetName(roster.charName[Row(c)][Row(worn)]);

  auto& shown = p.pShowStat[n];
  // Health and fuel run on a scale of 10000 and the stats on one of 400, hence the larger least
  // step for the first two.
  for (int s = 1; s <= 4; ++s) Glide(shown[Row(s)], Target(person, s), s == 1 || s == 4 ? 10 : 1);

  SetBar("HealthMeter", shown[1] / 10000);
  SetBar("MindMeter", shown[4] / 10000);
  SetBar("StrengthMeter", shown[2] / 400);
  SetBar("DefenceMeter", shown[3] / 400);

  // Red varies at random between 0.75 and 1.25 on each update while the injury lasts.
  if (p.pInjured[n] > 0) ChangeColour(Part("HealthMeter"), 0.75 + RandomUnit() * 0.5, 0, 0);
  if (worn == kSuper) {
    // One factor scales red and green together, so the bar pulses around its normal tint, while
    // blue runs from 0 to 0.5.
    const double r = RndDec(0.75, 1.25);
    ChangeColour(Part("MindMeter"), 1.4 * r, 1.1 * r, r - 0.75);
  }

  if (worn != meter.meterCostume) {
    meter.meterTransform = 1;
    meter.meterCostume = worn;
  }

  // A change takes ten updates. Steps 1 to 4 fade the portrait from 0.8 to 0.2, step 5 swaps it
  // while it is invisible, and steps 6 to 10 bring it from 0.2 to 1. The icon turns 180 degrees in
  // all.
  if (const int t = meter.meterTransform; t > 0) {
    if (platform::Clip* icon = Part("TransformIcon")) icon->rotation -= 18;
    if (t <= 4) {
      FadePortrait((5.0 - t) / 5);
    } else if (t == 5) {
      ShowPortrait(c, worn);
      FadePortrait(0);
    } else {
      FadePortrait((t - 5.0) / 5);
    }
    meter.meterTransform = t + 1 > 10 ? 0 : t + 1;
  }

  const int kind = TransformKind(c);
  if (platform::Clip* icon = Part("TransformIcon")) icon->visible = kind > 0 && kind != 5;

  if (gam.gamMode > 0) {
    const int team = ToWhole(roster.charTeam[Row(c)]);
    if (team != meter.meterTeam) {
      TintIcon(team);
      meter.meterTeam = team;
    }
  }

  // For a new person the shown values jump to their targets instead of gliding from old ones. The
  // bars were already set above, so they follow on the next update. The tints are reset because
  // the previous person's injury or super flicker may still be on them.
  if (meter.meterFoc != meter.meterOldFoc) {
    for (int s = 1; s <= 4; ++s) shown[Row(s)] = Target(person, s);
    ColourHealthMeter();
    ColourSpecialMeter();
    meter.meterTransform = 1;
    meter.meterOldFoc = meter.meterFoc;
  }
}
