#pragma once

#include "platform/scene/component.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace qw {

/// A test in the running game. It starts in the lobby of a fresh record, with the tutorial done.
class GameTest : public testing::Test {
protected:
    GameTest()
    {
        session.SkipTutorial();
        session.EnterLobby();
    }

    /// Runs lines of a script (docs/playtest.md) and returns what they print. A failing line ends the test.
    std::string Play(const std::string& lines)
    {
        std::istringstream script(lines);
        std::ostringstream printed;
        RunScript(session, script, "script", printed);
        return printed.str();
    }

    Session session{{}};
};

} // namespace qw
