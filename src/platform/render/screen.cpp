/*
 * Owns the window and its renderer, and turns draw lists into pixels. Screen passes its work to
 * Device, which holds SDL's objects in the order they depend on each other. A frame goes through
 * Draw, which makes all textures before it clears and draws the batches, then optionally Capture,
 * then Present. The picture keeps a 16:9 shape inside whatever size the output has, and Letterbox
 * serves both the drawing and the conversion of window coordinates, so the two agree. Offscreen,
 * the same path runs without a display.
 */
#include "platform/render/screen.h"

#include "platform/render/draw_list.h"
#include "platform/render/page_textures.h"

#include <SDL_opengl.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace qw {
namespace {

constexpr int kAspectWidth = 16;
constexpr int kAspectHeight = 9;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

/// SDL's video subsystem, for as long as a screen exists.
class Video {
public:
    explicit Video(bool offscreen)
    {
        // SDL turns SIGINT and SIGTERM into quit events, which only a window's loop would read.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // ReadPixels can read directly only from this renderer. With another one, Capture takes
        // SDL's slower way.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The driver is chosen in SDL_InitSubSystem, so every hint has to be set before it. The
        // override makes this one win over an SDL_VIDEODRIVER in the environment.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else if (IsDesktopMissing())
            throw std::runtime_error("no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            ThrowSdlError("no display to open a window on");
    }

    // A copy's destructor would release the subsystem a second time.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    /// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen. So unless the
    /// player has named a driver, only those of the displays that the environment names are tried.
    static bool IsDesktopMissing()
    {
#if defined(__linux__) && !defined(__ANDROID__)
        // A variable that is set but empty counts as not set.
        const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
        if (isSet("SDL_VIDEODRIVER"))
            return false;
        const bool x11 = isSet("DISPLAY");
        const bool wayland = isSet("WAYLAND_DISPLAY");
        // With both displays named, X11 is tried first. With neither, the hint does not matter, as
        // the constructor throws.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
        return !x11 && !wayland;
#else
        return false;
#endif
    }
};

/// Whether the desktop can make a window fill the screen. Under X that is the window manager's work, and SDL asks for
/// it without looking: with nobody to answer, SDL takes the window for a full-screen one while it keeps its size, and
/// the picture is drawn for a screen that is not there.
bool DesktopFillsScreens(SDL_Window& window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // True asks only for atoms that exist already. If no program has ever named one of these, no
    // window manager can have announced it.
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullscreen == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    constexpr long kMostAtoms = 4096;
    // A property that is not there still counts as Success, but leaves `data` null.
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, kMostAtoms, False, XA_ATOM, &type,
                           &format, &count, &remaining, &data) != Success ||
        !data)
        return false;
    const std::span atoms(reinterpret_cast<const Atom*>(data), count);
    // Xlib hands over items of format 32 as longs, even where a long has 64 bits, which is why
    // they can be viewed as Atoms. The search has to end before XFree, as the span only views
    // `data`.
    const bool found = format == 32 && std::ranges::find(atoms, fullscreen) != atoms.end();
    XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

SdlPtr<SDL_Window> OpenWindow(const ScreenOptions& options)
{
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    PixelRect size{0, 0, options.width, options.height};
    // Offscreen, or when the desktop's bounds are unknown, the size stays exactly as asked for.
    if (SDL_Rect desktop{}; !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        size = FitWindow(options.width, options.height, {desktop.x, desktop.y, desktop.w, desktop.h});
    SdlPtr<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               size.width, size.height, flags));
    if (!window)
        ThrowSdlError("cannot open a window");
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
    return window;
}

SdlPtr<SDL_Renderer> CreateRenderer(SDL_Window& window)
{
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    if (!renderer)
        ThrowSdlError("cannot draw with OpenGL");
    return renderer;
}

/// One of OpenGL's functions, where the renderer draws with OpenGL.
template <class Function>
Function OpenGlFunction(SDL_Renderer& renderer, const char* name)
{
    // A null result tells ReadPixels to leave the reading to SDL. The renderer must exist by now,
    // since SDL looks the function up for the current OpenGL context.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl")
        return nullptr;
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

Uint8 ToByte(float channel)
{
    // Rounds to the nearest step, so 0.5 becomes 128. Clamping first keeps the result within a
    // byte.
    return static_cast<Uint8>(std::lround(Clamp01(channel) * 255));
}

} // namespace

