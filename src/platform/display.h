// The display tree: clips placed in their parent's space, drawn in stacking order by the renderer.
//
// Ownership: a parent owns its children (std::unique_ptr); everything else holds raw pointers,
// which stay valid until the clip is removed from its parent or its parent is destroyed. The
// stage is the root and lives for the whole run. Lookups that can miss (Child, ChildAt) answer
// nullptr, and callers test for it.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr double kStageWidth = 600;  // design units
inline constexpr double kStageHeight = 400;

// Per channel: out = in × multiplier + offset; offsets in 0-255 colour steps.
struct ColourTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
};

// A child's transform seen through its parent's: the child's applies first. Inline, as the
// helpers below: the drawing asks for them for every clip of every frame.
inline ColourTransform Concat(const ColourTransform& p, const ColourTransform& c) {
  ColourTransform r;
  r.redMultiplier = c.redMultiplier * p.redMultiplier;
  r.greenMultiplier = c.greenMultiplier * p.greenMultiplier;
  r.blueMultiplier = c.blueMultiplier * p.blueMultiplier;
  r.alphaMultiplier = c.alphaMultiplier * p.alphaMultiplier;
  r.redOffset = c.redOffset * p.redMultiplier + p.redOffset;
  r.greenOffset = c.greenOffset * p.greenMultiplier + p.greenOffset;
  r.blueOffset = c.blueOffset * p.blueMultiplier + p.blueOffset;
  r.alphaOffset = c.alphaOffset * p.alphaMultiplier + p.alphaOffset;
  return r;
}

enum class BlendMode { kNormal, kMultiply, kAdd, kScreen, kDifference };

class TextField;
struct Affine;
struct Symbol;
struct PictureMemo;

class Clip {
 public:
  Clip();
  explicit Clip(std::string className);  // an empty clip that remembers its class
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Placement in the parent's space.
  double x = 0, y = 0;            // design units
  double rotation = 0;            // degrees, clockwise
  double scaleX = 1, scaleY = 1;  // signed; negative mirrors
  bool visible = true;
  std::string name;  // instance name, found by the parent's Child(name)
  BlendMode blendMode = BlendMode::kNormal;

  // Opacity is the colour transform's alpha multiplier.
  double Alpha() const { return colour_.alphaMultiplier; }
  void SetAlpha(double alpha) { colour_.alphaMultiplier = alpha; }
  void SetColourTransform(const ColourTransform& transform) { colour_ = transform; }
  const ColourTransform& GetColourTransform() const { return colour_; }

  const std::string& ClassName() const { return className_; }
  // The art symbol of the class (FindSymbol's), looked up once and kept while the art stays
  // (ArtEpoch in art_library.h); null for a class without art. The second form takes the epoch
  // from a caller that asks for many clips (the renderer reads it once a frame).
  const Symbol* ArtSymbol() const;
  const Symbol* ArtSymbol(std::uint64_t artEpoch) const {
    if (symbolEpoch_ != artEpoch) LookUpSymbol(artEpoch);
    return symbol_;
  }

  // The renderer's: what the clip was last drawn with (picture_cache.h).
  PictureMemo& DrawnWith() const;

  // Never shared by two clips in one run: a kept pointer whose clip went and whose address a
  // new clip took is told apart by it.
  std::uint64_t Serial() const { return serial_; }

  // Children, bottom (index 0) to top. Indices out of range are clamped; null clips are ignored.
  Clip* AddChild(std::unique_ptr<Clip> child);
  Clip* AddChildAt(std::unique_ptr<Clip> child, int index);
  std::unique_ptr<Clip> RemoveChild(Clip* child);  // null when child is not ours
  void RemoveAllChildren();
  void SetChildIndex(Clip* child, int index);
  // The given children take the bottom places in this order, the others keep theirs above them
  // in their order: the same as SetChildIndex(order[i], i) for each i in turn, in one pass.
  void StackAtBottom(const std::vector<Clip*>& order);
  int GetChildIndex(const Clip* child) const;  // -1 when child is not ours
  int NumChildren() const { return static_cast<int>(children_.size()); }
  Clip* ChildAt(int index) const {
    if (index < 0 || index >= NumChildren()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
  }
  Clip* Child(const std::string& instanceName) const;  // first match, or nullptr
  Clip* Parent() const { return parent_; }

  // Numbered frames from 1; out-of-range requests are clamped. A clip without art has one frame.
  void GotoFrame(int frame);
  int CurrentFrame() const { return frame_; }
  int TotalFrames() const { return totalFrames_; }
  void SetTotalFrames(int count);  // used when building from art

  // Points between this clip's space and the stage's (through every ancestor).
  void LocalToStage(double lx, double ly, double* sx, double* sy) const;
  void StageToLocal(double sx, double sy, double* lx, double* ly) const;

  virtual TextField* AsTextField() { return nullptr; }

 private:
  std::string className_;
  std::uint64_t serial_;
  ColourTransform colour_;
  std::vector<std::unique_ptr<Clip>> children_;
  Clip* parent_ = nullptr;
  int frame_ = 1;
  int totalFrames_ = 1;
  int stackPlace_ = -1;  // StackAtBottom's scratch: the place taken, -1 none
  void LookUpSymbol(std::uint64_t artEpoch) const;
  mutable const Symbol* symbol_ = nullptr;
  mutable std::uint64_t symbolEpoch_ = 0;  // the art epoch symbol_ was found in; 0 none
  mutable std::unique_ptr<PictureMemo> drawnWith_;
  // LocalAffine's cosine and sine of the rotation last asked about (limbs are placed through
  // their parents many times a tick).
  mutable double turnedBy_ = 0, cos_ = 1, sin_ = 0;
  void Turn() const;  // cos_ and sin_ for the rotation now
  friend Affine LocalAffine(const Clip& clip);
};

// The root of everything drawn: 600 × 400 design units.
Clip& Stage();
// Empties the stage (tests and screen changes start from nothing).
void ClearStage();

// A clip kept by address while it may have gone: `kept` when it is still a child of `parent` and
// its serial is `serial`, else null. Only clips found among the children are read.
Clip* KeptChild(const Clip* parent, Clip* kept, std::uint64_t serial);

// A clip of the class's art symbol, with its named sub-clips. An unknown class gives an empty
// clip (and one log line per class), never null.
std::unique_ptr<Clip> CreateClip(const std::string& className);
std::unique_ptr<Clip> CreateContainer();
std::unique_ptr<TextField> CreateTextField();

// 2×3 affine map: (x, y) → (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
inline Affine operator*(const Affine& o, const Affine& i) {
  Affine r;
  r.a = o.a * i.a + o.c * i.b;
  r.b = o.b * i.a + o.d * i.b;
  r.c = o.a * i.c + o.c * i.d;
  r.d = o.b * i.c + o.d * i.d;
  r.tx = o.a * i.tx + o.c * i.ty + o.tx;
  r.ty = o.b * i.tx + o.d * i.ty + o.ty;
  return r;
}

// The clip's space to its parent's.
inline Affine LocalAffine(const Clip& clip) {
  // Bit for bit the same rotation gives the same cosine and sine.
  if (std::memcmp(&clip.turnedBy_, &clip.rotation, sizeof clip.rotation) != 0) clip.Turn();
  const double cs = clip.cos_, sn = clip.sin_;
  // Rotation after scale; y points down, so a positive angle turns clockwise on screen.
  return Affine{cs * clip.scaleX, sn * clip.scaleX, -sn * clip.scaleY,
                cs * clip.scaleY, clip.x,           clip.y};
}

}  // namespace platform
