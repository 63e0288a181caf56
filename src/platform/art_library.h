// Art symbols by class name, read from <DataDir()>/art/<Class>/symbol.json and one SVG per
// frame (the application folder is app_files.h's setting; changing it forgets every symbol).
// Frames are rasterised lazily, on first draw, at the pixel scale they are drawn at.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

struct SubClipSpec {
  std::string name;           // instance name
  std::string className;      // the symbol it is made of
  double x = 0, y = 0;        // in the parent's space, design units
  int frame = 1;              // the frame it shows at first
  std::vector<int> onFrames;  // the parent frames it shows on; empty: every frame
};

struct Symbol {
  std::string className;
  double pivotX = 0, pivotY = 0;        // the drawing's point that sits at the clip's origin
  double width = 0, height = 0;         // the drawing's box, design units
  std::vector<std::string> frameFiles;  // frame n is frameFiles[n - 1], relative to the folder
  // A frame's own box where it differs from the symbol's (0 × 0: the symbol's box); frames
  // share the pivot, so a frame of its own size is the symbol's box cut to it.
  std::vector<std::pair<double, double>> frameSizes;
  std::vector<SubClipSpec> subClips;  // bottom to top
};

// The box of frame n (1-based): its own size if the manifest gives one, else the symbol's.
std::pair<double, double> FrameBox(const Symbol& symbol, int frame);

// The class's symbol, read on first request; null (and one log line) when missing or broken.
const Symbol* FindSymbol(const std::string& className);
// Rises whenever the symbols read so far are forgotten (art reloaded, another data folder): a
// pointer FindSymbol gave stays good, and a class found missing stays missing, while it stays.
std::uint64_t ArtEpoch();

// Rasterises every frame of the class at the current window scale, so its first draw is quick.
void WarmArt(const std::string& className);
// Forgets every rasterised frame (window size or mode changed, or the renderer closed).
void ClearArtCache();
// Forgets symbols and rasters alike (an artist replaced files).
void ReloadArt();

// The file frame n (1-based) is drawn from; empty when the frame has none.
std::string FramePath(const Symbol& symbol, int frame);

// The frame drawn from its SVG at `scale` pixels per unit (at most 4096 pixels a side), straight
// alpha RGBA; *scaleX, *scaleY get the pixels per unit it came out at. Null (one log line per
// file) when the frame is empty, missing or not a drawing. The caller frees it.
SDL_Surface* RasteriseFrame(const Symbol& symbol, int frame, double scale, double* scaleX,
                            double* scaleY);

// Renderer side. The frame's texture rasterised at a scale of at least pixelScale (pixels per
// design unit), with a 1-pixel transparent margin, and the rectangle of the clip's own space it
// covers (margin included). Kinds: the drawing as it is; its shape in white (for colour
// offsets); its colours premultiplied by coverage (for multiply, so clear pixels leave the
// background alone).
enum class RasterKind { kPlain, kSilhouette, kPremultiplied };
struct FrameRaster {
  SDL_Texture* texture = nullptr;  // null for an empty frame
  double left = 0, top = 0, width = 0, height = 0;
};
FrameRaster FrameTexture(SDL_Renderer* renderer, const Symbol& symbol, int frame, double pixelScale,
                         RasterKind kind);

}  // namespace platform
