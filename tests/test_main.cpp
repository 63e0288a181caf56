#include <gtest/gtest.h>

#include "platform/picture_files.h"
#include "test_support.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Drawn pictures are kept in the run's own folder, not the user's cache.
  hallowmere_test::TempDir pictures("run-pictures");
  platform::SetPictureFileDir(pictures.path().string());
  testing::AddGlobalTestEnvironment(new hallowmere_test::Environment);
  return RUN_ALL_TESTS();
}
