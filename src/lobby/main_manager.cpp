/*
 * Prepares the lobby and answers the back key. Creation finds the other managers in the scene, and
 * start then fills the labels and hides the battle's interface. That order matters, because the
 * labels already ask the throne manager for the energy cap. From then on each frame only looks for
 * a press of the back key.
 */
#include "lobby/main_manager.h"

#include "battle/game_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "facilities/closet_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/lab_manager.h"
#include "facilities/portal_manager.h"
#include "facilities/spinhouse_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/daily_reward_manager.h"
#include "lobby/play_reward_manager.h"
#include "lobby/tutorial_manager.h"
#include "market/iap_manager.h"
#include "market/market_manager.h"
#include "platform/content/describe.h"
#include "platform/input/input.h"

namespace qw {

QW_DESCRIBE(MainManager)
{
    // The class is described in parts, one call for each; a new part must be added to this list,
    // or its fields and operations stay undescribed.
    DescribeLobbyTexts(type);
    DescribePanels(type);
    DescribeStageTransitions(type);
    DescribeGrants(type);
    DescribeItemSlots(type);
    DescribePopups(type);
    DescribeNewArrowPopup(type);
    DescribeOptions(type);
    DescribeArrowInventory(type);
    DescribeRuneInventory(type);
    DescribeDebug(type);
}

void MainManager::Validate() const
{
    // Item ids are used as indexes into this table, both for the slots' pictures and for their
    // descriptions.
    ValidateItemCatalogue(itemInfo);
}

void MainManager::OnCreate()
{
    // These handles are looked up here, not bound in the scene, and nothing in this class may use
    // them earlier.
    gameManager = &FindComponent<GameManager>();
    playRewardManager = &FindComponent<PlayRewardManager>();
    dailyRewardManager = &FindComponent<DailyRewardManager>();
    tutorialManager = &FindComponent<TutorialManager>();
    depotManager = &FindComponent<DepotManager>();
    spinhouseManager = &FindComponent<SpinhouseManager>();
    blackSmithManager = &FindComponent<BlackSmithManager>();
    teamEquipManager = &FindComponent<TeamEquipManager>();
    marketManager = &FindComponent<MarketManager>();
    iapManager = &FindComponent<IAPManager>();
    portalManager = &FindComponent<PortalManager>();
    labManager = &FindComponent<LabManager>();
    closetManager = &FindComponent<ClosetManager>();
    throneManager = &FindComponent<ThroneManager>();
}

void MainManager::OnStart()
{
    ResetLobbyText();
    SetLobbyBuildingText();
    // The lobby comes first, so the battle's interface stays hidden until a stage begins.
    battleUI->SetActive(false);
}

void MainManager::Update()
{
    // One press does at most one thing. The lasting alert is tested first because it stops the
    // game's time, and the other branch needs time to be running. That same test keeps the key
    // from opening the options again while they hold the game paused.
    if (!Input::Current().BackPressed())
        return;
    // A notice that waits to be read is what the back key closes.
    if (IsAlertLasting())
        CloseCommonAlertPopup();
    // Under a lesson the options would stop time where no finger can reach them.
    else if (Time::Scale() != 0 && !blockPanel->IsActiveSelf() && !tutorialManager->IsRunning())
        ClickOptionButton();
}

} // namespace qw
