/*
 * Times the stages of drawing separately: collecting sprites into a draw list, a complete
 * offscreen frame with readback, and laying out text. Scatter supplies the sprites for the first
 * two. Each benchmark keeps one DrawList for its whole run and refills it on every pass.
 */
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/text/text_layout.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

constexpr Vec2 kWindow{1280, 720};

/// Sprites all over the field, each ordered by its height as a battle's are.
std::vector<SceneObject*> Scatter(World& world, std::int64_t count)
{
    const Sprite sprites[] = {Sprite::Named("items/gold"), Sprite::Named("items/ruby")};
    std::vector<SceneObject*> objects;
    for (std::int64_t i = 0; i < count; ++i) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.SetPosition({world.random.Range(-9.0f, 9.0f), world.random.Range(-5.0f, 5.0f)});
        object.SetLocalScale(0.5f);
        auto& renderer = object.Add<SpriteRenderer>();
        // Two sprites alternate, so that neighbours in drawing order often differ and the batching
        // has work to do.
        renderer.sprite = sprites[i % 2];
        // Lower on the field means a higher order: y = 2.5 gives -2500 and y = -3 gives 3000. The
        // factor keeps heights a thousandth apart distinct.
        renderer.order = static_cast<int>(object.Position().y * -1000);
        objects.push_back(&object);
    }
    return objects;
}

// Target: 1 ms.
void SortAndBatch2000MovingSprites(benchmark::State& state)
{
    World world;
    const auto objects = Scatter(world, 2000);
    DrawList list;
    for (auto _ : state) {
        for (SceneObject* object : objects)
            object->SetLocalRotation(object->LocalRotation() + 1);
        CollectScene(list, kWindow);
    }
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(SortAndBatch2000MovingSprites)->Unit(benchmark::kMillisecond);

// A whole frame over a backdrop. Reading it back makes the graphics driver finish it.
void DrawSpritesOffscreen(benchmark::State& state)
{
    World world;
    auto& backdrop = SceneObject::Create("Backdrop").Add<SpriteRenderer>();
    backdrop.sprite = Sprite::Named("field-bio/ground");
    // The scattered sprites' orders run from about -5000 to 5000, so the backdrop relies on its
    // layer, not its order, to stay behind them.
    backdrop.sortingLayer = SortingLayer::Background;
    Scatter(world, state.range());
    Screen screen({.offscreen = true});
    DrawList list;
    Bitmap shown;
    const auto frame = [&] {
        CollectScene(list, screen.ViewSize());
        screen.Draw(list);
        screen.Capture(shown);
        benchmark::DoNotOptimize(shown.pixels.data());
    };
    // Two frames before the clock starts keep the cost of first use out of the result.
    frame();
    frame();
    for (auto _ : state)
        frame();
}
// The run with no sprites gives the cost of the backdrop and readback alone, to compare the others
// with. Real time is used because waiting for the driver takes no processor time.
BENCHMARK(DrawSpritesOffscreen)->Arg(0)->Arg(500)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

void LayOutAndDraw100DamageNumbers(benchmark::State& state)
{
    DrawList list;
    int damage = 0;
    for (auto _ : state) {
        list.Begin(Rect::Around({0, 0}, Camera::kScreenSize), kWindow);
        // The number keeps rising across passes, so a text comes back only after 1000 of them,
        // when 100000 wraps to 0.
        for (int i = 0; i < 100; ++i)
            TextLayout(std::to_string(++damage % 100000), {.face = Typeface::Heading, .size = 46})
                .Draw(list, {}, {}, {.outline = TextPaint::kOutline, .drop = TextPaint::kDrop});
        list.End();
    }
}
BENCHMARK(LayOutAndDraw100DamageNumbers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
