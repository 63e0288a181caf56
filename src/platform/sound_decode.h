// Decodes a sound file of the sound folder (.ogg or .wav) to 16-bit samples at the file's own
// rate and channel count, through the same mixer library the game plays it with. For the
// authoring tools and the tests that check the committed sounds; the game never calls it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::sound {

struct DecodedSound {
  int rate = 0, channels = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t Frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
};

// False, with the reason in `error`, for a file that cannot be read or decoded, or while the
// game's mixer is open (the decoder opens one of its own at the file's format).
bool DecodeSoundFile(const std::string& path, DecodedSound& out, std::string& error);

// Where a loop's end meets its start, on one channel: the step from the last sample to the
// first, and the 99th percentile of the steps between neighbours inside the sound. A step
// across above the steps inside is a click each time the loop comes round.
struct LoopJoin {
  int across = 0, inside = 0;
};
LoopJoin MeasureJoin(const DecodedSound& sound, int channel);

}  // namespace platform::sound
