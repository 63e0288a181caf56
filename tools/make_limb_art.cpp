// Writes the puppet's limb symbols and the costume pieces inside them into data/art, drawn from
// parametric shapes: every class of the limb costume lists with the drawings its limb needs,
// each costume sub-clip with its whole frame bank, the face parts and the shadow.
// Usage: make_limb_art [ART_DIR]   (default: the source tree's data/art). Follows docs/art.md.
#include <cstdio>
#include <string>

#include "bodies/pose_library.h"
#include "characters/character_record.h"
#include "limb_art_head.h"
#include "core/source_tree.h"

namespace {

using namespace limbart;

// Sub-clip banks: frame (drawing - 1) × spacing + variant for the limb's drawings.
SymbolArt Banked(const std::string& className, const Box& box, int drawings, int spacing,
                 int variants, const std::function<Canvas(int variant, int drawing)>& draw) {
  // With spacing 100, variant 5 on drawing 2 lands on frame 105. The variant count must not exceed
  // the spacing, or one drawing's bank would overwrite the start of the next.
  SymbolArt art{className, box, {}, {}};
  const int frames = (drawings - 1) * spacing + variants;
  // Frames between a bank's last variant and the next bank's start stay empty strings. The last
  // bank has no such tail: 2 drawings at spacing 10 with 4 variants make 14 frames, and 5 to 10
  // are blank.
  art.frames.assign(static_cast<size_t>(frames), "");
  for (int d = 1; d <= drawings; ++d) {
    for (int v = 1; v <= variants; ++v) art.SetFrame((d - 1) * spacing + v, draw(v, d).Svg(box));
  }
  return art;
}

// Head pieces: frame variant while the face shows, spacing + variant on the back of the head.
SymbolArt HeadBanked(const std::string& className, int spacing, int variants,
                     const std::function<Canvas(int variant, bool back)>& draw) {
  SymbolArt art{className, kHeadBox, {}, {}};
  // Hair uses spacing 200, so style 7 faces front on frame 7 and shows its back on 207. As in
  // Banked, variants must fit within the spacing.
  art.frames.assign(static_cast<size_t>(spacing + variants), "");
  for (int v = 1; v <= variants; ++v) {
    art.SetFrame(v, draw(v, false).Svg(kHeadBox));
    art.SetFrame(spacing + v, draw(v, true).Svg(kHeadBox));
  }
  return art;
}

// Reads the digits that end a class name by walking back from its last character, so digits
// earlier in the name are ignored. A name without trailing digits leaves an empty substring, and
// std::stoi throws.
int Number(const std::string& className) {
  size_t i = className.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(className[i - 1]))) --i;
  return std::stoi(className.substr(i));
}

SymbolArt LimbSymbol(const std::string& className, const Box& box, int drawings,
                     const std::function<Canvas(int drawing)>& draw, std::vector<SubClip> subs) {
  SymbolArt art{className, box, {}, std::move(subs)};
  for (int d = 1; d <= drawings; ++d) art.SetFrame(d, draw(d).Svg(box));
  return art;
}

