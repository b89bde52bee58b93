#pragma once

#include "battle/arrow_controller.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/data_manager.h"
#include "enemies/enemy_spawner.h"
#include "support/game_test.h"

namespace qw {

/// A test of the battle's rules, on a field to which no enemies come unless the test brings them.
class BattleTest : public GameTest {
protected:
    void BeginQuietBattle()
    {
        Play("tap StartButton\nuntil GameManager.battleState == true 5");
        game.enemySpawner->StopAllCoroutinesInEnemySpawner();
        GameManager::DeactiveAllPooledObjects();
    }

    void Wait(float seconds) { Play("wait " + std::to_string(seconds)); }

    /// Puts a copy of the first arrow at a support position.
    CurrentArrowInfo& EquipSupport(int position)
    {
        const int dataIndex = data.currentHaveArrowCount++;
        data.currentArrowInfo[dataIndex] = data.currentArrowInfo[0];
        data.currentArrowInfo[dataIndex].currentEquippedPositionIndex = position;
        data.currentArrowEquippedPosition[position] = dataIndex;
        data.archerActivated[position] = true;
        return data.currentArrowInfo[dataIndex];
    }

    GameManager& game = FindComponent<GameManager>();
    DataManager& data = DataManager::Instance();
    PlayerArrowInfo& mainArcher = game.playerArrowInfo[kMainArcher];
};

} // namespace qw
