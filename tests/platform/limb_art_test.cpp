// The committed limb art agrees with the code that uses it: every class the costume lists name
// is a symbol with the drawings its limb shows, every costume sub-clip holds its whole frame
// bank, and each limb's box reaches the joints its children hang from.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "platform/app_files.h"
#include "platform/art_library.h"
#include "test_support.h"

namespace {

class LimbArtTest : public hallowmere_test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::SetDataDir(hallowmere_test::SourceDir() + "/data");
    platform::ReloadArt();
  }
  void TearDown() override { platform::ReloadArt(); }
};

std::string ArtFile(const platform::Symbol& s, const std::string& file) {
  return hallowmere_test::SourceDir() + "/data/art/" + s.className + "/" + file;
}

const platform::SubClipSpec* FindSub(const platform::Symbol& s, const std::string& name) {
  for (const auto& sub : s.subClips) {
    if (sub.name == name) return &sub;
  }
  return nullptr;
}

// Frames a banked sub-clip needs: the last bank's start plus the variant count.
int Bank(int drawings, int spacing, int variants) { return (drawings - 1) * spacing + variants; }

struct SubClipNeed {
  int limb;
  const char* name;
  int frames;
};

// Banks by the limb's drawings; head pieces use the head's own rule (spacing + variant on the
// back of the head), gloves one bank of 20 per glove.
const std::vector<SubClipNeed>& Needs() {
  static const std::vector<SubClipNeed> needs = {
      {kHips, "Pattern", Bank(kLimbs[kHips].drawings, 100, no_hip_patterns)},
      {kBody, "Shirt", Bank(kLimbs[kBody].drawings, 100, no_shirts)},
      {kBody, "Accessory", Bank(kLimbs[kBody].drawings, 100, no_body_accessories)},
      {kBody, "AccessoryB", Bank(kLimbs[kBody].drawings, 100, no_body_accessories)},
      {kHead, "Hair", 200 + no_hairstyles},
      {kHead, "Beard", 100 + no_beards},
      {kHead, "Hat", 100 + no_headwear},
      {kHead, "HatB", 100 + no_headwear},
      {kRightThigh, "Shorts", Bank(kLimbs[kRightThigh].drawings, 100, no_shorts)},
      {kRightShin, "Shoe", Bank(kLimbs[kRightShin].drawings, 100, no_shoes)},
      {kRightShin, "Foot", Bank(kLimbs[kRightShin].drawings, 10, 4)},
      {kRightShoulder, "Sleeve", Bank(kLimbs[kRightShoulder].drawings, 50, no_sleeves)},
      {kRightForearm, "Sleeve", Bank(kLimbs[kRightForearm].drawings, 50, no_wristbands)},
      {kRightHand, "Glove", (no_gloves - 1) * 20 + kLimbs[kRightHand].drawings},
  };
  return needs;
}

// The drawings each limb's clip must hold: the head's closed-eyes drawing comes on top of the
// pose editor's two.
int DrawingsNeeded(int limb) {
  return limb == kHead ? 3 : kLimbs[static_cast<size_t>(limb)].drawings;
}

TEST_F(LimbArtTest, EveryCostumeClassHasTheDrawingsItsLimbShows) {
  for (int limb = 1; limb <= no_limbs; ++limb) {
    const auto& list = limbCostume[static_cast<size_t>(limb)];
    for (size_t v = 1; v < list.size(); ++v) {
      const platform::Symbol* s = platform::FindSymbol(list[v]);
      ASSERT_NE(s, nullptr) << list[v];
      EXPECT_GE(static_cast<int>(s->frameFiles.size()), DrawingsNeeded(limb)) << list[v];
      EXPECT_GT(s->width, 0) << list[v];
      // The pivot is the joint the limb hangs from, so it lies inside the drawing's box.
      EXPECT_TRUE(s->pivotX > 0 && s->pivotX < s->width && s->pivotY > 0 && s->pivotY < s->height)
          << list[v];
    }
  }
  EXPECT_NE(platform::FindSymbol("EmptyClip"), nullptr);
  EXPECT_NE(platform::FindSymbol("ShadowClip"), nullptr);
}

TEST_F(LimbArtTest, EverySubClipHoldsItsWholeFrameBank) {
  for (const SubClipNeed& need : Needs()) {
    for (const std::string& className : limbCostume[static_cast<size_t>(need.limb)]) {
      if (className == "EmptyClip") continue;
      const platform::Symbol* limb = platform::FindSymbol(className);
      ASSERT_NE(limb, nullptr) << className;
      const platform::SubClipSpec* sub = FindSub(*limb, need.name);
      ASSERT_NE(sub, nullptr) << className << " has no " << need.name;
      const platform::Symbol* piece = platform::FindSymbol(sub->className);
      ASSERT_NE(piece, nullptr) << className << "." << need.name;
      EXPECT_GE(static_cast<int>(piece->frameFiles.size()), need.frames) << sub->className;
    }
  }
}

