/*
 * Turns a WAV or Ogg Vorbis file into 16-bit samples at its own rate and channel count, and
 * measures how well a decoded sound joins end to start. Decoding reads the format from the header
 * first, because the mixer must be opened at that format before it loads the file. The mixer and
 * the audio driver hint belong to the whole process, so decoding needs the mixer closed
 * beforehand, then closes it and puts the hint back.
 */
#include "platform/sound_decode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace platform::sound {
namespace {

// Widening each byte before its shift keeps the top one out of the sign bit of an int. Bytes 44 AC
// 00 00 (hex) give 44100 on any host.
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The rate and channels from the header: a RIFF file's "fmt " chunk, or the Vorbis
// identification packet on an Ogg stream's first page.
bool ReadFormat(const std::string& path, int& rate, int& channels) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> head(4096);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // Trimmed to what was read, so the size checks below cover short files; one that does not open
  // leaves 0 bytes and matches neither format.
  head.resize(static_cast<std::size_t>(in.gcount()));
  if (head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0) {
    for (std::size_t at = 12; at + 24 <= head.size();) {
      const std::uint32_t size = Le32(&head[at + 4]);
      if (std::memcmp(&head[at], "fmt ", 4) == 0) {
        channels = head[at + 10] | head[at + 11] << 8;
        rate = static_cast<int>(Le32(&head[at + 12]));
        return rate > 0 && channels > 0;
      }
      at += 8 + size + (size & 1);
    }
    return false;
  }
  if (head.size() >= 27 && std::memcmp(head.data(), "OggS", 4) == 0) {
    // The first packet follows the 27-byte page header and its segment table, whose length is byte
    // 26: with one segment it starts at 28.
    const std::size_t packet = 27 + head[26];
    if (packet + 16 > head.size() || head[packet] != 1 ||
        std::memcmp(&head[packet + 1], "vorbis", 6) != 0)
      return false;
    channels = head[packet + 11];
    rate = static_cast<int>(Le32(&head[packet + 12]));
    return rate > 0 && channels > 0;
  }
  return false;
}

}  // namespace

bool DecodeSoundFile(const std::string& path, DecodedSound& out, std::string& error) {
  int rate = 0, channels = 0;
  if (!ReadFormat(path, rate, channels)) {
    error = path + ": not a WAV or Ogg Vorbis file that can be read";
    return false;
  }
  int openRate = 0, openChannels = 0;
  Uint16 openFormat = 0;
  if (Mix_QuerySpec(&openRate, &openFormat, &openChannels) != 0) {
    error = "the mixer is already open";
    return false;
  }
  const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  // Copied because setting the hint can free SDL's string; from here on the old pointer is only
  // tested for null.
  const std::string keptDriver = hint ? hint : "";
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, hint ? keptDriver.c_str() : nullptr,
                            SDL_HINT_OVERRIDE);
    return false;
  }
  bool ok = false;
  // At the file's own format the mixer keeps the decoded samples as they are.
  if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, channels, 1024, nullptr, 0) != 0) {
    error = std::string("the mixer cannot open: ") + Mix_GetError();
  } else {
    Mix_Init(MIX_INIT_OGG);
    // Loading converts to the mixer's format, so the format really opened is compared with the
    // file's before any samples are accepted.
    Mix_QuerySpec(&openRate, &openFormat, &openChannels);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      error = path + ": " + Mix_GetError();
    } else if (openRate != rate || openChannels != channels || openFormat != AUDIO_S16SYS) {
      error = "the mixer would not open at the file's format";
    } else {
      out.rate = rate;
      out.channels = channels;
      // alen counts bytes: 400 bytes make 200 samples, or 100 stereo frames.
      out.samples.resize(chunk->alen / sizeof(std::int16_t));
      std::memcpy(out.samples.data(), chunk->abuf, out.samples.size() * sizeof(std::int16_t));
      ok = true;
    }
    if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, hint ? keptDriver.c_str() : nullptr,
                          SDL_HINT_OVERRIDE);
  return ok;
}

LoopJoin MeasureJoin(const DecodedSound& sound, int channel) {
  const std::size_t n = sound.Frames(), ch = static_cast<std::size_t>(sound.channels);
  if (n < 2 || channel < 0 || static_cast<std::size_t>(channel) >= ch) return {};
  const auto at = [&](std::size_t frame) {
    return static_cast<int>(sound.samples[frame * ch + static_cast<std::size_t>(channel)]);
  };
  std::vector<int> steps;
  steps.reserve(n);
  for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs(at(i) - at(i - 1)));
  // The 99th percentile of the steps between neighbouring frames: 201 frames give 200 steps and
  // index 198, the second largest.
  const auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), p99, steps.end());
  return {std::abs(at(0) - at(n - 1)), *p99};
}

}  // namespace platform::sound
