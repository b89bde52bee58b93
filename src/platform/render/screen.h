#pragma once

#include "platform/base/math.h"
#include "platform/render/bitmap.h"

#include <memory>
#include <span>
#include <string>

namespace qw {

class DrawList;
class Page;

/// The largest block of the game's 16:9 shape that fits in the middle of an area of that size.
PixelRect Letterbox(int width, int height);

/// The size of a window that was asked for at `width` x `height`, made smaller in the same proportions where the
/// desktop's free area is smaller, with a margin for the window's frame, so that the whole game can be seen.
PixelRect FitWindow(int width, int height, PixelRect desktop);

struct ScreenOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws into memory, with no display.
    bool offscreen = false;
};

/// Where draw lists become pixels: the game's window, or a stand-in for it when there is no display. A program has one
/// at a time.
class Screen {
public:
    /// Throws when there is no display, or no way to draw on it.
    explicit Screen(const ScreenOptions& options);
    ~Screen();

    /// The size in pixels of the part that shows the game.
    Vec2 ViewSize() const;
    /// From the window's coordinates to 0..1 across the part that shows the game, y up.
    Vec2 WindowToView(Vec2 point) const;
    Vec2 WindowSize() const;

    void Draw(const DrawList& list);
    /// Goes on loading the pages in the background, without waiting, and returns the share of them that is ready.
    /// One slice of work is small enough not to hold up a frame.
    float WarmUp(std::span<Page* const> pages, int slices = 1);
    /// Takes the page's pixels, decoded elsewhere, so that they are not decoded again when it is first drawn.
    void Adopt(Page& page, Bitmap pixels);
    /// What the graphics driver holds for the pages that have been drawn or warmed up.
    std::int64_t HeldTextureBytes() const;
    /// What was last drawn, black bars included. Call it before Present.
    Bitmap Capture();
    /// The same into a bitmap that keeps its pixels' memory when it has the size already, as it will for a program
    /// that captures every frame.
    void Capture(Bitmap& into);
    void Present();

    void SetIcon(const Bitmap& icon);
    void ToggleFullscreen();

private:
    struct Device;

    std::unique_ptr<Device> device_;
};

} // namespace qw