TEST_F(LimbArtTest, HeadsHoldTheirFaceAndHairParts) {
  for (const std::string& className : limbCostume[kHead]) {
    if (className == "EmptyClip") continue;
    const platform::Symbol* head = platform::FindSymbol(className);
    ASSERT_NE(head, nullptr) << className;
    // Face parts are optional per head, but any present shows five frames.
    for (const char* part : {"Mouth", "Eyebrows", "Blood"}) {
      if (const platform::SubClipSpec* sub = FindSub(*head, part)) {
        const platform::Symbol* s = platform::FindSymbol(sub->className);
        ASSERT_NE(s, nullptr) << className << "." << part;
        EXPECT_GE(s->frameFiles.size(), 5u) << className << "." << part;
      }
    }
    const platform::SubClipSpec* hair = FindSub(*head, "Hair");
    ASSERT_NE(hair, nullptr) << className;
    const platform::Symbol* hairSymbol = platform::FindSymbol(hair->className);
    ASSERT_NE(hairSymbol, nullptr);
    const platform::SubClipSpec* extension = FindSub(*hairSymbol, "Extension");
    ASSERT_NE(extension, nullptr) << "the hair holds no Extension";
    const platform::Symbol* ext = platform::FindSymbol(extension->className);
    ASSERT_NE(ext, nullptr);
    // Frame no_hair_extensions + 1 is "no extension": it must exist and draw nothing.
    ASSERT_GE(static_cast<int>(ext->frameFiles.size()), 100 + no_hair_extensions);
    const std::string none = ArtFile(*ext, ext->frameFiles[no_hair_extensions]);
    std::ifstream in(none);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("<path"), std::string::npos) << none;
  }
}

bool DrawsSomething(const platform::Symbol& s, int frame) {
  std::ifstream in(ArtFile(s, s.frameFiles[static_cast<size_t>(frame - 1)]));
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  return text.find("<path") != std::string::npos || text.find("<circle") != std::string::npos;
}

// The expressions rely on each kind of eyebrows showing a brow at frames 1-4 and none at 5, and
// on every mouth drawing a shut mouth at its resting frame 5.
TEST_F(LimbArtTest, EveryKindOfFacePartRestsAtFrameFive) {
  std::set<std::string> brows, mouths;
  for (const std::string& className : limbCostume[kHead]) {
    const platform::Symbol* head = platform::FindSymbol(className);
    if (!head) continue;  // reported above
    if (const platform::SubClipSpec* sub = FindSub(*head, "Eyebrows")) brows.insert(sub->className);
    if (const platform::SubClipSpec* sub = FindSub(*head, "Mouth")) mouths.insert(sub->className);
  }
  EXPECT_GE(brows.size(), 4u) << "the faces share too few kinds of eyebrows";
  for (const std::string& kind : brows) {
    const platform::Symbol* s = platform::FindSymbol(kind);
    ASSERT_NE(s, nullptr) << kind;
    ASSERT_GE(s->frameFiles.size(), 5u) << kind;
    for (int f = 1; f <= 4; ++f) EXPECT_TRUE(DrawsSomething(*s, f)) << kind << " frame " << f;
    EXPECT_FALSE(DrawsSomething(*s, 5)) << kind << " frame 5";
  }
  for (const std::string& kind : mouths) {
    const platform::Symbol* s = platform::FindSymbol(kind);
    ASSERT_NE(s, nullptr) << kind;
    ASSERT_GE(s->frameFiles.size(), 5u) << kind;
    EXPECT_TRUE(DrawsSomething(*s, 5)) << kind << " frame 5";
  }
}

TEST_F(LimbArtTest, EveryFrameFileIsAnSvgInItsFolder) {
  std::vector<std::string> classes = {"ShadowClip"};
  for (int limb = 1; limb <= no_limbs; ++limb) {
    for (const std::string& c : limbCostume[static_cast<size_t>(limb)]) classes.push_back(c);
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < classes.size(); ++i) {
    if (!seen.insert(classes[i]).second) continue;
    const platform::Symbol* s = platform::FindSymbol(classes[i]);
    if (!s) continue;  // reported by the tests above
    for (const auto& sub : s->subClips) classes.push_back(sub.className);
    for (const std::string& file : s->frameFiles) {
      ASSERT_FALSE(file.empty()) << s->className;
      std::ifstream in(ArtFile(*s, file));
      std::string head(5, '\0');
      in.read(head.data(), 5);
      EXPECT_EQ(head, "<svg ") << ArtFile(*s, file);
    }
  }
}

// A child's joint, seen in its parent's space, lies inside the parent's drawing: the limbs
// overlap where they join instead of leaving a gap.
TEST_F(LimbArtTest, ChildJointsLieInsideTheirParentsBox) {
  for (int limb = 2; limb <= no_limbs; ++limb) {
    const Limb& row = kLimbs[static_cast<size_t>(limb)];
    const int parent = row.limbParent;
    const int drawings = (parent == kHips || parent == kBody) ? 3 : 1;
    for (const std::string& className : limbCostume[static_cast<size_t>(parent)]) {
      if (className == "EmptyClip") continue;
      const platform::Symbol* s = platform::FindSymbol(className);
      ASSERT_NE(s, nullptr) << className;
      for (int d = 1; d <= drawings; ++d) {
        const double a = (row.limbBindAngle[static_cast<size_t>(d)] - 90) * M_PI / 180;
        const double x = std::cos(a) * row.limbBindDistance[static_cast<size_t>(d)] + s->pivotX;
        const double y = std::sin(a) * row.limbBindDistance[static_cast<size_t>(d)] + s->pivotY;
        EXPECT_TRUE(x > 0 && x < s->width && y > 0 && y < s->height)
            << row.limbName << " hangs outside " << className << " drawing " << d;
      }
    }
  }
}

}  // namespace
