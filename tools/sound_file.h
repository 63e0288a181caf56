// Reading and writing the sound programs' files: 16-bit or float WAV in, 16-bit WAV out, Ogg
// Vorbis out, and the comparison of what a program makes with the committed file. Included by
// make_sounds.cpp, make_ambiences.cpp and make_music.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/whole_number.h"
#include "platform/sound_decode.h"

#ifdef HALLOWMERE_VORBISENC
#include <vorbis/vorbisenc.h>
#endif

// Interleaved samples, -1 .. 1.
struct SoundData {
  int rate = 44100, channels = 1;
  std::vector<double> samples;
  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

inline bool WriteWavFile(const std::filesystem::path& path, const SoundData& s) {
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  if (!f) return false;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
  };
  auto u16 = [&](std::uint32_t v) {
    std::fputc(static_cast<int>(v & 0xff), f);
    std::fputc(static_cast<int>((v >> 8) & 0xff), f);
  };
  const auto channels = static_cast<std::uint32_t>(s.channels);
  const auto bytes = static_cast<std::uint32_t>(s.samples.size() * 2);
  std::fputs("RIFF", f);
  u32(36 + bytes);
  std::fputs("WAVEfmt ", f);
  u32(16);
  u16(1);
  u16(channels);
  u32(static_cast<std::uint32_t>(s.rate));
  u32(static_cast<std::uint32_t>(s.rate) * 2 * channels);
  u16(2 * channels);
  u16(16);
  std::fputs("data", f);
  u32(bytes);
  for (double v : s.samples) {
    const int q = ToWhole(RoundHalfUp(std::clamp(v, -1.0, 1.0) * 32767));
    u16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
  }
  return std::fclose(f) == 0;
}

// PCM 16-bit or 32-bit float; anything else is refused (false).
inline bool ReadWavFile(const std::filesystem::path& path, SoundData& out) {
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) return false;
  std::vector<unsigned char> bytes;
  unsigned char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                      static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  };
  auto u16 = [&](std::size_t at) { return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
  unsigned format = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = u32(at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return false;
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
      format = u16(body);
      out.channels = static_cast<int>(u16(body + 2));
      out.rate = static_cast<int>(u32(body + 4));
      bits = u16(body + 14);
      if (format == 0xfffe && size >= 26) format = u16(body + 24);  // extensible: the sub-format
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      out.samples.clear();
      if (format == 1 && bits == 16) {
        for (std::size_t i = 0; i + 1 < size; i += 2)
          out.samples.push_back(static_cast<std::int16_t>(u16(body + i)) / 32768.0);
      } else if (format == 3 && bits == 32) {
        for (std::size_t i = 0; i + 3 < size; i += 4) {
          const std::uint32_t word = u32(body + i);
          float v;
          std::memcpy(&v, &word, sizeof v);
          out.samples.push_back(v);
        }
      } else {
        return false;
      }
      return out.channels > 0;
    }
    at = body + size + (size & 1);
  }
  return false;
}

