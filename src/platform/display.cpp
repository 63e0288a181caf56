/*
 * Keeps the tree of clips that the screen is built from: parents own their children through unique
 * pointers, children point back through parent_, and the two sides are changed together. Editing
 * methods find a child's place with GetChildIndex, which also turns away clips of other parents.
 * CreateClip builds a clip and its sub-clips recursively from art symbols, then sets which of them
 * show on the current frame. Point conversion multiplies the placements up the parent chain,
 * leaving out the topmost clip's own.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

#include "platform/art_library.h"
#include "platform/log.h"
#include "platform/picture_cache.h"

namespace platform {

namespace {
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Clip::Clip() : serial_(NextSerial()) {}
Clip::Clip(std::string className) : className_(std::move(className)), serial_(NextSerial()) {}
Clip::~Clip() = default;

const Symbol* Clip::ArtSymbol() const { return ArtSymbol(ArtEpoch()); }

void Clip::LookUpSymbol(std::uint64_t artEpoch) const {
  // A miss is remembered too: with the epoch stored beside a null symbol, the next lookup waits
  // until the epoch changes.
  symbol_ = className_.empty() ? nullptr : FindSymbol(className_);
  symbolEpoch_ = artEpoch;
}

PictureMemo& Clip::DrawnWith() const {
  if (!drawnWith_) drawnWith_ = std::make_unique<PictureMemo>();
  return *drawnWith_;
}

Clip* Clip::AddChild(std::unique_ptr<Clip> child) {
  return AddChildAt(std::move(child), NumChildren());
}

Clip* Clip::AddChildAt(std::unique_ptr<Clip> child, int index) {
  if (!child) return nullptr;
  // The upper bound is the count itself, which appends: with 3 children, index 9 becomes 3.
  index = std::clamp(index, 0, NumChildren());
  Clip* raw = child.get();
  raw->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
  return raw;
}

std::unique_ptr<Clip> Clip::RemoveChild(Clip* child) {
  const int index = GetChildIndex(child);
  if (index < 0) return nullptr;
  std::unique_ptr<Clip> owned = std::move(children_[static_cast<size_t>(index)]);
  children_.erase(children_.begin() + index);
  // GetChildIndex goes by parent_ to tell whose child a clip is, so the link must end with the
  // removal.
  owned->parent_ = nullptr;
  return owned;
}

void Clip::RemoveAllChildren() { children_.clear(); }

void Clip::SetChildIndex(Clip* child, int index) {
  const int from = GetChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, NumChildren() - 1);
  if (from == index) return;
  std::unique_ptr<Clip> owned = std::move(children_[static_cast<size_t>(from)]);
  // Taking the clip out first makes index its final place: moving A to 2 in A B C leaves B C, then
  // gives B C A.
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(owned));
}

void Clip::StackAtBottom(const std::vector<Clip*>& order) {
  // The places already held are left as they are: the moves one by one would not touch them.
  std::size_t start = 0;
  while (start < order.size() && start < children_.size() && order[start] == children_[start].get())
    ++start;
  if (start == order.size()) return;
  // Mark each clip to place with its place. One that is not ours, comes twice or already holds
  // a place above makes the moves depend on each other, and they are made one by one.
  bool oneByOne = order.size() > children_.size();
  std::size_t marked = start;
  for (; marked < order.size() && !oneByOne; ++marked) {
    Clip* c = order[marked];
    oneByOne = !c || c->parent_ != this || c->stackPlace_ >= 0;
    if (!oneByOne) c->stackPlace_ = static_cast<int>(marked);
  }
  // A marked clip below start is named twice: with children A B C and order A B A, the first two
  // places match and A is then marked for place 2.
  for (std::size_t i = 0; i < start && !oneByOne; ++i) oneByOne = children_[i]->stackPlace_ >= 0;
  if (oneByOne) {
    // A mark left behind would look like a duplicate to the next call. Clips of another parent
    // were not marked here and are left alone.
    for (std::size_t i = start; i < marked; ++i)
      if (order[i] && order[i]->parent_ == this) order[i]->stackPlace_ = -1;
    for (std::size_t i = start; i < order.size(); ++i) SetChildIndex(order[i], static_cast<int>(i));
    return;
  }
  // Marked clips go to their place, the rest follow from above in their old order. With children A
  // B C D and order D B, start is 0 and above 2: A goes to 2, B to 1, C to 3, D to 0, giving D B A
  // C.
  std::vector<std::unique_ptr<Clip>> tail(children_.size() - start);
  std::size_t above = order.size() - start;
  for (std::size_t i = start; i < children_.size(); ++i) {
    std::unique_ptr<Clip>& child = children_[i];
    const int place = child->stackPlace_;
    child->stackPlace_ = -1;
    tail[place >= 0 ? static_cast<std::size_t>(place) - start : above++] = std::move(child);
  }
  std::move(tail.begin(), tail.end(), children_.begin() + static_cast<std::ptrdiff_t>(start));
}

int Clip::GetChildIndex(const Clip* child) const {
  // Reads the clip itself, so the pointer must be to a live one; KeptChild is for pointers that
  // may have outlived theirs.
  if (!child || child->parent_ != this) return -1;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

Clip* Clip::Child(const std::string& instanceName) const {
  for (const auto& c : children_) {
    if (c->name == instanceName) return c.get();
  }
  return nullptr;
}

namespace {
// Sub-clips that the symbol shows on some of its frames only follow the frame shown.
void ApplyFrameRules(Clip& clip) {
  if (clip.NumChildren() == 0) return;
  const Symbol* symbol = clip.ArtSymbol();
  if (!symbol) return;
  for (const SubClipSpec& spec : symbol->subClips) {
    if (spec.onFrames.empty()) continue;
    const bool on = std::find(spec.onFrames.begin(), spec.onFrames.end(), clip.CurrentFrame()) !=
                    spec.onFrames.end();
    for (int i = 0; i < clip.NumChildren(); ++i) {
      Clip* child = clip.ChildAt(i);
      // Name and class must both match, so a different clip put in under the same name keeps its
      // own visibility.
      if (child->name == spec.name && child->ClassName() == spec.className) child->visible = on;
    }
  }
}
}  // namespace

void Clip::GotoFrame(int frame) {
  const int before = frame_;
  frame_ = std::clamp(frame, 1, totalFrames_);
  // The rules run on a change only, so visibility set by hand lasts until the frame moves.
  if (frame_ != before) ApplyFrameRules(*this);
}

void Clip::SetTotalFrames(int count) {
  totalFrames_ = std::max(1, count);
  frame_ = std::clamp(frame_, 1, totalFrames_);
}

void Clip::Turn() const {
  const double rad = rotation * std::numbers::pi / 180.0;
  cos_ = std::cos(rad);
  sin_ = std::sin(rad);
  turnedBy_ = rotation;
}

namespace {
Affine ToRoot(const Clip& clip) {
  Affine m = LocalAffine(clip);
  // Parents multiply from the left, so the child's placement applies first: x 10 inside an
  // unrotated parent at x 100 with scaleX 2 lands at 120.
  for (const Clip* p = clip.Parent(); p && p->Parent(); p = p->Parent()) m = LocalAffine(*p) * m;
  return m;
}
}  // namespace

void Clip::LocalToStage(double lx, double ly, double* sx, double* sy) const {
  // The root (the stage) has no placement of its own.
  const Affine m = parent_ ? ToRoot(*this) : Affine{};
  if (sx) *sx = m.a * lx + m.c * ly + m.tx;
  if (sy) *sy = m.b * lx + m.d * ly + m.ty;
}

void Clip::StageToLocal(double sx, double sy, double* lx, double* ly) const {
  const Affine m = parent_ ? ToRoot(*this) : Affine{};
  // A zero determinant, as from a scale of 0 on the way up, has no inverse; the answer is then 0,
  // 0.
  const double det = m.a * m.d - m.b * m.c;
  double rx = 0, ry = 0;
  if (det != 0 && std::isfinite(det)) {
    const double dx = sx - m.tx, dy = sy - m.ty;
    rx = (m.d * dx - m.c * dy) / det;
    ry = (-m.b * dx + m.a * dy) / det;
  }
  if (lx) *lx = rx;
  if (ly) *ly = ry;
}

Clip& Stage() {
  static Clip stage;
  return stage;
}

void ClearStage() { Stage().RemoveAllChildren(); }

Clip* KeptChild(const Clip* parent, Clip* kept, std::uint64_t serial) {
  if (!parent || !kept) return nullptr;
  // From the top: what is kept (meters, text pools, bubbles) is mostly stacked over the scene.
  for (int i = parent->NumChildren() - 1; i >= 0; --i) {
    if (parent->ChildAt(i) == kept) return kept->Serial() == serial ? kept : nullptr;
  }
  return nullptr;
}

namespace {
constexpr int kMaxNesting = 16;  // a symbol that contains itself stops here

std::unique_ptr<Clip> BuildClip(const std::string& className, int depth) {
  auto clip = std::make_unique<Clip>(className);
  const Symbol* symbol = FindSymbol(className);
  if (!symbol) return clip;
  clip->SetTotalFrames(static_cast<int>(symbol->frameFiles.size()));
  static std::set<std::string> reported;
  if (depth >= kMaxNesting) {
    if (reported.insert(className).second)
      LogError("art: " + className + " nests deeper than " + std::to_string(kMaxNesting) +
               " levels; inner sub-clips left out");
    return clip;
  }
  for (const SubClipSpec& spec : symbol->subClips) {
    std::unique_ptr<Clip> sub = BuildClip(spec.className, depth + 1);
    sub->name = spec.name;
    sub->x = spec.x;
    sub->y = spec.y;
    sub->GotoFrame(spec.frame);
    clip->AddChild(std::move(sub));
  }
  // A new clip already stands on frame 1, and GotoFrame acts only on a change, so the rules for
  // that frame are applied here.
  ApplyFrameRules(*clip);
  return clip;
}
}  // namespace

std::unique_ptr<Clip> CreateClip(const std::string& className) { return BuildClip(className, 0); }

std::unique_ptr<Clip> CreateContainer() { return std::make_unique<Clip>(); }

}  // namespace platform
