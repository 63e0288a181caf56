#include "ui/sound_effects_standin.h"

#include "platform/sound.h"

// Distance and blackout attenuation come with the real sound effects.
void ProduceSound(const std::string& sound, double /*x*/, double volume) {
  if (!sound.empty()) platform::sound::PlaySound(sound, 0, volume);
}
