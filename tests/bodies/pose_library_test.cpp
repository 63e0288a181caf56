/*
 * Checks how a pose library is turned into text and back, how damaged text is repaired and
 * reported, and how pose editing and limb easing behave. Distinct builds a library of known
 * values, WriteFrames turns it into bar-separated text, and tests damage chosen fields through
 * Fields, FieldOf and Join before ReadFrames parses the result. Other tests work on the global
 * poses, gam and opt, which the loading, saving and editing calls use, so the fixture resets poses
 * before each test. The text is one count field followed by 7 values for each of 13 limbs, 91
 * fields a pose.
 */
#include "bodies/pose_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/options.h"
#include "platform/app_files.h"
#include "platform/log.h"
#include "test_support.h"

namespace {

// Tests that change the global poses or install a log sink need this fixture; the checks of
// constant tables and of SmoothTransition use plain TEST.
class PoseLibraryTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The library is global and outlives a test, so edits such as frameA[3][kHead] = 12 would
    // otherwise show up in the next one.
    poses = {};
  }
  // Sinks installed below capture vectors local to the test body, which are gone once it returns.
  // Dropping the sink here also covers a test that left early on a failed ASSERT.
  void TearDown() override { platform::SetLogSink(nullptr); }
};

// Poses 0 to no_frames whose every value differs from the neutral pose and from its
// neighbours, all valid (offsets, angles and sizes within their bounds); it writes a file of
// count no_frames.
PoseLibrary Distinct(int no_frames) {
  PoseLibrary library;
  library.no_frames = no_frames;
  // Poses are numbered from 0 to no_frames inclusive, so there is one row more than the count
  // says.
  const auto rows = static_cast<std::size_t>(no_frames) + 1;
  // Two loops are needed because a braced list of pointers must deduce one type, and the z, d and
  // f tables have a different type from x, y, a and s.
  for (auto* t : {&library.frameX, &library.frameY, &library.frameA, &library.frameS})
    t->resize(rows);
  for (auto* t : {&library.frameZ, &library.frameD, &library.frameF}) t->resize(rows);
  for (int f = 0; f <= no_frames; ++f) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      // The number of drawings differs by limb, so the drawing is wrapped by this limb's own count
      // to stay between 1 and that count.
      const int drawings = kLimbs[static_cast<std::size_t>(limb)].drawings;
      // Values follow the stored order x, y, z, a, s, d, f. The 13 limbs give 13 consecutive
      // values of f + limb, so each pose holds ranks 1 to 13 once each: in pose 0 limb 12 gets 1 +
      // 12 = 13 and limb 13 gets 1 + 0 = 1. The values depend on f and limb alone, so Distinct(0)
      // and Distinct(1300) agree on pose 0, which later tests rely on.
      SetLimbPose(
          library, f, limb,
          {f % 1000 * 0.5 + limb / 8.0 - 200, -f * 0.1 - limb, 1 + (f + limb) % 13,
           f % 900 * 1.5 - 675.25, 50 + limb + f / 1000.0, f % 2 ? -1 : 1, 1 + (f + 1) % drawings});
    }
  }
  return library;
}

void ExpectSameLibrary(const PoseLibrary& a, const PoseLibrary& b) {
  // The counts must agree before the loop, which indexes both libraries up to a.no_frames. A
  // failed ASSERT leaves this helper, not the test that called it.
  ASSERT_EQ(a.no_frames, b.no_frames);
  for (int f = 0; f <= a.no_frames; ++f) {
    for (int limb = 1; limb <= no_limbs; ++limb) {
      ASSERT_EQ(GetLimbPose(a, f, limb), GetLimbPose(b, f, limb))
          << "pose " << f << " limb " << limb;
    }
  }
}

// One limb that differs in one value is enough to make the pose not neutral. A pose that was read
// in part therefore counts as not neutral.
bool IsNeutral(const PoseLibrary& library, int f) {
  for (int limb = 1; limb <= no_limbs; ++limb) {
    if (GetLimbPose(library, f, limb) != NeutralLimb(limb)) return false;
  }
  return true;
}

