// Draws the display tree with pixman into a picture of its own: headless that is the picture,
// in a window it goes up in a texture that a present shows in step with the display.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class Clip;

// A resizable window shown by SDL's renderer: on the graphics hardware when its driver waits for
// the display's refresh, else SDL's software renderer. False when it does not open.
bool OpenWindowRenderer(int width, int height, const std::string& title);
// A picture of this many pixels, also seen by SDL's software renderer; no window, no video
// device needed.
bool OpenHeadlessRenderer(int width = 600, int height = 400);
void CloseRenderer();
bool RendererOpen();

SDL_Renderer* CurrentSdlRenderer();  // headless only; null in a window
SDL_Window* CurrentSdlWindow();      // null when headless
// The pixels of the picture shown (the window's, in full-screen mode 1 larger than the drawing);
// 0, 0 when closed.
void OutputSize(int* width, int* height);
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
// Shows the last picture drawn. In a window it returns at the display's next refresh (at once
// where the driver cannot wait for it); headless it does nothing.
void PresentFrame();

// The pixel at (x, y) of the drawn picture, 0xRRGGBBAA; 0 outside or when closed. In full-screen
// mode 1 that is the drawing before it is scaled up to the window.
std::uint32_t ReadPixel(int x, int y);
// Draws the stage afresh and writes the picture as PNG. False (with a log line) on failure.
bool WriteScreenshot(const std::string& path);

}  // namespace platform
