// Writing edited poses back into the pose source: the source then compiles to the edited library,
// and what its author wrote is kept wherever the edit did not reach.
#include "bodies/pose_source_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bodies/pose_library.h"

namespace {

constexpr const char* kSource =
    "# Stances.\n"
    "pose 1 one\n"
    "  Body angle 2\n"
    "\n"
    "# A shape the next pose builds on.\n"
    "base lean : one\n"
    "  Head angle 4  # looking down\n"
    "pose 2 two : lean\n"
    "  Hips x 1\n"
    "pose 3 three : one\n"
    "  RightHand drawing 2\n";

PoseLibrary Compiled(const std::vector<PoseSource>& files) {
  PoseCompile c = CompilePoses(files);
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
  return c.library;
}

void ExpectSameLibrary(const PoseLibrary& got, const PoseLibrary& want) {
  ASSERT_EQ(got.no_frames, want.no_frames);
  for (int f = 0; f <= want.no_frames; ++f) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      ASSERT_EQ(GetLimbPose(got, f, limb), GetLimbPose(want, f, limb))
          << "pose " << f << " limb " << limb;
    }
  }
}

TEST(PoseSourceWriterTest, EditsComeBackAsSourceLinesThatCompileToTheEditedLibrary) {
  const std::vector<PoseSource> source = {{"stances.txt", kSource}};
  PoseLibrary edited = Compiled(source);
  edited.frameA[1][kBody] = 9;     // a value the source sets
  edited.frameY[1][kHead] = -1.5;  // one it does not
  // The head to the front: the limbs in front of it close up.
  const int old = edited.frameZ[1][kHead];
  for (int limb = 1; limb <= no_limbs; ++limb) {
    if (edited.frameZ[1][limb] > old) --edited.frameZ[1][limb];
  }
  edited.frameZ[1][kHead] = 13;
  edited.frameF[20][kLeftHand] = 3;  // a pose the source never wrote

  const PoseRewrite rewrite = RewritePoseSource(source, edited, "edited.txt");
  ASSERT_TRUE(rewrite.errors.empty()) << rewrite.errors.front();
  ExpectSameLibrary(Compiled(rewrite.files), edited);
  EXPECT_EQ(rewrite.added, std::vector<int>{20});
  ASSERT_EQ(rewrite.files.size(), 2u);
  EXPECT_NE(rewrite.files[1].text.find("pose 20 edited-20\n  LeftHand drawing 3\n"),
            std::string::npos);

  const std::string& text = rewrite.files[0].text;
  EXPECT_NE(text.find("pose 1 one\n  Body angle 9\n  Head y -1.5\n  Head depth 13\n"),
            std::string::npos)
      << text;
  // The base keeps its shape (and its author's comment), so the pose built on it keeps its
  // lines.
  EXPECT_NE(text.find("base lean : one\n  Head angle 4  # looking down\n  Body angle 2\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("pose 2 two : lean\n  Hips x 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("# A shape the next pose builds on.\n"), std::string::npos);
}

TEST(PoseSourceWriterTest, AnUnchangedLibraryLeavesTheSourceAsItIs) {
  const std::vector<PoseSource> source = {{"stances.txt", kSource}};
  const PoseRewrite rewrite = RewritePoseSource(source, Compiled(source), "edited.txt");
  EXPECT_TRUE(rewrite.errors.empty());
  EXPECT_TRUE(rewrite.rewritten.empty());
  ASSERT_EQ(rewrite.files.size(), 1u);
  EXPECT_EQ(rewrite.files[0].text, kSource);
}

TEST(PoseSourceWriterTest, ASourceWithErrorsOrALibraryThatCannotBeWrittenChangesNothing) {
  const std::vector<PoseSource> broken = {{"bad.txt", "pose 1 one\n  Elbow angle 3\n"}};
  PoseLibrary library = Compiled({{"ok.txt", "pose 1 one\n"}});
  const PoseRewrite a = RewritePoseSource(broken, library, "edited.txt");
  EXPECT_FALSE(a.errors.empty());
  EXPECT_EQ(a.files[0].text, broken[0].text);

  // A drawing the limb does not have cannot stand in the source.
  const std::vector<PoseSource> source = {{"stances.txt", kSource}};
  library = Compiled(source);
  library.frameF[3][kRightForearm] = 5;
  const PoseRewrite b = RewritePoseSource(source, library, "edited.txt");
  EXPECT_FALSE(b.errors.empty());
  EXPECT_EQ(b.files.size(), 1u);
  EXPECT_EQ(b.files[0].text, kSource);
}

}  // namespace
