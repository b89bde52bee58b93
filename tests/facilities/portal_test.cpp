#include "core/data_manager.h"
#include "enemies/enemy_spawner.h"
#include "support/game_test.h"

namespace qw {
namespace {

using Portal = GameTest;

TEST_F(Portal, EachKindOfStageTakesItsOwnFeeAndLeadsBackToItsMap)
{
    struct Case {
        const char *tab, *place, *fee;
        StageType type;
    };
    DataManager::Instance().currentStage = 40;
    for (const auto& [tab, place, fee, type] : {
             Case{"DungeonTab", "Dungeon0", "currentSlimeKey", StageType::Dungeon},
             {"DungeonTab", "Dungeon6", "currentDungeonKey", StageType::Dungeon},
             {"DungeonTab", "Dungeon18", "currentSkeletonKey", StageType::Dungeon},
             {"HellTowerTab", "Floor0", "currentSkeletonKey", StageType::HellTower},
             {"HellTowerTab", "EndlessTower", "currentEnergy", StageType::EndlessTower},
         }) {
        Play(fmt::format(R"(tap PortalButton
                            tap {0}
                            wait 1.1
                            tap {1}
                            wait 0.5
                            set DataManager.{2} 0
                            tap StageInfo/Action
                            expect GameManager.battleState == false
                            wait 2.5
                            set DataManager.{2} 9
                            tap StageInfo/Action
                            expect GameManager.battleState == true
                            expect DataManager.{2} < 9
                            until shown:ResultBackButton == true
                            wait 1
                            tap ResultBackButton
                            wait 1.5
                            tap PortalFrame/Back
                            wait 1.5)",
                         tab, place, fee));
        EXPECT_EQ(FindComponent<EnemySpawner>().currentStageType, type);
    }
}

} // namespace
} // namespace qw
