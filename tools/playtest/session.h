#pragma once

#include "platform/base/math.h"
#include "platform/services/services.h"
#include "platform/store/preference_value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace qw {

class SceneObject;
class World;

/// The whole game on a virtual machine, played by real touches. What cannot be done throws.
class Session {
public:
    struct Options {
        VirtualSetup machine;
        uint64_t seed = 1;
    };

    /// Starts at the title scene.
    explicit Session(Options options);
    ~Session();

    /// An orderly quit, after which only `Restart` makes sense.
    void Quit();
    /// Quits and starts again on the same save.
    void Restart();
    /// Quits and starts again on a save that holds only `saved`. The save must live in memory.
    void Restart(const PreferenceMap& saved);
    /// Quits, changes the save folder and starts again on it. A save that lives in memory first moves into a new
    /// folder of its own, which goes with the session.
    void RestartChanged(const std::function<void(const std::filesystem::path& folder)>& change);
    /// Empty while the save lives in memory.
    std::filesystem::path SaveFolder() const;

    /// Makes every lesson count as done when the lobby opens.
    void SkipTutorial();
    void EnterLobby();

    void RunFrame();
    void Wait(float seconds);
    /// Runs frames until the condition holds, and tells whether it did within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Pauses, lets the time pass and resumes.
    void Away(double seconds);

    void Tap(SceneObject& object);
    void Drag(SceneObject& object, Vec2 toWorldPoint);
    void Hold(Vec2 worldPoint, float seconds);
    void Back();
    void Type(std::string_view text);

    uint64_t Seed() const { return options_.seed; }

    /// Called around every frame that the session runs, within a tap, a drag or a wait too, for whoever times them.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    VirtualServices& Machine() { return *machine_; }

private:
    void CreateWorld();
    /// Where a finger lands on the object, once any list that holds it has been scrolled there.
    Vec2 Reach(SceneObject& object);

    Options options_;
    /// The folder that the session made for the save, if it did.
    std::filesystem::path ownFolder_;
    std::unique_ptr<World> world_;
    std::unique_ptr<VirtualServices> machine_;
};

} // namespace qw
