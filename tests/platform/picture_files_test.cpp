#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/picture_cache.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

class PictureFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    old_ = platform::PictureFileDir();
    platform::SetPictureFileDir(temp_ / "pictures");
  }
  void TearDown() override {
    platform::SetPictureFileBudget(platform::kDefaultPictureFileBytes);
    platform::SetPictureFileDir(old_);
  }
  static platform::Picture Filled(int side, std::uint32_t pixel) {
    platform::Picture p;
    p.width = p.height = side;
    p.pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), pixel);
    p.left = -3;
    p.ppuX = p.ppuY = 2;
    return p;
  }
  bool Kept(const std::string& name) const {
    return fs::exists(temp_.path() / "pictures" / (name + ".raster"));
  }

  hallowmere_test::TempDir temp_{"pictures"};
  std::string old_;
};

TEST_F(PictureFilesTest, KeptPicturesComeBackOnlyForTheirOwnSource) {
  const platform::Picture drawn = Filled(8, 0xff102030u);
  platform::WritePictureFile("Sky-1-100", 42, 7, &drawn);
  platform::Picture read;
  ASSERT_TRUE(platform::ReadPictureFile("Sky-1-100", 42, 7, &read));
  EXPECT_EQ(read.pixels, drawn.pixels);
  EXPECT_EQ(read.left, -3);
  EXPECT_EQ(read.ppuX, 2);
  EXPECT_FALSE(platform::ReadPictureFile("Sky-1-100", 43, 7, &read)) << "another source";
  // A file cut short, as a crash or a full disk leaves it, is drawn afresh.
  fs::resize_file(temp_.path() / "pictures" / "Sky-1-100.raster", 100);
  EXPECT_FALSE(platform::ReadPictureFile("Sky-1-100", 42, 7, &read));
  // An empty drawing is kept as known to be empty.
  platform::WritePictureFile("Blank-1-100", 1, 1, nullptr);
  ASSERT_TRUE(platform::ReadPictureFile("Blank-1-100", 1, 1, &read));
  EXPECT_EQ(read.width, 0);
}

TEST_F(PictureFilesTest, TheFolderKeepsToItsBudgetDroppingTheLeastRecentlyUsed) {
  const platform::Picture drawn = Filled(64, 0xffffffffu);  // 16 KiB and a header
  platform::SetPictureFileBudget(3 * (64 * 64 * 4 + 100));
  platform::WritePictureFile("A", 1, 1, &drawn);
  platform::WritePictureFile("B", 1, 1, &drawn);
  platform::WritePictureFile("C", 1, 1, &drawn);
  // A is read, so B is now the one used longest ago.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"A", "B", "C"})
    fs::last_write_time(temp_.path() / "pictures" / (std::string(name) + ".raster"), past);
  fs::last_write_time(temp_.path() / "pictures" / "B.raster", past - std::chrono::minutes(1));
  fs::last_write_time(temp_.path() / "pictures" / "A.raster", past - std::chrono::minutes(2));
  platform::Picture read;
  ASSERT_TRUE(platform::ReadPictureFile("A", 1, 1, &read));
  platform::WritePictureFile("D", 1, 1, &drawn);
  EXPECT_TRUE(Kept("A"));
  EXPECT_FALSE(Kept("B"));
  EXPECT_TRUE(Kept("C"));
  EXPECT_TRUE(Kept("D"));
  // A picture larger than the whole budget is not kept at all.
  platform::SetPictureFileBudget(1000);
  platform::WritePictureFile("E", 1, 1, &drawn);
  EXPECT_FALSE(Kept("E"));
}

TEST_F(PictureFilesTest, AFolderThatCannotBeWrittenCostsNothing) {
  // The folder's place is taken by a file: nothing can be made there.
  std::FILE* f = std::fopen((temp_ / "blocked").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  platform::SetPictureFileDir(temp_ / "blocked");
  const platform::Picture drawn = Filled(4, 0xff000000u);
  platform::WritePictureFile("A", 1, 1, &drawn);
  platform::Picture read;
  EXPECT_FALSE(platform::ReadPictureFile("A", 1, 1, &read));
  EXPECT_TRUE(fs::is_regular_file(temp_.path() / "blocked"));
}

}  // namespace