PixelRect FitWindow(int width, int height, PixelRect desktop)
{
    constexpr double kFrameMargin = 0.94;
    const double room = std::min(kFrameMargin * desktop.width / width, kFrameMargin * desktop.height / height);
    // Never enlarges, and keeps the size when the desktop has none. Asked for 1280 x 720 on 1024 x
    // 768, `room` is 0.752 and the window becomes 962 x 541. The smallest size wins even over a
    // desktop that is smaller still.
    if (desktop.width <= 0 || desktop.height <= 0 || room >= 1)
        return {0, 0, width, height};
    return {0, 0, std::max(kSmallestWidth, static_cast<int>(width * room)),
            std::max(kSmallestHeight, static_cast<int>(height * room))};
}

PixelRect Letterbox(int width, int height)
{
    // An area of 1920 x 1200 gives a view of 1920 x 1080 with bars of 60 above and below. The view
    // is at least 1 x 1, so WindowToView can divide by its size even when the window has none.
    const int viewWidth = std::max(1, std::min(width, height * kAspectWidth / kAspectHeight));
    const int viewHeight = std::max(1, std::min(height, width * kAspectHeight / kAspectWidth));
    return {(width - viewWidth) / 2, (height - viewHeight) / 2, viewWidth, viewHeight};
}

struct Screen::Device {
    explicit Device(const ScreenOptions& options)
        : video(options.offscreen), window(OpenWindow(options)), renderer(CreateRenderer(*window)), textures(*renderer)
    {
    }

    // In pixels, which can be more than WindowSize reports on a high-density display.
    PixelRect Output() const
    {
        PixelRect output;
        SDL_GetRendererOutputSize(renderer.get(), &output.width, &output.height);
        return output;
    }

    PixelRect View() const
    {
        const PixelRect output = Output();
        return Letterbox(output.width, output.height);
    }

    SDL_Texture* TextureOf(const DrawList::Batch& batch)
    {
        // A batch without a page is drawn in its vertices' colours alone.
        if (!batch.page)
            return nullptr;
        return batch.blend == DrawList::Blend::Silhouette ? textures.Silhouettes(*batch.page)
                                                          : textures.Colors(*batch.page);
    }

    void Clear(Color background)
    {
        const PixelRect view = View();
        const bool bars = view != Output();
        const auto setColor = [&](Color color) {
            SDL_SetRenderDrawColor(renderer.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b), 0xff);
        };
        // SDL_RenderClear ignores the viewport and fills the whole output. With bars it therefore
        // paints them black, and the background follows as a rectangle inside the view.
        setColor(bars ? Color{0, 0, 0, 1} : background);
        SDL_RenderClear(renderer.get());
        const SDL_Rect viewport{view.x, view.y, view.width, view.height};
        // Stays in force for the batches that follow, so their positions count from the view's
        // corner and nothing reaches the bars.
        SDL_RenderSetViewport(renderer.get(), &viewport);
        if (bars) {
            setColor(background);
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer.get(), nullptr);
        }
    }

    void Draw(const DrawList::Batch& batch, const DrawList::Vertex& first)
    {
        SDL_Texture* texture = TextureOf(batch);
        // Set for each batch, because a texture keeps its mode and the same page may be drawn
        // opaque and then blended.
        const SDL_BlendMode blend = batch.blend == DrawList::Blend::Opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer.get(), blend);
        constexpr int kStride = sizeof(DrawList::Vertex);
        // Reads positions, colours and texture coordinates out of the same array of vertices, one
        // stride apart. `first` must be followed by the rest of the batch, and without indices
        // every three vertices make a triangle.
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.count), nullptr, 0, 0);
    }

    /// Reads the screen straight into the bitmap, where OpenGL draws it. SDL's own reading goes through a buffer of
    /// the screen's size that it makes and frees each time, which cost more than the drawing.
    bool ReadPixels(Bitmap& into)
    {
        if (!readPixels || !packPixels)
            return false;
        // With batching on, SDL may still hold back drawing commands. They must reach OpenGL
        // before its pixels are read.
        SDL_RenderFlush(renderer.get());
        // These settings belong to the context and may have been changed. The bitmap's rows follow
        // each other without gaps, 4 bytes a pixel.
        packPixels(GL_PACK_ALIGNMENT, 4);
        packPixels(GL_PACK_ROW_LENGTH, 0);
        // Each pixel arrives as one 32-bit number with alpha in the highest byte, then red, green
        // and blue. `into` must have the output's size already, which Capture sees to.
        readPixels(0, 0, into.width, into.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, into.pixels.data());
        // OpenGL's rows go up the screen.
        for (int top = 0, bottom = into.height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(&into.At(0, top), &into.At(0, top) + into.width, &into.At(0, bottom));
        return true;
    }

    // The order of these members matters. Each is made from those above it, and they are destroyed
    // from the bottom up: textures before their renderer, the renderer before its window, and
    // SDL's video last.
    Video video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    PageTextures textures;
    decltype(&glReadPixels) readPixels = OpenGlFunction<decltype(&glReadPixels)>(*renderer, "glReadPixels");
    decltype(&glPixelStorei) packPixels = OpenGlFunction<decltype(&glPixelStorei)>(*renderer, "glPixelStorei");
    /// Where the window was before it was made to cover the screen by hand, for want of a window manager.
    std::optional<SDL_Rect> windowed;
};

