// The game's sounds, made once at start-up from the sound library by class name: interface
// sounds, scene effects, voice sets, the scene loops, the themes and the ambiences. A variant
// list counts from 1; its entry 0 is empty (no sound).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

using SoundName = std::string;  // a class of the sound library; empty for none
using SoundList = std::vector<SoundName>;

struct SoundTable {
  // Interface.
  SoundName sClick, sBrowse, sProceed, sBack, sBlock, sIncrease, sDecrease, sTrash, sPaperThud,
      sPage, sScribble, sTick;
  // Bodies and movement.
  SoundName sThud, sFall, sHardFall, sSwing, sFlight, sCape, sGrow, sTransformation, sItem, sBleed,
      sBend, sSnore;
  SoundList sStep, sKiss;
  // Hits and voices.
  SoundList sHighImpact, sLowImpact, sPain, sFemPain, sAgony, sFemAgony, sDeath, sFemDeath;
  SoundName sChoke, sFemChoke, sRelief, sFemRelief;
  // Props, weapons and machines.
  SoundName sCash, sSplash, sGlass, sEngine, sWheels, sGunshot, sReload, sStab, sBlade,
      sArrowString, sArrowRelease, sArrowImpact, sRocket, sMetalShield, sEat, sSip, sGulp, sNet,
      sCageSmash, sCageStep;
  SoundList sPedal, sRicochet, sGuitar, sTyping;
  // Fire and powers.
  SoundName sIgnite, sExpire, sExplode, sIce, sLaser, sSabreTrigger, sSabreSwing;
  SoundList sLaserImpact;
  // Places.
  SoundName sDoor, sStairs, sScurry, sElevator, sCellDoor, sTrain, sAnnounce;
  // Loops, themes 1-4 and ambiences 1-16.
  SoundName sFireLoop, sPhone, sAlarm;
  SoundList sTheme, sAtmos;
};

// Entry i of a variant list (1 the first); a list not loaded, or too short, plays nothing.
inline const SoundName& SoundVariant(const SoundList& list, int i) {
  static const SoundName none;
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                             : none;
}

// Fills the table (start-up).
void LoadSounds();

inline SoundTable sounds;
