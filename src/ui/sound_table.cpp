/*
 * Fills the shared sounds table with library class names, which the effect code later passes on to
 * be played. Single sounds are plain strings; variant sets are built by Numbered or Listed, which
 * both put an empty name at entry 0 so that variants count from 1. LoadSounds has to run before
 * the first effect, because until then the names are empty and nothing plays.
 */
#include "ui/sound_table.h"

#include <initializer_list>
#include <string>

namespace {

// ("Step", 3) gives {"", "Step01", "Step02", "Step03"}.
SoundList Numbered(const char* stem, int count) {
  SoundList list{""};
  // Numbers below 10 get a leading zero, so 9 ends in "09" and 10 in "10". A count of 0 leaves
  // just the empty entry.
  for (int n = 1; n <= count; ++n)
    list.push_back(stem + std::string(n < 10 ? "0" : "") + std::to_string(n));
  return list;
}

// For sets whose names follow no single numbering; the position in the braces becomes the variant
// number.
SoundList Listed(std::initializer_list<const char*> names) {
  SoundList list{""};
  for (const char* name : names) list.emplace_back(name);
  return list;
}

}  // namespace

// Stand-in for the making: each field holds its class name and the sound is loaded on first
// play; nothing is warmed ahead yet.
void LoadSounds() {
  SoundTable& s = sounds;
  s.sClick = "ClickSound";
  s.sBrowse = "BrowseSound";
  s.sProceed = "ProceedSound";
  s.sBack = "BackSound";
  s.sBlock = "BlockSound";
  s.sIncrease = "IncreaseSound";
  s.sDecrease = "DecreaseSound";
  s.sTrash = "TrashSound";
  s.sPaperThud = "PaperImpact";
  s.sPage = "PageSound";
  s.sScribble = "ScribbleSound";
  s.sTick = "TickSound";

  s.sThud = "ThudSound";
  s.sFall = "FallEffect";
  s.sHardFall = "HardFall";
  s.sSwing = "SwingSound";
  s.sFlight = "FlightSound";
  s.sCape = "CapeSound";
  s.sGrow = "GrowSound";
  s.sTransformation = "TransformSound";
  s.sItem = "ItemSound";
  s.sBleed = "BleedSound";
  s.sBend = "BendSound";
  s.sSnore = "SnoreSound";
  // StepSound picks from entries 3 to 8, so a shorter list would silence its metal steps first.
  s.sStep = Numbered("Step", 8);
  // The number in a name is not its index here: entry 4 is "Orgasm00".
  s.sKiss = Listed({"Kiss01", "Kiss02", "Kiss03", "Orgasm00", "Orgasm01"});

  s.sHighImpact = Numbered("HighImpact", 5);
  s.sLowImpact = Numbered("LowImpact", 5);
  // PainSound draws 1 to 5 for either set, so both need five entries; a missing one would play as
  // silence.
  s.sPain = Numbered("Pain", 5);
  s.sFemPain = Numbered("FemPain", 5);
  s.sAgony = Numbered("Agony", 3);
  s.sFemAgony = Numbered("FemAgony", 3);
  s.sDeath = Numbered("Death", 3);
  s.sFemDeath = Numbered("FemDeath", 3);
  s.sChoke = "ChokeSound";
  s.sFemChoke = "FemChoke";
  s.sRelief = "ReliefSound";
  s.sFemRelief = "FemRelief";

  s.sCash = "CashSound";
  s.sSplash = "SplashSound";
  s.sGlass = "SmashGlass";
  s.sEngine = "EngineSound";
  s.sWheels = "WheelSound";
  s.sGunshot = "GunShot";
  s.sReload = "ReloadSound";
  s.sStab = "StabImpact";
  s.sBlade = "BladeImpact";
  s.sArrowString = "ArrowString";
  s.sArrowRelease = "ArrowRelease";
  s.sArrowImpact = "ArrowImpact";
  s.sRocket = "RocketSound";
  s.sMetalShield = "MetalShield";
  s.sEat = "EatSound";
  s.sSip = "SipSound";
  s.sGulp = "GulpSound";
  s.sNet = "NetSound";
  s.sCageSmash = "SmashCage";
  s.sCageStep = "MetalImpact";
  s.sPedal = Numbered("Pedal", 2);
  s.sRicochet = Numbered("Ricochet", 2);
  s.sGuitar = Numbered("GuitarNote", 3);
  s.sTyping = Numbered("Typing", 3);

  s.sIgnite = "IgniteSound";
  s.sExpire = "ExpireSound";
  s.sExplode = "ExplodeSound";
  s.sIce = "IceSmash";
  s.sLaser = "LaserBlast";
  s.sSabreTrigger = "SabreTrigger";
  s.sSabreSwing = "SabreSwing";
  s.sLaserImpact = Numbered("LaserImpact", 2);

  s.sDoor = "DoorSound";
  s.sStairs = "StairSound";
  s.sScurry = "ScurrySound";
  s.sElevator = "ElevatorSound";
  s.sCellDoor = "CellDoorSound";
  s.sTrain = "TrainSound";
  s.sAnnounce = "AnnounceSound";

  s.sFireLoop = "FireLoop";
  s.sPhone = "PhoneLoop";
  s.sAlarm = "AlarmLoop";
  s.sTheme = Numbered("Theme", 4);
  // Order matters: "QuietAtmos" is 1 and "OceanAtmos" 16, and a name inserted between them shifts
  // the number of each one after it.
  s.sAtmos = Listed({"QuietAtmos", "CityAtmos", "BeachAtmos", "HallAtmos", "CafeAtmos", "BathAtmos",
                     "TrainAtmos", "AircraftAtmos", "TechnoAtmos", "SpaceAtmos", "WindAtmos",
                     "WoodsAtmos", "SwampAtmos", "MountainAtmos", "CaveAtmos", "OceanAtmos"});
}