// Encodes with libvorbisenc (present where the authoring packages are: libvorbis-dev); a fixed
// stream serial keeps the output the same run to run. A loop is encoded with its start again
// after its end, and the stream ends on the packet that reaches the loop's length, its granule
// position cut back to it: decoders drop the rest. So the encoder sees the loop's real
// continuation; left to itself it would end on silence, and the last samples would no longer
// meet the first.
inline bool WriteOggFile(const std::filesystem::path& path, const SoundData& s, double quality,
                         int serial) {
#ifdef HALLOWMERE_VORBISENC
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  auto write = [&](const ogg_page& page) {
    ok = ok && std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f) ==
                   static_cast<std::size_t>(page.header_len);
    ok = ok && std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f) ==
                   static_cast<std::size_t>(page.body_len);
  };
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, s.channels, s.rate, static_cast<float>(quality / 10)) != 0) {
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  ogg_packet id, comments, books;
  vorbis_analysis_headerout(&vd, &vc, &id, &comments, &books);
  ogg_stream_packetin(&os, &id);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &books);
  ogg_page page;
  while (ogg_stream_flush(&os, &page)) write(page);
  const std::size_t frames = s.Frames(), ch = static_cast<std::size_t>(s.channels);
  const std::size_t total = frames + std::min<std::size_t>(frames, 4096);
  for (std::size_t done = 0; done < total;) {
    const std::size_t n = std::min<std::size_t>(4096, total - done);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t c = 0; c < ch; ++c)
        buffer[c][i] = static_cast<float>(s.samples[((done + i) % frames) * ch + c]);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    done += n;
  }
  vorbis_analysis_wrote(&vd, 0);
  bool ended = false;
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&vd, &packet)) {
      if (ended) continue;
      if (packet.granulepos >= static_cast<ogg_int64_t>(frames)) {
        packet.granulepos = static_cast<ogg_int64_t>(frames);
        packet.e_o_s = 1;
        ended = true;
      }
      ogg_stream_packetin(&os, &packet);
      while (ended ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) write(page);
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return std::fclose(f) == 0 && ok && ended;
#else
  (void)s, (void)quality, (void)serial;
  std::fprintf(stderr, "%s: this build has no Vorbis encoder (Debian: libvorbis-dev)\n",
               path.string().c_str());
  return false;
#endif
}

// Whether every channel of a loop meets its start without a step above its own.
inline bool JoinIsClean(const platform::sound::DecodedSound& s) {
  if (s.Frames() < 2) return false;
  for (int c = 0; c < s.channels; ++c) {
    const platform::sound::LoopJoin join = platform::sound::MeasureJoin(s, c);
    if (join.across > join.inside) return false;
  }
  return true;
}

// How far a committed file is from what the program makes: the RMS of the difference over the
// RMS of the sound; negative when the file cannot be read or differs in format or length.
inline double DifferenceFrom(const SoundData& made, const platform::sound::DecodedSound& file) {
  if (file.rate != made.rate || file.channels != made.channels ||
      file.samples.size() != made.samples.size())
    return -1;
  double signal = 0, difference = 0;
  for (std::size_t i = 0; i < made.samples.size(); ++i) {
    const double a = made.samples[i], b = file.samples[i] / 32768.0;
    signal += a * a;
    difference += (a - b) * (a - b);
  }
  return signal > 0 ? std::sqrt(difference / signal) : std::sqrt(difference);
}

// Whether a committed file still holds what the program makes now (any of `candidates`, the
// forms the program may have chosen). A lossy encoding and other versions of the encoder or
// synthesiser change the samples a little, so the test is loose: the same format and length,
// and a difference well below the sound itself. Prints what it found.
inline bool MatchesCommitted(const std::vector<SoundData>& candidates,
                             const std::filesystem::path& committed, double tolerance) {
  platform::sound::DecodedSound file;
  std::string error;
  const std::string name = committed.filename().string();
  if (!platform::sound::DecodeSoundFile(committed.string(), file, error)) {
    std::printf("%s: %s\n", name.c_str(), error.c_str());
    return false;
  }
  double best = -1;
  for (const SoundData& made : candidates) {
    const double d = DifferenceFrom(made, file);
    if (d >= 0 && (best < 0 || d < best)) best = d;
  }
  if (best < 0) {
    std::printf(
        "%s: the file holds %zu frames at %d Hz, %d channel(s), unlike what the program "
        "makes\n",
        name.c_str(), file.Frames(), file.rate, file.channels);
    return false;
  }
  const bool ok = best <= tolerance;
  std::printf("%s: difference %.4f of the sound (at most %.3g): %s\n", name.c_str(), best,
              tolerance, ok ? "reproduced" : "NOT REPRODUCED");
  return ok;
}
inline bool MatchesCommitted(const SoundData& made, const std::filesystem::path& committed,
                             double tolerance) {
  return MatchesCommitted(std::vector<SoundData>{made}, committed, tolerance);
}
