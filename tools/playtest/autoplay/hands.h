#pragma once

#include <optional>
#include <string_view>

namespace qw {

class SceneObject;
class Session;

/// The automatic player's way around the lobby: it taps, waits for the game to answer, and deals with whatever pops up
/// in between, lessons included.
class Hands {
public:
    enum class Screen { Lobby, Armory, Blacksmith, Lab, Closet, Depot, Wheel, Throne, Map, Gifts };

    explicit Hands(Session& session) : session_(session) {}

    /// Whether the lessons have opened it.
    static bool IsOpen(Screen screen);
    void Visit(Screen screen);
    /// After a battle or an absence, when the game may show anything.
    void FindWayHome();

    void Tap(SceneObject& object);
    void Tap(std::string_view path);
    void Pause(float seconds);

private:
    void Settle();
    bool Interrupt();

    Session& session_;
    std::optional<Screen> screen_;
};

} // namespace qw
