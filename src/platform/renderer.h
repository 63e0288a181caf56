// Draws the display tree with SDL's renderer: a window, or headless on a software surface.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class Clip;

// A window with an accelerated, vsynced renderer (software when that fails). False when neither
// opens.
bool OpenWindowRenderer(int width, int height, const std::string& title);
// SDL's software renderer on a surface of this many pixels; no window, no video device needed.
bool OpenHeadlessRenderer(int width = 600, int height = 400);
void CloseRenderer();
bool RendererOpen();

SDL_Renderer* CurrentSdlRenderer();
SDL_Window* CurrentSdlWindow();  // null when headless
// Rises every time a renderer opens: textures made for an older one are gone.
int RendererGeneration();

// The drawing surface's size changed (window resize, full-screen switch): mapping and caches
// follow.
void OnSurfaceResized();
// Mode 1 full screen: draw at this many pixels and scale the picture up to the window. 0, 0 draws
// at the window's own size.
void SetLowResolutionSurface(int width, int height);

// Clears to black and draws the tree (the stage when root is null); does not present.
void DrawFrame(const Clip* root = nullptr);
void PresentFrame();

// The pixel at (x, y) of the drawn picture, 0xRRGGBBAA; 0 outside or when closed.
std::uint32_t ReadPixel(int x, int y);
// Draws the stage afresh and writes the picture as PNG. False (with a log line) on failure.
bool WriteScreenshot(const std::string& path);

}  // namespace platform
