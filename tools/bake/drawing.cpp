/*
 * Rasterises SVG fragments with librsvg. Render wraps the fragment in an <svg> element whose
 * viewBox is the wanted box, draws it on a Canvas and returns the pixels. RoughBounds uses Render
 * itself, at low resolution, to find where the ink lies.
 */
#include "bake/drawing.h"

#include "bake/canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

namespace qw::bake {
namespace {

/// How far from the origin ink is looked for, and how coarsely, in sheet pixels.
constexpr int kProbeReach = 2560;
constexpr int kProbeStep = 8;

// Takes ownership of the error, so the message is copied before the error is freed. Just its first
// line is passed on.
void ThrowIfSet(GError* error)
{
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message.substr(0, message.find('\n')));
}

} // namespace

Image Drawing::Render(Box box, int width, int height) const
{
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    box.x, box.y, box.width, box.height, content);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // Has to come before the handle is used, as a failed parse leaves it null.
    ThrowIfSet(error);

    const Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error);
    ThrowIfSet(error);
    return canvas.ToImage();
}

Box Drawing::RoughBounds() const
{
    // The renderer's own geometry ignores clipping, so take a small picture and look.
    constexpr int kSide = 2 * kProbeReach / kProbeStep;
    const PixelRect ink =
        Render({-kProbeReach, -kProbeReach, 2 * kProbeReach, 2 * kProbeReach}, kSide, kSide).InkBounds();
    if (ink.width == 0)
        return {};
    // One probe pixel is added on each side. With 640 pixels for 5120 units, ink from pixel 320
    // and 10 wide gives x = 319 * 8 - 2560 = -8 and a width of 96.
    return {double((ink.x - 1) * kProbeStep - kProbeReach), double((ink.y - 1) * kProbeStep - kProbeReach),
            double((ink.width + 2) * kProbeStep), double((ink.height + 2) * kProbeStep)};
}

} // namespace qw::bake