Canvas Shadow() {
  Canvas c;
  c.Fill(Smooth(EllipsePts(0, 0, 34, 8, 12)), "#1a1a1a", 0);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  // Symbols are collected in memory first and written only at the end, so an exception while
  // drawing leaves the art directory untouched.
  const fs::path artDir =
      argc > 1 ? fs::path(argv[1]) : fs::path(SourceTreeDir()) / "data/art";
  std::vector<SymbolArt> out;

  // Costume pieces, one symbol each, shared by every limb that holds them.
  out.push_back(HeadBanked("Hair", 200, no_hairstyles, Hair));
  // HeadBanked leaves subClips empty, so the extension is attached here, while Hair is still the
  // last element. Frame no_hair_extensions + 1 lies just past the front variants and is blank as
  // long as there are fewer than 100 extensions.
  out.back().subClips = {{"Extension", "Extension", no_hair_extensions + 1}};
  {
    SymbolArt ext = HeadBanked("Extension", 100, no_hair_extensions, Extension);
    out.push_back(ext);
  }
  out.push_back(HeadBanked("Hat", 100, no_headwear, Hat));
  // The head places Beard without limiting it to the face drawings, so the back bank needs its own
  // blank canvases to hide it there.
  out.push_back(HeadBanked("Beard", 100, no_beards,
                           [](int v, bool back) { return back ? Canvas() : Beard(v); }));
  for (const char* kind : {"Mouth", "MouthLips", "MouthFangs"}) {
    SymbolArt art{kind, kHeadBox, {}, {}};
    for (int f = 1; f <= 5; ++f) art.SetFrame(f, Mouth(kind, f).Svg(kHeadBox));
    out.push_back(art);
  }
  // A head refers to its mouth and brows by symbol name through HeadLook, so a new kind there
  // needs a symbol from these loops.
  for (const std::string& kind : BrowKinds()) {
    SymbolArt art{kind, kHeadBox, {}, {}};
    for (int f = 1; f <= 5; ++f) art.SetFrame(f, Brows(kind, f).Svg(kHeadBox));
    out.push_back(art);
  }
  {
    SymbolArt art{"Blood", kHeadBox, {}, {}};
    for (int f = 1; f <= 5; ++f) art.SetFrame(f, Blood(f).Svg(kHeadBox));
    out.push_back(art);
  }
  out.push_back(Banked("Pattern", kHipsBox, 3, 100, no_hip_patterns, Pattern));
  out.push_back(Banked("Shirt", kBodyBox, 3, 100, no_shirts, Shirt));
  out.push_back(Banked("Accessory", kBodyBox, 3, 100, no_body_accessories, Accessory));
  out.push_back(Banked("Shorts", kThighBox, 2, 100, no_shorts, Shorts));
  out.push_back(Banked("Shoe", kShinBox, 2, 100, no_shoes, Shoe));
  out.push_back(Banked("Foot", kShinBox, 2, 10, 4, Foot));
  out.push_back(Banked("Sleeve", kBicepBox, 2, 50, no_sleeves, Sleeve));
  // With a single drawing the spacing drops out of the formula, and the frames are simply 1 to
  // no_wristbands.
  out.push_back(Banked("Wristband", kForearmBox, 1, 50, no_wristbands,
                       [](int v, int) { return Wristband(v); }));
  // The roles are swapped here: each bank is a glove and the variant within it is the hand
  // drawing. Glove 3 on hand drawing 5 is frame (3 - 1) × 20 + 5 = 45. The 12 must match the
  // drawing count of the hand symbols below.
  out.push_back(
      Banked("Glove", kHandBox, no_gloves, 20, 12, [](int d, int g) { return Glove(g, d); }));
  {
    const Box box{-36, -9, 36, 9};
    SymbolArt art{"ShadowClip", box, {}, {}};
    art.SetFrame(1, Shadow().Svg(box));
    out.push_back(art);
  }
  out.push_back(SymbolArt{"EmptyClip", Box{0, 0, 0, 0}, {}, {}});

  // The limbs, in the costume lists' classes. A list's variant index decides the look; the
  // class name is the list's.
  for (size_t i = 1; i < limbCostume[kHips].size(); ++i) {
    const int v = static_cast<int>(i);
    out.push_back(LimbSymbol(limbCostume[kHips][i], kHipsBox, 3, [v](int d) { return Hips(v, d); },
                             {{"Pattern", "Pattern", 1}}));
  }
  for (size_t i = 1; i < limbCostume[kBody].size(); ++i) {
    const int v = static_cast<int>(i);
    // Accessory and AccessoryB are two instances of one symbol, so a body can show two accessories
    // from the same bank.
    out.push_back(LimbSymbol(
        limbCostume[kBody][i], kBodyBox, 3, [v](int d) { return Body(v, d); },
        {{"Shirt", "Shirt", 1}, {"Accessory", "Accessory", 1}, {"AccessoryB", "Accessory", 1}}));
  }
  for (size_t i = 1; i < limbCostume[kHead].size(); ++i) {
    // Unlike the other limbs, a head takes its look from the number in its class name, so its
    // position in the list does not matter.
    const int v = Number(limbCostume[kHead][i]);
    const HeadLook look = HeadStyle(v);
    // The face parts show on the face drawings only, not on the back of the head.
    const std::vector<int> face = {2, 3};
    std::vector<SubClip> subs = {{"Blood", "Blood", 5, 0, 0, face}, {"Beard", "Beard", 1}};
    // Robot heads get no Mouth or Eyebrows clip at all, but keep Blood and the clips added below.
    if (look.special != Special::kRobot) {
      subs.push_back({"Mouth", look.mouth, 5, look.mouthDx, look.mouthDy, face});
      subs.push_back({"Eyebrows", look.brows, 3, 0, look.browDy, face});
    }
    // These carry no face list because their banks hold separate drawings for the back of the
    // head.
    subs.insert(subs.end(), {{"Hair", "Hair", 1}, {"Hat", "Hat", 1}, {"HatB", "Hat", 1}});
    out.push_back(LimbSymbol(
        limbCostume[kHead][i], kHeadBox, 3,
        [v](int d) { return d == 1 ? HeadBack(v) : HeadFace(v, d == 3); }, subs));
  }
  // For arms and legs only the kRight lists are read, so a class named solely in another list gets
  // no symbol here.
  for (size_t i = 1; i < limbCostume[kRightThigh].size(); ++i) {
    const int v = static_cast<int>(i);
    out.push_back(LimbSymbol(limbCostume[kRightThigh][i], kThighBox, 2,
                             [v](int d) { return Thigh(v, d); }, {{"Shorts", "Shorts", 1}}));
  }
  for (size_t i = 1; i < limbCostume[kRightShin].size(); ++i) {
    const int v = static_cast<int>(i);
    out.push_back(LimbSymbol(limbCostume[kRightShin][i], kShinBox, 2,
                             [v](int d) { return Shin(v, d); },
                             {{"Foot", "Foot", 1}, {"Shoe", "Shoe", 1}}));
  }
  for (size_t i = 1; i < limbCostume[kRightShoulder].size(); ++i) {
    const int v = static_cast<int>(i);
    out.push_back(LimbSymbol(limbCostume[kRightShoulder][i], kBicepBox, 2,
                             [v](int d) { return Bicep(v, d); }, {{"Sleeve", "Sleeve", 1}}));
  }
  // The instance is called Sleeve but shows the Wristband symbol, so the forearm's Sleeve frames
  // follow the wristband numbering, not the sleeve bank.
  for (size_t i = 1; i < limbCostume[kRightForearm].size(); ++i) {
    const int v = static_cast<int>(i);
    out.push_back(LimbSymbol(limbCostume[kRightForearm][i], kForearmBox, 1,
                             [v](int) { return Forearm(v); }, {{"Sleeve", "Wristband", 1}}));
  }
  for (size_t i = 1; i < limbCostume[kRightHand].size(); ++i) {
    const int v = static_cast<int>(i);
    out.push_back(LimbSymbol(limbCostume[kRightHand][i], kHandBox, 12,
                             [v](int d) { return Hand(v, d); }, {{"Glove", "Glove", 1}}));
  }

  bool ok = true;
  // WriteSymbol stands before the && so that one failure does not short-circuit the remaining
  // writes.
  for (const SymbolArt& art : out) ok = WriteSymbol(artDir, art) && ok;
  // The symbol count is the number built, whether or not each write succeeded; the exit status
  // reports failure.
  std::printf("make_limb_art: wrote %zu symbols, %d files, %ju bytes to %s\n", out.size(),
              g_filesWritten, g_bytesWritten, artDir.string().c_str());
  return ok ? 0 : 1;
}
