/*
 * Drives one frame of the game at a time and owns what takes part in it. RunFrame advances the
 * clock, then leads components, routines and systems through a fixed order of phases, with physics
 * in steps of constant length inside the frame. Systems and services are created from outside or
 * on first use, and Keep files them under a number for each type. The Time and Random functions at
 * the end read or change the current world, so they need one to exist.
 */
#include "platform/scene/world.h"

#include "platform/scene/random.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qw {
namespace {

// A hitch of five seconds thus counts as a third of a second, which bounds the physics steps that
// one frame must catch up on.
constexpr float kLongestFrame = 1.0f / 3.0f;

} // namespace

World::World(uint64_t seed) : random(seed)
{
    if (current_)
        throw std::logic_error("there is a world already");
    // Set before the tree and the scheduler are made, so Current() already answers while they are
    // constructed.
    current_ = this;
    tree_ = std::make_unique<SceneTree>();
    scheduler_ = std::make_unique<Scheduler>(clock);
}

World::~World()
{
    // Objects go first, while the scheduler and the services still exist. Services then go in the
    // reverse of the order in which they were provided, so a later one can still reach an earlier
    // one as it is destroyed.
    tree_->DestroyEverything();
    scheduler_.reset();
    tree_.reset();
    while (!services_.empty())
        services_.pop_back();
    current_ = nullptr;
}

void World::RunFrame(float realSeconds)
{
    if (paused_)
        return;
    ++clock.frame;
    clock.realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    clock.realNow += clock.realDelta;
    tree_->StartNewComponents();
    Run(Phase::Input);

    // Computed after the input phase, so a scale set there already applies to this frame.
    clock.delta = clock.realDelta * clock.scale;
    clock.now += clock.delta;
    RunPhysicsSteps();
    tree_->Run(SceneTree::Tick::Update);
    scheduler_->ResumeDue();
    Run(Phase::Tweens);
    Run(Phase::Clips);
    tree_->Run(SceneTree::Tick::Late);
    Run(Phase::Effects);
    Run(Phase::Services);

    scheduler_->MakeDueCalls();
    tree_->StartNewComponents();
    tree_->DestroyDoomed();
    Run(Phase::SceneLoad);
    Run(Phase::Layout);
    Run(Phase::Store);
}

void World::RunPhysicsSteps()
{
    unsteppedSeconds_ += clock.delta;
    // The remainder carries over: at 1/60 s a frame, the first makes no step, and the second makes
    // one and keeps about 0.0133 s. The scale is tested on each turn because a step may itself
    // stop time.
    while (unsteppedSeconds_ >= Time::kPhysicsStep && clock.scale > 0.0f) {
        unsteppedSeconds_ -= Time::kPhysicsStep;
        tree_->Run(SceneTree::Tick::Fixed);
        Run(Phase::Physics);
        scheduler_->ResumeAfterPhysicsStep();
    }
}

// The size is read anew on each turn, so a system added during the loop still runs if its phase
// matches.
void World::Run(Phase phase)
{
    // By index: a system may be the first to use another.
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->phase == phase)
            systems_[i]->Run();
}

void World::SetPaused(bool paused)
{
    if (std::exchange(paused_, paused) == paused)
        return;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnPause(paused);
    tree_->Broadcast(tree_->Root(), [paused](Component& component) { component.OnApplicationPause(paused); });
    // Comes after the systems and components have heard of the pause, so the store sees what they
    // wrote; no frame runs until the resume.
    if (paused)
        Run(Phase::Store);
}

void World::Quit()
{
    tree_->Broadcast(tree_->Root(), [](Component& component) { component.OnApplicationQuit(); });
    Run(Phase::Store);
}

void World::Keep(size_t id, std::shared_ptr<void> service)
{
    // Numbers are handed out across all worlds in the process, so this table may have gaps, which
    // stay null. It never shrinks.
    servicesById_.resize(std::max(servicesById_.size(), id + 1));
    if (std::exchange(servicesById_[id], service.get()))
        throw std::logic_error("a service was provided twice");
    services_.push_back(std::move(service));
}

void World::ThrowMissingService(const std::type_info& type)
{
    throw std::logic_error(std::string("no service was provided for ") + type.name());
}

double Time::Now()
{
    return World::Current().clock.now;
}
double Time::RealNow()
{
    return World::Current().clock.realNow;
}
float Time::Delta()
{
    return World::Current().clock.delta;
}
float Time::RealDelta()
{
    return World::Current().clock.realDelta;
}
uint64_t Time::FrameNumber()
{
    return World::Current().clock.frame;
}
float Time::Scale()
{
    return World::Current().clock.scale;
}
void Time::SetScale(float scale)
{
    // Negative values and NaN both fail the comparison and become 0.
    World::Current().clock.scale = scale > 0.0f ? scale : 0.0f;
}

float Random::Value()
{
    return World::Current().random.Value();
}
float Random::Range(float low, float high)
{
    return World::Current().random.Range(low, high);
}
int Random::Range(int low, int high)
{
    return World::Current().random.Range(low, high);
}

} // namespace qw
