/*
 * Times a whole world frame plus draw-list collection while a grid of 200 cards scrolls. The scene
 * is written inline, so the load depends on no scene file, and it goes through the game's own
 * setup and loader before the timing starts.
 */
#include "app/game.h"
#include "platform/content/scene_loader.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/ui/scroll_view.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

constexpr std::string_view kInventory = R"(<Scene><Canvas name="Canvas">
    <ScrollGrid name="Grid" size="900 800" cellSize="200 272"><Edit name="Content">
        <Repeat count="200"><Image name="Card" sprite="cards/arrow-{i % 6}">
            <Button/>
            <Repeat count="10" index="j"><Icon sprite="marks/star" pos="{j * 10} 0"/></Repeat>
            <LightLabel text="Lv {i}" size="160 40"/>
        </Image></Repeat>
    </Edit></ScrollGrid>
</Canvas></Scene>)";

// A frame's layout and draw list.
void ScrollThrough200Cards(benchmark::State& state)
{
    World world;
    SetUpGame(world);
    SceneLoader::Current().Load(Markup::Parse(std::string(kInventory), "inventory.xml"));
    auto& view = FindComponent<ScrollView>("Grid");
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // Moves by 1/500 of the range each frame and jumps back to the top on every 500th: 499
        // gives 0.998, 500 gives 0.
        view.SetProgress({0.0f, static_cast<float>(++frame % 500) / 500});
        world.RunFrame();
        CollectScene(list, Camera::kScreenSize);
    }
}
BENCHMARK(ScrollThrough200Cards)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
