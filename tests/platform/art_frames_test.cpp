// Frames of their own size: a symbol whose frames differ (a location's background per floor).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_files.h"
#include "platform/art_library.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

TEST(ArtFrames, AFrameTakesItsOwnBoxOrTheSymbolsWhenItsSizeIsMissingOrBad) {
  std::vector<std::string> errors;
  platform::SetLogSink([&](platform::LogLevel level, const std::string& line) {
    if (level == platform::LogLevel::kError) errors.push_back(line);
  });
  platform::SetDataDir(hallowmere_test::FixturesDir());
  platform::ReloadArt();
  const platform::Symbol* s = platform::FindSymbol("Sized");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(platform::FrameBox(*s, 1), (std::pair<double, double>{40, 10}));  // null: the symbol's
  EXPECT_EQ(platform::FrameBox(*s, 2), (std::pair<double, double>{20, 20}));
  EXPECT_EQ(platform::FrameBox(*s, 3), (std::pair<double, double>{40, 10}));  // refused
  EXPECT_EQ(platform::FrameBox(*s, 9), (std::pair<double, double>{40, 10}));  // no such frame
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("frame 3"), std::string::npos) << errors[0];
  platform::SetLogSink(nullptr);
  platform::ReloadArt();
}

}  // namespace