Screen::Screen(const ScreenOptions& options) : device_(std::make_unique<Device>(options))
{
    if (options.fullscreen && !options.offscreen)
        ToggleFullscreen();
}

// Defined here because the header only declares Device, and unique_ptr needs the whole type to
// delete it.
Screen::~Screen() = default;

Vec2 Screen::ViewSize() const
{
    const PixelRect view = device_->View();
    return {view.width, view.height};
}

Vec2 Screen::WindowToView(Vec2 point) const
{
    const Vec2 size = WindowSize();
    // Takes the window's own units instead of the output's pixels, as `point` is given in them. In
    // a window of 1920 x 1200, the point (960, 60) lies on the view's upper edge and gives (0.5,
    // 1). Points on the bars fall outside 0..1.
    const PixelRect view = Letterbox(static_cast<int>(size.x), static_cast<int>(size.y));
    const Vec2 share = (point - Vec2{view.x, view.y}) / Vec2{view.width, view.height};
    return {share.x, 1 - share.y};
}

Vec2 Screen::WindowSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(device_->window.get(), &width, &height);
    return {width, height};
}

void Screen::Draw(const DrawList& list)
{
    device_->textures.BeginFrame();
    // Making a texture interrupts drawing, so all of them are made first, and the new ones side by side.
    std::vector<Page*> pages;
    for (const DrawList::Batch& batch : list.Batches())
        if (batch.page && std::ranges::find(pages, batch.page) == pages.end())
            pages.push_back(batch.page);
    device_->textures.Prepare(pages);
    // The results are dropped on purpose: this makes whatever Prepare has not, such as
    // silhouettes, before the first batch is drawn.
    for (const DrawList::Batch& batch : list.Batches())
        device_->TextureOf(batch);

    device_->Clear(list.Background());
    for (const DrawList::Batch& batch : list.Batches())
        device_->Draw(batch, list.Vertices()[batch.first]);
}

float Screen::WarmUp(std::span<Page* const> pages, int slices)
{
    return device_->textures.WarmUp(pages, slices);
}

void Screen::Adopt(Page& page, Bitmap pixels)
{
    device_->textures.Adopt(page, std::move(pixels));
}

std::int64_t Screen::HeldTextureBytes() const
{
    return device_->textures.HeldBytes();
}

Bitmap Screen::Capture()
{
    Bitmap bitmap;
    Capture(bitmap);
    return bitmap;
}

void Screen::Capture(Bitmap& into)
{
    const PixelRect output = device_->Output();
    // The old pixels need no clearing, as the reading overwrites the whole bitmap.
    if (into.width != output.width || into.height != output.height)
        into = Bitmap(output.width, output.height);
    if (device_->ReadPixels(into))
        return;
    // SDL reads within the viewport, which Clear had narrowed to the view, so the bars would be
    // missing. The next Clear sets it again.
    SDL_RenderSetViewport(device_->renderer.get(), nullptr);
    if (SDL_RenderReadPixels(device_->renderer.get(), nullptr, kBitmapFormat, into.pixels.data(), Pitch(into)) != 0)
        ThrowSdlError("cannot read the screen");
}

void Screen::Present()
{
    SDL_RenderPresent(device_->renderer.get());
}

void Screen::SetIcon(const Bitmap& icon)
{
    // A bitmap that gives no surface leaves the icon as it was.
    if (const auto surface = ViewAsSurface(icon))
        SDL_SetWindowIcon(device_->window.get(), surface.get());
}

void Screen::ToggleFullscreen()
{
    SDL_Window* window = device_->window.get();
    // A stored rectangle means that the window was enlarged by hand below. Taking it out also
    // marks the window as normal again for the next toggle.
    if (const auto windowed = std::exchange(device_->windowed, std::nullopt)) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed->w, windowed->h);
        SDL_SetWindowPosition(window, windowed->x, windowed->y);
        return;
    }
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    // A window that SDL already shows full screen can go back without asking the desktop. The way
    // in keeps the desktop's resolution.
    if (fullscreen || DesktopFillsScreens(*window)) {
        SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // With no window manager, a window as large as the screen, at its corner, is all that full screen means.
    SDL_Rect screen{};
    // SDL gives a negative index when it cannot tell the display, and the first one is taken then.
    // On failure the window stays as it is, with nothing stored.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0)
        return;
    // Position and size have to be read before the calls below change them, or there would be
    // nothing to go back to.
    SDL_Rect& windowed = device_->windowed.emplace();
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
}

} // namespace qw
