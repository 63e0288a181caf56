// The pose file's reader on any text: a report and a library of sane poses, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bodies/pose_library.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const FramesRead read = ReadFrames(text);
  // Text the reader refuses leaves no library to check; returning normally is the pass.
  if (!read.ok) return 0;
  const PoseLibrary& library = read.library;
  // Pose 0 is checked too, and no_frames is itself a valid index, while limbs count from 1.
  for (int f = 0; f <= library.no_frames; ++f) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      const LimbPose p = GetLimbPose(library, f, limb);
      if (p.z < 1 || p.z > no_limbs || (p.d != 1 && p.d != -1) || p.f < 1) std::abort();
      // The ranges are written as negated conditions because NaN fails every comparison: a plain
      // p.s < 0 test would let it through.
      if (!(p.s >= 0 && p.s <= 400) || !(p.x >= -600 && p.x <= 600) ||
          !(p.y >= -600 && p.y <= 600) || !(p.a >= -720 && p.a <= 720))
        std::abort();
    }
  }
  return 0;
}