// Splitting at bars keeps empty fields in the middle but adds none after a closing bar: "4||7|"
// gives "4", "" and "7". For text that ends in a bar, the number of fields equals the number of
// bars.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(text);
  while (std::getline(in, field, '|')) fields.push_back(field);
  return fields;
}

// Puts a bar after the last field too, so joining the unchanged Fields of a written library gives
// back the same text.
std::string Join(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& f : fields) text += f + "|";
  return text;
}

// Field index (0-based, the count is 0) of one value of one limb of one pose.
std::size_t FieldOf(int f, int limb, int value) {
  // Skips the count, then whole limbs of 7 values. The first x of pose 0 is field 1, and the first
  // x of pose 1 is 1 + 13 * 7 = 92. Limbs count from 1, hence the limb - 1, while poses and values
  // count from 0.
  return 1 + static_cast<std::size_t>((f * no_limbs + limb - 1) * 7 + value);
}

TEST(LimbTable, ParentsComeFirstAndRanksAreEachHeldOnce) {
  // Slot 0 stays unused so that a rank indexes its counter directly.
  std::vector<int> seen(no_limbs + 1, 0);
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const Limb& row = kLimbs[static_cast<std::size_t>(limb)];
    // With each parent numbered below its child, a single pass from limb 1 upward meets a parent
    // before the limbs that hang from it. Parent 0 stands for no parent, as the Hips show.
    EXPECT_LT(row.limbParent, limb) << row.limbName;
    ++seen[static_cast<std::size_t>(row.limbZ)];
  }
  EXPECT_EQ(kLimbs[kHips].limbParent, 0);
  for (int rank = 1; rank <= no_limbs; ++rank) EXPECT_EQ(seen[static_cast<std::size_t>(rank)], 1);
}

TEST(LimbTable, CostumeListsKeepTheStoredVariantOrder) {
  // The position in the list is not the number in the clip name: index 4 is Hips18 and index 13 is
  // Hips29, while index 22 is Hips22. Sorting the list by name would change what an index refers
  // to.
  EXPECT_EQ(limbCostume[kHips].size(), 23u);
  EXPECT_EQ(limbCostume[kHips][4], "Hips18");
  EXPECT_EQ(limbCostume[kHips][13], "Hips29");
  EXPECT_EQ(limbCostume[kHips][22], "Hips22");
  EXPECT_EQ(limbCostume[kHead].size(), 125u);
  EXPECT_EQ(limbCostume[kHead][124], "Head124");
  EXPECT_EQ(limbCostume[kLeftShoulder][17], "Bicep17");
  for (int limb = 1; limb <= no_limbs; ++limb) EXPECT_EQ(limbCostume[limb][0], "EmptyClip");
}

TEST_F(PoseLibraryTest, WrittenFileReadsBackToTheSameLibraryAndText) {
  // 1500 goes past the 1300 poses that a shorter file is filled up to, so this also shows that the
  // library grows with the count.
  const PoseLibrary library = Distinct(1500);
  const std::string text = WriteFrames(library);
  // rfind with position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(text.rfind("1500|", 0), 0u);
  EXPECT_EQ(Fields(text).size(), 1 + 91 * 1501u);
  EXPECT_EQ(text.back(), '|');
  EXPECT_EQ(text.find('\n'), std::string::npos);

  const FramesRead read = ReadFrames(text);
  EXPECT_TRUE(read.ok);
  // The streamed front() is evaluated when the check fails, which means the list then holds at
  // least one entry.
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  EXPECT_EQ(read.count, 1500);
  ExpectSameLibrary(read.library, library);
  // Writing the library again must give the same bytes, so a load followed by a save leaves the
  // file unchanged.
  EXPECT_EQ(WriteFrames(read.library), text);
}

