/*
 * Times two kinds of motion in a bare world without the game's own setup: box colliders crossing a
 * field, and animators playing a clip. Both build their objects before the loop, so that only the
 * movement and the frame itself are measured.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_library.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/world.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

constexpr Vec2 kHalfField{9.6f, 5.4f};

// A step in which 300 enemies and 1000 arrows cross the field, moving them included.
void PhysicsStep(benchmark::State& state)
{
    World world;
    std::vector<std::pair<SceneObject*, Vec2>> movers;
    const auto add = [&](int count, std::string_view layer, Vec2 size, float speed, float spread) {
        for (int i = 0; i < count; ++i) {
            SceneObject& object = SceneObject::Create("Mover");
            object.SetLayer(Layer::Named(layer));
            object.SetPosition(kHalfField * Vec2{world.random.Range(-1.0f, 1.0f), world.random.Range(-1.0f, 1.0f)});
            object.SetRotation(world.random.Range(-spread, spread));
            object.Add<BoxCollider>().SetSize(size);
            // The step is worked out once, after the rotation is set, since Right() depends on it.
            // The timed loop then only adds it.
            movers.emplace_back(&object, object.Right() * speed * Time::kPhysicsStep);
        }
    };
    add(300, "EnemyObject", {0.9f, 1.2f}, -1.0f, 0.0f);
    add(1000, "PlayerAttack", {0.6f, 0.1f}, 15.0f, 20.0f);

    for (auto _ : state) {
        // Wraps each mover round to the opposite edge, so the crowd never thins out. With x at 9.5
        // and a step of 0.3, 9.8 + 9.6 = 19.4, which modulo 19.2 is 0.2, and less 9.6 gives -9.4.
        // glm::mod rounds down, so movers leaving on the left wrap as well.
        for (const auto& [object, step] : movers)
            object->SetPosition(glm::mod(object->Position() + step + kHalfField, 2.0f * kHalfField) - kHalfField);
        world.RunFrame(Time::kPhysicsStep);
    }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond);

// A frame in which 300 rigs of eight parts walk.
void WalkingRigs(benchmark::State& state)
{
    constexpr std::string_view kClips = R"(
        <Clips><Clip name="bench-walk" length="0.6" loop="true">
            <Repeat count="8"><Part name="Part{i}" rotation="wave 20" y="25%: 0.1, 60%: -0.1"/></Repeat>
        </Clip></Clips>)";
    World world;
    ClipLibrary::Current().Add(Markup::Parse(kClips, "bench.xml"));
    for (int i = 0; i < 300; ++i) {
        SceneObject& rig = SceneObject::Create("Rig");
        for (int part = 0; part < 8; ++part)
            SceneObject::Create("Part" + std::to_string(part), &rig);
        // Every rig plays the same clip by name, which makes 2400 parts in all.
        rig.Add<Animator>().clip = "bench-walk";
    }
    for (auto _ : state)
        world.RunFrame();
}
BENCHMARK(WalkingRigs)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
