#pragma once

#include "platform/base/random_stream.h"

#include <string>

namespace qw {

class SceneObject;
class Session;

/// Taps, drags, presses the back key and leaves the game at random. After every action it checks that the record is
/// sound and that the player is not stuck, and throws if not.
class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : session_(session), random_(seed) {}

    void Play(int actions);

private:
    void Act();
    void TapAButton();
    /// One of the buttons that can be tapped now, or none.
    SceneObject* AnyButton();
    void CheckRecord() const;
    void CheckWayOut();

    Session& session_;
    RandomStream random_;
    std::string lastAction_;
    int actionsAwayFromLobby_ = 0;
};

} // namespace qw
