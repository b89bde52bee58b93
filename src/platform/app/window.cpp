#include "platform/app/window.h"

#include "platform/app/frame_pacer.h"
#include "platform/app/window_events.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_catalogue.h"
#include "platform/scene/world.h"
#include "platform/services/device.h"

#include <thread>

namespace qw {
namespace {

/// Sixteen full pages.
constexpr std::int64_t kWarmUpPixels = std::int64_t{16} * 2048 * 2048;

/// Loads the art while a scene loads, so that the first sight of an enemy does not hold up a frame of the battle.
class ArtWarmUp : public System {
public:
    explicit ArtWarmUp(Screen& screen) : System(Phase::SceneLoad), screen_(screen) {}

    float WarmUp() override { return screen_.WarmUp(pages_); }

private:
    Screen& screen_;
    std::vector<Page*> pages_ = SpriteCatalogue::Instance().BusiestPages(kWarmUpPixels);
};

} // namespace

Window::Window(const ScreenOptions& options, Sprite icon) : screen_(options)
{
    screen_.SetIcon(icon.Info().page->Load().Cut(icon.Info().place));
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
    }
    world.Quit();
}

} // namespace qw
