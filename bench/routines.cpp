#include "platform/scene/component.h"
#include "platform/scene/world.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

Routine WaitRepeatedly(float seconds)
{
    for (;;)
        co_await Seconds{seconds};
}

// A frame with 5000 routines that wake as often as the game's do: every 0.15 to 1 s.
void WaitingRoutines(benchmark::State& state)
{
    World world;
    for (int i = 0; i < 5000; ++i)
        SceneObject::Create("Waiter").Add<Component>().StartRoutine(WaitRepeatedly(world.random.Range(0.15f, 1.0f)));
    for (auto _ : state)
        world.RunFrame();
}
BENCHMARK(WaitingRoutines)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
