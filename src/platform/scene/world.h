#pragma once

#include "platform/base/random_stream.h"
#include "platform/scene/clock.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace qw {

class SceneTree;
class Scheduler;

/// The places in a frame at which systems run, in order.
enum class Phase {
    Input,     ///< Before time advances.
    Physics,   ///< Once for each physics step, between `FixedUpdate` and the routines that wait for the step.
    Tweens,    ///< After `Update` and the routines.
    Clips,     ///< After the tweens.
    Effects,   ///< After `LateUpdate`.
    Services,  ///< Answers from outside.
    SceneLoad, ///< After delayed calls and destruction.
    Layout,
    Store, ///< Last; also after a pause and a quit.
};

/// A part of the engine that has work to do in every frame.
class System {
public:
    explicit System(Phase phase) : phase(phase) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Run() {}
    virtual void OnPause(bool) {}

    const Phase phase;
};

/// One run of the game: its scene, its time, its random numbers and the systems and services around them. There is one
/// world at a time. Whoever makes it provides the outside services and calls `RunFrame`.
class World {
public:
    explicit World(uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return *current_; }

    /// Does nothing while paused. A long frame counts as a shorter one.
    void RunFrame(float realSeconds = 1.0f / 60.0f);

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    /// Asks whoever runs the frames to call `Quit`.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// Tells the components, and lets the store commit what they write.
    void Quit();

    /// The world's one T, made on first use. If it is a `System` it runs from then on.
    template <class T>
    T& Use()
    {
        T* known = TryService<T>();
        return known ? *known : Provide<T>(std::make_unique<T>());
    }

    /// Gives the world its implementation of an outside service, before anything uses it.
    template <class Interface, class Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> implementation)
    {
        Implementation& provided = *implementation;
        if constexpr (std::is_base_of_v<System, Implementation>)
            systems_.push_back(&provided);
        Keep(IdOf<Interface>(), std::shared_ptr<Interface>(std::move(implementation)));
        return provided;
    }

    template <class Interface>
    Interface* TryService() const
    {
        const size_t id = IdOf<Interface>();
        return id < servicesById_.size() ? static_cast<Interface*>(servicesById_[id]) : nullptr;
    }

    /// Throws if none was provided.
    template <class Interface>
    Interface& Service() const
    {
        Interface* service = TryService<Interface>();
        if (!service)
            ThrowMissingService(typeid(Interface));
        return *service;
    }

    SceneTree& Tree() const { return *tree_; }
    Scheduler& Routines() const { return *scheduler_; }

    Clock clock;
    RandomStream random;

private:
    template <class T>
    static size_t IdOf()
    {
        static const size_t id = serviceKinds_++;
        return id;
    }

    [[noreturn]] static void ThrowMissingService(const std::type_info& type);
    void Keep(size_t id, std::shared_ptr<void> service);
    void Run(Phase phase);
    void RunPhysicsSteps();

    static inline World* current_ = nullptr;
    static inline size_t serviceKinds_ = 0;

    std::unique_ptr<SceneTree> tree_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::shared_ptr<void>> services_;
    std::vector<void*> servicesById_;
    std::vector<System*> systems_;
    double unsteppedSeconds_ = 0.0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

} // namespace qw