TEST_F(PoseLibraryTest, ValuesAreWrittenAsTheirShortestText) {
  // A count of 0 still yields a library of 1300 neutral poses, which is why the first field
  // written below is "1300". The text lacks pose 0 itself, and its problems are not looked at
  // here.
  PoseLibrary library = ReadFrames("0|").library;
  SetLimbPose(library, 0, 1, {0.1, -2.5, 3, 1e-7, 100, -1, 2});
  // Negative zero must come out as "0", and one third needs 16 digits to read back as the same
  // double.
  SetLimbPose(library, 0, 2, {-0.0, 123456.789, 13, 1.0 / 3, 95, 1, 3});
  const std::vector<std::string> fields = Fields(WriteFrames(library));
  // Fifteen fields cover the count and the 7 values of limbs 1 and 2.
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 15),
            (std::vector<std::string>{"1300", "0.1", "-2.5", "3", "1e-07", "100", "-1", "2", "0",
                                      "123456.789", "13", "0.3333333333333333", "95", "1", "3"}));
}

TEST_F(PoseLibraryTest, FullFileOfThirteenHundredPosesHasNoNeutralPose) {
  const PoseLibrary library = Distinct(1300);
  const FramesRead read = ReadFrames(WriteFrames(library));
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.library.no_frames, 1300);
  for (int f = 0; f <= 1300; ++f) ASSERT_FALSE(IsNeutral(read.library, f)) << f;
}

TEST_F(PoseLibraryTest, CountZeroFillsTheRestWithTheNeutralPose) {
  const std::string text = WriteFrames(Distinct(1300));
  std::vector<std::string> fields = Fields(text);
  // Keeps the count and the 91 fields of pose 0. The count names the last pose, so 0 means that
  // one pose is held, and the file is complete with no problem to report.
  fields.resize(1 + 91);
  fields[0] = "0";
  const FramesRead read = ReadFrames(Join(fields));
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.library.no_frames, 1300);
  EXPECT_EQ(GetLimbPose(read.library, 0, kHead), GetLimbPose(Distinct(0), 0, kHead));
  for (int f = 1; f <= 1300; ++f) ASSERT_TRUE(IsNeutral(read.library, f)) << f;
  // Spot checks of neutral values in a filled pose, including those that differ by limb, such as
  // the mirrored left shoulder and drawing 8 of the right hand.
  EXPECT_EQ(read.library.frameD[700][kLeftShoulder], -1);
  EXPECT_EQ(read.library.frameF[700][kHead], 2);
  EXPECT_EQ(read.library.frameF[700][kRightHand], 8);
  EXPECT_EQ(read.library.frameS[700][kLeftHand], 95);
  EXPECT_EQ(read.library.frameZ[700][kHips], 10);
}

TEST_F(PoseLibraryTest, TruncatedFileKeepsWhatItHoldsAndSaysWhereItEnds) {
  std::vector<std::string> fields = Fields(WriteFrames(Distinct(1300)));
  // Resizing to the index of value 3 drops that value and the rest, so the last field kept is
  // value 2, the depth rank. The count still promises 1300 poses.
  fields.resize(FieldOf(2, kRightShin, 3));  // ends before pose 2's right shin angle
  const FramesRead read = ReadFrames(Join(fields));
  // A short file is one problem, not one for each of the thousands of missing values.
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_NE(read.problems[0].find("Frames.txt:1: the file ends"), std::string::npos);
  EXPECT_NE(read.problems[0].find("pose 2"), std::string::npos);
  EXPECT_EQ(read.count, 1300);
  EXPECT_FALSE(IsNeutral(read.library, 1));
  const LimbPose partial = GetLimbPose(read.library, 2, kRightShin);
  const LimbPose full = GetLimbPose(Distinct(1300), 2, kRightShin);
  EXPECT_EQ(partial.z, full.z);  // read before the end
  EXPECT_EQ(partial.a, NeutralLimb(kRightShin).a);
  EXPECT_EQ(partial.f, NeutralLimb(kRightShin).f);
  EXPECT_EQ(GetLimbPose(read.library, 2, kLeftThigh), NeutralLimb(kLeftThigh));
  for (int f = 3; f <= 1300; ++f) ASSERT_TRUE(IsNeutral(read.library, f)) << f;
}

