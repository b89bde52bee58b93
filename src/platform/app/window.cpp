#include "platform/app/window.h"

#include "platform/app/frame_pacer.h"
#include "platform/app/window_events.h"
#include "platform/base/milestones.h"
#include "platform/content/scene_loader.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_catalogue.h"
#include "platform/scene/world.h"
#include "platform/services/device.h"
#include "platform/text/fonts.h"
#include "platform/text/glyph_atlas.h"

#include <fmt/format.h>

#include <thread>

namespace qw {
namespace {

/// Sixteen full pages.
constexpr std::int64_t kWarmUpPixels = std::int64_t{16} * 2048 * 2048;
constexpr int kSlicesWhileLoading = 4;

/// Loads the art from the start, so that the first sight of an enemy does not hold up a frame of the battle: a slice a
/// frame, and more while a scene loads in the background, behind a screen that is there to be waited at. Scenes do
/// not wait for it: whatever a frame shows that is not loaded yet is loaded then.
class ArtWarmUp : public System {
public:
    explicit ArtWarmUp(Screen& screen) : System(Phase::SceneLoad), screen_(screen) {}

    void Run() override
    {
        const int slices = SceneLoader::Current().IsLoadingInBackground() ? kSlicesWhileLoading : 1;
        if (!done_ && screen_.WarmUp(pages_, slices) >= 1) {
            done_ = true;
            Milestones::Note("art-warmed-up");
        }
    }

private:
    Screen& screen_;
    bool done_ = false;
    std::vector<Page*> pages_ = SpriteCatalogue::Instance().BusiestPages(kWarmUpPixels);
};

/// Work that needs no window is begun before it opens, which takes a while: the fonts, and the page with the icon.
std::future<Bitmap> BeginWithoutWindow(Sprite icon)
{
    Fonts::WarmUpInBackground();
    return std::async(std::launch::async, [page = icon.Info().page] { return page->Load(); });
}

} // namespace

Window::Window(const ScreenOptions& options, Sprite icon) : iconPage_(BeginWithoutWindow(icon)), screen_(options)
{
    Bitmap page = iconPage_.get();
    screen_.SetIcon(page.Cut(icon.Info().place));
    screen_.Adopt(*icon.Info().page, std::move(page));
    Milestones::Note("window-open");
}

void Window::NoteProgress(World& world)
{
    if (const int scene = world.Use<SceneLoader>().ActiveSceneIndex(); scene != shownScene_) {
        shownScene_ = scene;
        Milestones::Note(fmt::format("scene-{}-shown", scene));
    }
    if (const std::int64_t bytes = screen_.HeldTextureBytes(); bytes != heldTextureBytes_) {
        heldTextureBytes_ = bytes;
        Milestones::Count("texture-bytes", bytes);
    }
    if (const std::int64_t bytes = GlyphAtlas::Instance().HeldBytes(); bytes != heldGlyphBytes_) {
        heldGlyphBytes_ = bytes;
        Milestones::Count("glyph-bytes", bytes);
    }
}

void Window::Run(World& world)
{
    world.Provide<ArtWarmUp>(std::make_unique<ArtWarmUp>(screen_));
    WindowEvents events(screen_, world);
    FramePacer pacer(FramePacer::Clock::now());
    while (!world.IsQuitRequested()) {
        if (world.IsPaused()) {
            events.Wait();
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        std::this_thread::sleep_until(pacer.Due());
        events.Poll();
        world.RunFrame(pacer.BeginFrame(FramePacer::Clock::now(), world.Service<Device>().targetFrameRate));
        CollectScene(frame_, screen_.ViewSize());
        screen_.Draw(frame_);
        screen_.Present();
        NoteProgress(world);
    }
    world.Quit();
}

} // namespace qw
