// Scene sound effects: one-shot sounds played at a place in the scene, quieter with distance from
// the middle of the view and under the game scene's blackout; the voices of scene persons; their
// footsteps and landings.
#pragma once

#include "ui/sound_table.h"

// Where an effect goes once its volume is known. Null (the default) sends it to the platform's
// mixer; tests put a recorder here to see which sound starts at which volume.
using EffectSink = void (*)(const SoundName& sound, double volume);
inline EffectSink effectSink = nullptr;

// The share of an effect's volume lost at scene point (x, y), 0 to 1; (0, 0) is no place and
// loses nothing. Distances are in design units, so the rule holds at any window size.
double SoundAttenuation(double x, double y);
// Plays the sound once at volume × (1 − attenuation); an empty sound plays nothing.
void ProduceSound(const SoundName& sound, double x, double y, double volume);
// The same at a scene person's feet; nothing for a row outside the scene's people.
void SoundAt(int person, const SoundName& sound, double volume);

// The person's cries: nothing from a dead person; the female set for a female character or a
// person under 80 percent scale. style picks the variant, 1 to 3.
void PainSound(int person, double volume);
void ChokeVoice(int person, double volume);
void ReliefVoice(int person, double volume);
void AgonyVoice(int person, int style, double volume);
void DeathVoice(int person, int style, double volume);

// One footstep: an item's knock on a scene item, else a step (metal on a metal shin) that
// bystanders make seldom and at half volume; a crutch in an involved person's hand knocks too.
void StepSound(int person, double volume);
// A landing: hard when volume is above 0, soft otherwise, with the costume's material on top.
void FallSound(int person, double volume);
// Kept for its callers: it makes no sound.
void Pop(int person, int sound, double minimumVolume);