TEST_F(PoseLibraryTest, BadValuesAreReportedWithTheirLineAndTakeTheNeutralValue) {
  struct Case {
    int limb;
    int value;  // 0 X .. 6 F
    std::string text;
  };
  // Each case breaks one rule: text that is not a whole number or not finite, a rank outside 1 to
  // 13, a mirror other than 1 or -1, or a drawing beyond the limb's own count. The limit varies,
  // so 4 is too high for the Hips and 3 for the right thigh. 1e300 does not fit an int and must be
  // refused before any conversion.
  const std::vector<Case> cases = {
      {kBody, 0, "abc"},      {kBody, 1, "1,5"},     {kHead, 3, "nan"},     {kHead, 4, "inf"},
      {kHips, 2, "0"},        {kHips, 2, "14"},      {kRightThigh, 2, " "}, {kRightThigh, 2, "x"},
      {kLeftShin, 5, "0"},    {kLeftShin, 5, "2"},   {kHips, 6, "0"},       {kHips, 6, "4"},
      {kBody, 6, "-1"},       {kRightThigh, 6, "3"}, {kRightHand, 6, "13"}, {kLeftHand, 6, "1e300"},
      {kLeftShoulder, 4, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> fields = Fields(WriteFrames(Distinct(3)));
    const std::size_t at = FieldOf(2, c.limb, c.value);
    // The newline goes in front of the value and not after it, so this also checks that leading
    // white space is skipped before the reported line is taken.
    fields[at] = "\n" + c.text;  // the value starts on line 2
    const FramesRead read = ReadFrames(Join(fields));
    ASSERT_EQ(read.problems.size(), 1u) << c.text;
    // The message counts fields from 1 while FieldOf counts from 0, hence at + 1.
    EXPECT_EQ(read.problems[0].rfind("Frames.txt:2: field " + std::to_string(at + 1), 0), 0u)
        << read.problems[0];
    // The other six values of the limb must survive. Start from what was written and replace the
    // one damaged value with its neutral one.
    LimbPose expected = GetLimbPose(Distinct(3), 2, c.limb);
    const LimbPose neutral = NeutralLimb(c.limb);
    switch (c.value) {
      case 0:
        expected.x = neutral.x;
        break;
      case 1:
        expected.y = neutral.y;
        break;
      case 2:
        expected.z = neutral.z;
        break;
      case 3:
        expected.a = neutral.a;
        break;
      case 4:
        expected.s = neutral.s;
        break;
      case 5:
        expected.d = neutral.d;
        break;
      case 6:
        expected.f = neutral.f;
        break;
    }
    EXPECT_EQ(GetLimbPose(read.library, 2, c.limb), expected) << c.text;
  }
}

TEST_F(PoseLibraryTest, EveryProblemOfAFileIsReportedAndReadingGoesOn) {
  std::vector<std::string> fields = Fields(WriteFrames(Distinct(1300)));
  fields[FieldOf(5, kHips, 6)] = "9";
  fields[FieldOf(600, kHead, 2)] = "NaN";
  fields[FieldOf(1300, kLeftHand, 3)] = "?";
  // The two surplus fields give one shared message, so three bad values and the surplus make four
  // problems.
  fields.push_back("7");
  fields.push_back("8");
  const FramesRead read = ReadFrames(Join(fields));
  ASSERT_EQ(read.problems.size(), 4u);
  EXPECT_NE(read.problems[0].find("pose 5, Hips, drawing"), std::string::npos);
  EXPECT_NE(read.problems[1].find("pose 600, Head, depth rank"), std::string::npos);
  EXPECT_NE(read.problems[2].find("pose 1300, Left Hand, angle"), std::string::npos);
  EXPECT_NE(read.problems[3].find("2 fields after pose 1300 are ignored"), std::string::npos);
  EXPECT_EQ(read.library.no_frames, 1300);
  EXPECT_EQ(read.library.frameF[5][kHips], 1);
  EXPECT_EQ(read.library.frameZ[600][kHead], 5);
  // A late pose still matches, so a refused value uses up its own field and does not shift those
  // behind it.
  EXPECT_EQ(GetLimbPose(read.library, 1299, kHips), GetLimbPose(Distinct(1300), 1299, kHips));
}

TEST_F(PoseLibraryTest, BadCountIsReportedAndThePosesHeldAreRead) {
  // The body holds 5 * 91 = 455 fields, poses 0 to 4. When the count is unusable the reader works
  // it out from the fields present and arrives at 4.
  const std::string body = WriteFrames(Distinct(4)).substr(2);  // after "4|"
  for (const std::string count : {"-5", "abc", "", "1e9", "10000", "inf"}) {
    const FramesRead read = ReadFrames(count + "|" + body);
    ASSERT_EQ(read.problems.size(), 1u) << count;
    EXPECT_NE(read.problems[0].find("Frames.txt:1: the count"), std::string::npos);
    EXPECT_EQ(read.count, 4) << count;
    EXPECT_EQ(read.library.no_frames, 1300);
    EXPECT_EQ(GetLimbPose(read.library, 4, kHead), GetLimbPose(Distinct(4), 4, kHead));
    EXPECT_TRUE(IsNeutral(read.library, 5));
  }
  // A large count that the file does not hold is a short file, not a huge library.
  const FramesRead big = ReadFrames("9999|" + body);
  // 9999 is accepted and 10000 is refused above, so the largest count lies at 9999. The library
  // takes the promised size, and the poses not held are a single problem.
  EXPECT_EQ(big.library.no_frames, 9999);
  EXPECT_EQ(big.problems.size(), 1u);
}

TEST_F(PoseLibraryTest, EmptyFileIsAFailureThatLeavesTheLibraryAlone) {
  std::vector<std::string> lines;
  platform::SetLogSink([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
  // A marker value: if it is still 12 after the failed load, the old library was not replaced.
  poses.frameA[3][kHead] = 12;
  for (const char* text : {"", " \n\t"}) {
    EXPECT_FALSE(FramesLoaded(text));
    EXPECT_EQ(gam.loadedFrames, 0);
    EXPECT_EQ(poses.frameA[3][kHead], 12);
  }
  // One line for each of the two failed loads.
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(PoseLibraryTest, LoadingLogsTheCountAndKeepsTheClipboard) {
  std::vector<std::pair<platform::LogLevel, std::string>> lines;
  platform::SetLogSink([&](platform::LogLevel level, const std::string& line) {
    lines.push_back({level, line});
  });
  // The clipboard number lives in the same struct as the poses but is not part of the file, so
  // replacing the library must carry it over.
  poses.frameClipboard = 7;
  std::vector<std::string> fields = Fields(WriteFrames(Distinct(20)));
  fields[FieldOf(3, kBody, 5)] = "0";
  // A bad value does not make the load fail. It is logged as an error before the line that
  // announces success.
  EXPECT_TRUE(FramesLoaded(Join(fields)));
  EXPECT_EQ(gam.loadedFrames, 1);
  EXPECT_EQ(poses.frameClipboard, 7);
  EXPECT_EQ(poses.no_frames, 1300);
  EXPECT_EQ(poses.frameS[20][kBody], GetLimbPose(Distinct(20), 20, kBody).s);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, platform::LogLevel::kError);
  // The message gives the 20 of the file's count, not the 1300 the library was filled up to.
  EXPECT_EQ(lines[1], std::make_pair(platform::LogLevel::kInfo,
                                     std::string("Loaded 20 frames of animation.")));
}

TEST_F(PoseLibraryTest, SaveFramesWritesTheLibraryExceptInAWebBuild) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("poses_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  platform::SetDataDir(dir.string());
  poses = Distinct(1300);
  // With optLoad at 1 nothing is written; with 2 the file appears. The first check has to come
  // before the second save creates the file.
  opt.optLoad = 1;
  SaveFrames();
  EXPECT_FALSE(std::filesystem::exists(dir / "Frames.txt"));
  opt.optLoad = 2;
  SaveFrames();
  // Binary mode keeps line ends as they are, so the comparison is byte for byte.
  std::ifstream in(dir / "Frames.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), WriteFrames(poses));
  // The checks above are EXPECTs, so the test goes on after a failure and still removes the
  // directory and restores the data directory for later tests.
  std::filesystem::remove_all(dir);
  platform::SetDataDir("data");
}

TEST_F(PoseLibraryTest, CommittedPoseFileLoadsCleanAndMatchesItsSource) {
  std::ifstream in(hallowmere_test::SourceDir() + "/data/Frames.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const FramesRead read = ReadFrames(text.str());
  ASSERT_TRUE(read.ok);
  for (const std::string& problem : read.problems) ADD_FAILURE() << problem;
  EXPECT_GE(read.library.no_frames, kStartFrames);
  EXPECT_FALSE(IsNeutral(read.library, 1));
  EXPECT_FALSE(IsNeutral(read.library, 2));

  std::vector<PoseSource> sources;
  // Directory order is unspecified. That does not matter, since CompilePoses resolves parents in
  // any order of files.
  for (const auto& entry :
       std::filesystem::directory_iterator(hallowmere_test::SourceDir() + "/data/poses")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream source;
    source << file.rdbuf();
    sources.push_back({entry.path().filename().string(), source.str()});
  }
  const PoseCompile compiled = CompilePoses(sources);
  for (const std::string& error : compiled.errors) ADD_FAILURE() << error;
  // Compares whole texts, so an edit to a source without a rebuild of the data file fails here
  // even if the file itself is valid.
  EXPECT_EQ(WriteFrames(compiled.library), text.str())
      << "data/Frames.txt is stale: run make_poses data/poses data/Frames.txt";
}

TEST_F(PoseLibraryTest, CopyFrameCopiesTheChosenHalfAndKeepsRanksOfHalves) {
  const PoseLibrary start = Distinct(1300);
  struct Case {
    int bodyPart;
    std::vector<int> copied;
  };
  // Part 0 takes all 13 limbs, 1 and 2 split them into eight and five with none shared, and other
  // numbers copy nothing.
  for (const Case& c : std::vector<Case>{{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                                         {1, {2, 3, 8, 9, 10, 11, 12, 13}},
                                         {2, {1, 4, 5, 6, 7}},
                                         {3, {}},
                                         {-1, {}}}) {
    // CopyFrame edits the global library, so each case starts from a fresh copy.
    poses = start;
    CopyFrame(10, 20, c.bodyPart);
    for (int limb = 1; limb <= no_limbs; ++limb) {
      const bool copied = std::find(c.copied.begin(), c.copied.end(), limb) != c.copied.end();
      LimbPose expected = GetLimbPose(start, copied ? 10 : 20, limb);
      // A half copied with its ranks could clash with the half that stays. Limb 2 has rank 13 in
      // pose 10 and rank 10 in pose 20; after copying half 1 it has the pose 10 values but keeps
      // rank 10.
      if (c.bodyPart != 0) expected.z = start.frameZ[20][limb];
      EXPECT_EQ(GetLimbPose(poses, 20, limb), expected) << c.bodyPart << " limb " << limb;
    }
    EXPECT_EQ(GetLimbPose(poses, 10, kHead), GetLimbPose(start, 10, kHead));
  }
}

TEST_F(PoseLibraryTest, ChangeLimbZSwapsWithTheNeighbouringRank) {
  struct Case {
    int limb, dir;
    std::vector<std::pair<int, int>> changed;  // limb, new rank
  };
  // Neutral ranks: Hips 10, Head 5, Body 4, Right Hand 13, Left Forearm 1, Right Thigh 9.
  const std::vector<Case> cases = {
      {kHips, 1, {{kHips, 11}, {kRightForearm, 10}}},
      {kHips, -1, {{kHips, 9}, {kRightThigh, 10}}},
      {kHead, 0, {}},
      {kRightHand, 1, {}},
      {kLeftForearm, -1, {}},
      {kRightHand, -1, {{kRightHand, 12}, {kRightShoulder, 13}}},
  };
  for (const Case& c : cases) {
    poses = {};
    SetNeutralPose(poses, 7);
    ChangeLimbZ(7, c.limb, c.dir);
    for (int limb = 1; limb <= no_limbs; ++limb) {
      int expected = NeutralLimb(limb).z;
      for (auto [l, rank] : c.changed) {
        if (l == limb) expected = rank;
      }
      EXPECT_EQ(poses.frameZ[7][limb], expected) << c.limb << " " << c.dir << " limb " << limb;
    }
  }
  // A doubled rank: the swap goes to the lowest-numbered holder.
  SetNeutralPose(poses, 7);
  poses.frameZ[7][kLeftHand] = 11;  // Left Hand and Right Forearm both 11
  ChangeLimbZ(7, kHips, 1);
  EXPECT_EQ(poses.frameZ[7][kHips], 11);
  EXPECT_EQ(poses.frameZ[7][kRightForearm], 10);
  // The left hand keeps 11, so a rank that was doubled before the swap is still doubled after it:
  // the swap does not repair the ranks.
  EXPECT_EQ(poses.frameZ[7][kLeftHand], 11);
}

TEST(SmoothTransition, EasesAFractionOfTheWayAndClosesTheLastUnit) {
  struct Case {
    double current, target, transition, next;
  };
  // The step is the remaining distance divided by the transition: 0 to 100 by 5 gives 20, then 80
  // / 5 = 16 gives 36. The divisor is cut to a whole number, so 2.9 acts as 2 and gives 50, and
  // 0.9 acts as 0. A divisor of 1 or less jumps to the target, as does a remaining distance of 1
  // or less.
  for (const Case& c : std::vector<Case>{{0, 100, 5, 20},
                                         {20, 100, 5, 36},
                                         {36, 100, 5, 48.8},
                                         {99.5, 100, 5, 100},
                                         {0, 100, 0, 100},
                                         {0, 100, 1, 100},
                                         {0, 100, -3, 100},
                                         {0, 100, 0.9, 100},
                                         {0, 100, 2.9, 50},
                                         {10, -10, 4, 5},
                                         {-9.5, -10, 50, -10},
                                         {0, 1, 10, 1},
                                         {5, 5, 3, 5}}) {
    EXPECT_DOUBLE_EQ(SmoothTransition(c.current, c.target, c.transition), c.next)
        << c.current << " -> " << c.target << " / " << c.transition;
  }
}

TEST_F(PoseLibraryTest, SharpTransitionTakesThePoseAtOnce) {
  poses = Distinct(1300);
  const LimbPose hips = GetLimbPose(poses, 40, kHips);
  // The third argument is added to the pose's angle and the fourth to its height.
  const LiveLimb h = SharpTransitionValues(kHips, 40, 15, -85);
  EXPECT_EQ(h.pLimbA, hips.a + 15);
  EXPECT_EQ(h.pLimbX, hips.x);
  EXPECT_EQ(h.pLimbY, hips.y - 85);
  EXPECT_EQ(h.pLimbS, hips.s);
  const LimbPose head = GetLimbPose(poses, 40, kHead);
  const LiveLimb d = SharpTransitionValues(kHead, 40, -5, -85);
  EXPECT_EQ(d.pLimbA, head.a - 5);
  EXPECT_EQ(d.pLimbY, head.y);  // the hips offset is the Hips' alone

  platform::SetLogSink([](platform::LogLevel, const std::string&) {});
  // Pose 1301 is one past the end of the library. The neutral pose stands in for it, and the
  // silent sink swallows anything logged on the way.
  const LiveLimb outside = SharpTransitionValues(kHead, 1301, 0, -85);
  EXPECT_EQ(outside.pLimbS, NeutralLimb(kHead).s);
  EXPECT_EQ(outside.pLimbA, 0);
}

}  // namespace

// The limb clip lists and the roster's variant ranges describe the same art: keep them equal.
TEST(LimbCostume, ListsEndAtTheRostersLastLimbVariants) {
  for (int limb = 1; limb <= no_limbs; ++limb) {
    // Entry 0 is the empty clip, so the last variant is the size less one: 125 head entries end at
    // variant 124.
    EXPECT_EQ(static_cast<int>(limbCostume[static_cast<std::size_t>(limb)].size()) - 1,
              kSlotLastVariant[static_cast<std::size_t>(limb)])
        << "limb " << limb;
  }
}
