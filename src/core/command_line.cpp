/*
 * Turns argv into a CommandLine, filling a local copy that reaches the caller only once the whole
 * line has passed. One loop takes the arguments in turn: path options are found in a table, the
 * others in an if chain, and those with a value pull the next argument through a shared lambda.
 * Numbers are tested as text before they are converted, and the first bad option ends the parse
 * with a one-line reason. Rules that join several options wait until after the loop, because
 * options may come in any order.
 */
#include "core/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/clock.h"

namespace {

// Plain decimal digits only: strtoull alone would skip blanks and wrap a sign (" -5" becomes
// 2^64 - 5), and strtoll would take "+5" and " 5".
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Writes the result only on success, so a refused value leaves the caller's default alone. With
// min 1, "0" passes the digit test but fails the range test.
bool ParseWholeArg(const std::string& text, long long min, long long* out) {
  if (!AllDigits(text)) return false;
  // strtoll reports overflow through errno and never clears it, so an error left from an earlier
  // call would refuse a good number.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min) return false;
  *out = v;
  return true;
}

// Seeds may use all 64 bits: 18446744073709551615 is accepted, and one more sets errno and is
// refused.
bool ParseSeedArg(const std::string& text, std::uint64_t* out) {
  if (!AllDigits(text)) return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  *out = v;
  return true;
}

// "WxH", each side 1 to 8192 pixels.
bool ParseSizeArg(const std::string& text, int* width, int* height) {
  // The first x splits the text: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
  // height, which fails the digit test.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long long w = 0, h = 0;
  if (!ParseWholeArg(text.substr(0, x), 1, &w) || !ParseWholeArg(text.substr(x + 1), 1, &h))
    return false;
  // Checked while still long long, so the casts to int below cannot lose digits.
  if (w > 8192 || h > 8192) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

// The options that name a file or folder. An empty name would mean the usual place (for
// --store-dir the player's own saves), as a script with an unset variable would give it.
struct PathOption {
  const char* name;
  std::string CommandLine::*field;
};
constexpr PathOption kPathOptions[] = {
    {"--shot", &CommandLine::shotPath},      {"--store-dir", &CommandLine::storeDir},
    {"--cache-dir", &CommandLine::cacheDir}, {"--data-dir", &CommandLine::dataDir},
    {"--input", &CommandLine::inputScript},
};

}  // namespace

std::string CommandLineUsage() {
  return "usage: hallowmere [--headless] [--ticks N] [--shot FILE.png] [--shots-from T] [--seed "
         "S]\n"
         "                  [--clock \"YYYY-MM-DD HH:MM\"] [--store-dir DIR] [--data-dir DIR]\n"
         "                  [--cache-dir DIR] [--input FILE] [--size WxH] [--check-data]\n"
         "                  [--pose-editor]\n";
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLine* out, std::string* error) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i past the value so that the loop does not read it as an option. Whatever follows is
    // taken, even text that starts with dashes.
    auto value = [&](std::string* dest) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value";
        return false;
      }
      *dest = argv[++i];
      return true;
    };
    std::string v;
    const auto path = std::find_if(std::begin(kPathOptions), std::end(kPathOptions),
                                   [&](const PathOption& o) { return arg == o.name; });
    if (path != std::end(kPathOptions)) {
      if (!value(&(cl.*path->field))) return false;
      if ((cl.*path->field).empty()) {
        *error = arg + " needs a path, not an empty text";
        return false;
      }
    } else if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--check-data") {
      cl.checkData = true;
    } else if (arg == "--pose-editor") {
      cl.poseEditor = true;
    } else if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--ticks") {
      if (!value(&v)) return false;
      if (!ParseWholeArg(v, 0, &cl.ticks)) {
        *error = "--ticks needs a whole number of 0 or more, not \"" + v + "\"";
        return false;
      }
    } else if (arg == "--seed") {
      if (!value(&v)) return false;
      std::uint64_t seed = 0;
      if (!ParseSeedArg(v, &seed)) {
        *error = "--seed needs a whole number of 0 or more, not \"" + v + "\"";
        return false;
      }
      cl.seed = seed;
    } else if (arg == "--shots-from") {
      if (!value(&v)) return false;
      if (!ParseWholeArg(v, 0, &cl.shotsFrom)) {
        *error = "--shots-from needs a whole number of 0 or more, not \"" + v + "\"";
        return false;
      }
    } else if (arg == "--clock") {
      if (!value(&cl.clock)) return false;
      if (!platform::ReadClockText(cl.clock)) {
        *error = "--clock needs \"YYYY-MM-DD HH:MM\", not \"" + cl.clock + "\"";
        return false;
      }
    } else if (arg == "--size") {
      if (!value(&v)) return false;
      if (!ParseSizeArg(v, &cl.width, &cl.height)) {
        *error = "--size needs WIDTHxHEIGHT in pixels (1 to 8192 each), not \"" + v + "\"";
        return false;
      }
    } else {
      *error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  // shotsFrom stays -1 unless the option was given, so 0 already counts as given.
  if (cl.shotsFrom >= 0 && cl.shotPath.empty()) {
    *error = "--shots-from needs --shot to name the pictures";
    return false;
  }
  // cl.seed tests whether a seed was given, not its value, so --seed 0 gets the fixed clock too.
  if (cl.headless && cl.seed && cl.clock.empty()) cl.clock = kSeededHeadlessClock;
  *out = cl;
  return true;
}
