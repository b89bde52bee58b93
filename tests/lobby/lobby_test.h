/*
 * Gives lobby tests the scene's lobby and the player's record, bound once the base fixture is
 * constructed, with short ways to read objects by path.
 */
#pragma once

#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "support/game_test.h"

namespace qw {

class LobbyTest : public GameTest {
protected:
    static bool Shown(std::string_view path) { return ObjectAt(path).IsActive(); }
    static std::string TextOf(const std::string& path) { return ReadValue("text:" + path); }

    MainManager& lobby = FindComponent<MainManager>();
    DataManager& data = DataManager::Instance();
};

} // namespace qw
