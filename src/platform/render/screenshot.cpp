/*
 * Draws the current scene into memory at the camera's screen size, and returns the picture or
 * saves it as a PNG.
 */
#include "platform/render/screenshot.h"

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/screen.h"

namespace qw {

Bitmap TakeScreenshot()
{
    // Made on the first call and kept, with its loaded pages, for later ones.
    static Screen screen({.width = static_cast<int>(Camera::kScreenSize.x),
                          .height = static_cast<int>(Camera::kScreenSize.y),
                          .offscreen = true});
    DrawList list;
    CollectScene(list, screen.ViewSize());
    screen.Draw(list);
    return screen.Capture();
}

void SaveScreenshot(const std::filesystem::path& file)
{
    SavePng(TakeScreenshot(), file);
}

} // namespace qw
