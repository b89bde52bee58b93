/*
 * Switches the lobby between its building screens and popups. A click handler first hides whatever
 * is open, then calls the matching open method, which shows one screen and has that screen's
 * manager initialise it. The header belongs to this as well: hiding the screens brings back the
 * throne info, and some popups then put a ticket or crystal count in its place. The open methods
 * hide no other screen, so they rely on the clearing step having run before them.
 */
#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "edition/kexo_static_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "facilities/closet_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/lab_manager.h"
#include "facilities/portal_manager.h"
#include "facilities/spinhouse_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/main_manager.h"
#include "lobby/play_reward_manager.h"
#include "market/market_manager.h"
#include "platform/content/describe.h"

namespace qw {

void MainManager::DescribePanels(TypeInfo& type)
{
    QW_FIELDS(lobbyPanel, buildingCanvas, blackSmithPanel, teamEquipPanel, portalPanel, closetPopup, labPopup,
              depotPopup, marketPopup, spinHousePopup, thronePopup, playRewardPopup, goldRewardPopup);
    QW_FIELDS(lobby_throneInfo, lobby_pickTicketTextRoot, lobby_crystalTextRoot, achievementIcon);
    QW_OPERATIONS(DeactiveEveryPanel, OpenLobbyPanel, ClickGotoLobbyButton);
    QW_OPERATIONS(ClickBlackSmithButton, OpenBlackSmithPanel, CloseBlackSmithButton);
    QW_OPERATIONS(ClickTeamEquipButton, OpenTeamEquipPanel, ClickTeamEquipBackToMainButton);
    QW_OPERATIONS(ClickPortalButton, OpenPortalPanel, ClickClosetButton, OpenClosetPopup, ClickLabButton, OpenLabPopup);
    QW_OPERATIONS(ClickDepotButton, OpenDepotPopup, CloseDepotButton);
    QW_OPERATIONS(ClickMarketButton, OpenMarketPopup, MoveToRubyMarketFromLobbyRubyButton, ClickMarketBackToMainButton);
    QW_OPERATIONS(ClickSpinHouseButton, OpenSpinHousePopup, ClickThroneButton, OpenThronePopup);
    QW_OPERATIONS(ClickPlayRewardButton, OpenPlayRewardPopup, ClickGoldRewardButton, OpenGoldRewardPopup);
}

// True hides the lobby panel along with the rest, for screens that replace it, such as the armory;
// false keeps it active beneath a popup. buildingCanvas is not touched here: the screens that
// cover it hide it, and OpenLobbyPanel brings it back.
void MainManager::DeactiveEveryPanel(bool exceptLobbyPanel)
{
    lobbyPanel->SetActive(!exceptLobbyPanel);
    // A new screen has to be added to this list, or it would stay open beneath the next one.
    for (const auto& screen : {blackSmithPanel, teamEquipPanel, portalPanel, closetPopup, labPopup, depotPopup,
                               marketPopup, spinHousePopup, thronePopup, playRewardPopup, goldRewardPopup})
        screen->SetActive(false);
    // Resets the header to its default of throne info alone, undoing ShowInPlaceOfThrone.
    lobby_pickTicketTextRoot->SetActive(false);
    lobby_crystalTextRoot->SetActive(false);
    lobby_throneInfo->SetActive(true);
}

// Swaps one resource count into the header. It has to run after DeactiveEveryPanel, which would
// otherwise put the throne info back.
void MainManager::ShowInPlaceOfThrone(SceneObject& headerEntry)
{
    headerEntry.SetActive(true);
    lobby_throneInfo->SetActive(false);
}

void MainManager::OpenLobbyPanel()
{
    ResetLobbyText();
    // Needed on return from the armory, the portal or the market, which switch the canvas off.
    buildingCanvas->SetActive(true);
    lobbyPanel->SetActive(true);
    // Both timers are redrawn at once, so the reward buttons are right as soon as the lobby
    // appears.
    playRewardManager->GoldRewardTimer();
    playRewardManager->PlayRewardTimer(DataManager::Instance().sumOfPlayTime);
}

void MainManager::ClickGotoLobbyButton()
{
    SoundManager::Instance().ClickSound();
    // The lobby panel is kept here, and OpenLobbyPanel then sets it active in any case.
    DeactiveEveryPanel(false);
    OpenLobbyPanel();
}

void MainManager::ClickBlackSmithButton()
{
    DeactiveEveryPanel(true);
    OpenBlackSmithPanel();
}

// Leaves buildingCanvas alone, since the armory it is entered from has already hidden it.
void MainManager::OpenBlackSmithPanel()
{
    blackSmithPanel->SetActive(true);
    blackSmithManager->InitBlackSmithPanel();
}

// The blacksmith is entered from the armory, and so leads back to it.
void MainManager::CloseBlackSmithButton()
{
    ClickTeamEquipButton();
}

void MainManager::ClickTeamEquipButton()
{
    SoundManager::Instance().ClickSound();
    DeactiveEveryPanel(true);
    OpenTeamEquipPanel();
}

void MainManager::OpenTeamEquipPanel()
{
    // The armory takes the place of the buildings, so they go off together with the lobby panel.
    buildingCanvas->SetActive(false);
    teamEquipPanel->SetActive(true);
    teamEquipManager->InitTeamEquipPanel();
}

// Saves on the way out, so that changes made in the armory are kept.
void MainManager::ClickTeamEquipBackToMainButton()
{
    ClickGotoLobbyButton();
    SaveManager::Instance().SaveData();
}

void MainManager::ClickPortalButton()
{
    DeactiveEveryPanel(true);
    OpenPortalPanel();
}

void MainManager::OpenPortalPanel()
{
    buildingCanvas->SetActive(false);
    portalPanel->SetActive(true);
    portalManager->InitPortalPanel();
}

void MainManager::ClickClosetButton()
{
    DeactiveEveryPanel(false);
    OpenClosetPopup();
}

void MainManager::OpenClosetPopup()
{
    closetPopup->SetActive(true);
    closetManager->InitClosetPanel();
    // Replaces the throne info with the crystal count, as the lab does too.
    ShowInPlaceOfThrone(*lobby_crystalTextRoot);
}

void MainManager::ClickLabButton()
{
    DeactiveEveryPanel(false);
    OpenLabPopup();
}

void MainManager::OpenLabPopup()
{
    labPopup->SetActive(true);
    labManager->InitLabPanel();
    ShowInPlaceOfThrone(*lobby_crystalTextRoot);
}

void MainManager::ClickDepotButton()
{
    SoundManager::Instance().ClickSound();
    DeactiveEveryPanel(false);
    OpenDepotPopup();
}

void MainManager::OpenDepotPopup()
{
    depotPopup->SetActive(true);
    // Opening the depot takes the achievement icon away.
    achievementIcon->SetActive(false);
    depotManager->InitDepotPanel();
}

// The order matters to the display: the depot is hidden first, so its item slots are destroyed out
// of sight, and the pass level event is raised last.
void MainManager::CloseDepotButton()
{
    ClickGotoLobbyButton();
    DestroyEveryCreatedItemSlot();
    KexoStaticManager::KexoPassLevelEvent.Invoke();
}

void MainManager::ClickMarketButton()
{
    SoundManager::Instance().ClickSound();
    DeactiveEveryPanel(false);
    OpenMarketPopup();
}

void MainManager::OpenMarketPopup()
{
    // The lobby panel stays active under the market, but the buildings are hidden until
    // OpenLobbyPanel shows them again.
    buildingCanvas->SetActive(false);
    marketPopup->SetActive(true);
    marketManager->InitMarketPanel();
}

// The market always opens on its ruby shop.
void MainManager::MoveToRubyMarketFromLobbyRubyButton()
{
    ClickMarketButton();
}

void MainManager::ClickMarketBackToMainButton()
{
    SaveManager::Instance().SaveData();
    ClickGotoLobbyButton();
}

void MainManager::ClickSpinHouseButton()
{
    SoundManager::Instance().ClickSound();
    DeactiveEveryPanel(false);
    OpenSpinHousePopup();
}

void MainManager::OpenSpinHousePopup()
{
    spinHousePopup->SetActive(true);
    // The spin house shows pick tickets in the header, where the closet and the lab show crystals.
    ShowInPlaceOfThrone(*lobby_pickTicketTextRoot);
    spinhouseManager->InitSpinhousePanel();
}

void MainManager::ClickThroneButton()
{
    DeactiveEveryPanel(false);
    OpenThronePopup();
}

// Needs no header change, because DeactiveEveryPanel has just restored the throne info.
void MainManager::OpenThronePopup()
{
    thronePopup->SetActive(true);
    throneManager->InitThronePanel();
}

void MainManager::ClickPlayRewardButton()
{
    SoundManager::Instance().ClickSound();
    DeactiveEveryPanel(false);
    OpenPlayRewardPopup();
}

// This popup and the gold reward popup are separate objects served by the same playRewardManager.
void MainManager::OpenPlayRewardPopup()
{
    playRewardPopup->SetActive(true);
    playRewardManager->InitPlayRewardPanel();
}

void MainManager::ClickGoldRewardButton()
{
    SoundManager::Instance().ClickSound();
    DeactiveEveryPanel(false);
    OpenGoldRewardPopup();
}

void MainManager::OpenGoldRewardPopup()
{
    goldRewardPopup->SetActive(true);
    // Fills in the texts only. Whether the collect button can be pressed is decided by
    // GoldRewardTimer, which OpenLobbyPanel also calls.
    playRewardManager->InitGoldRewardPanel();
}

} // namespace qw
