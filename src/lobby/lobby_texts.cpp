/*
 * Writes the lobby's labels from the player record and the translations. The labels do not follow
 * the record by themselves: each keeps its text until its method is called again, so code that
 * changes a balance must ask for a redraw. `ResetLobbyText` renews the header and the start button
 * together, while the names of the buildings are set apart, since they depend on the language
 * alone.
 */
#include "core/data_manager.h"
#include "core/time_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"
#include "tables/translation.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {

namespace {

/// A wallet never shows more than can be spent.
std::string FormatBalance(float amount)
{
    // A balance of 99.9 reads 99; rounded to the nearest it would read 100, and a price of 100
    // would seem within reach.
    return FormatWhole(std::floor(amount));
}

} // namespace

void MainManager::DescribeLobbyTexts(TypeInfo& type)
{
    QW_FIELDS(lobby_goldText, lobby_rubyText, lobby_normalPickTicketText, lobby_energyText, lobby_crystalText,
              lobby_throneExpLevelText, lobby_throneExpPercentText, lobby_throneExpGuageImage);
    QW_FIELDS(startButton_EntranceFeeImage, startButton_EntranceFeeText, startButton_waveText);
    QW_FIELDS(armoryText, portalText, closetText, depotText, labText, spinhouseText, marketText, throneText);
    QW_OPERATIONS(ResetLobbyResourceText, ResetLobbyEnergyText, ResetGameStartButtonText, SetLobbyBuildingText,
                  ResetLobbyText);
}

void MainManager::ResetLobbyResourceText()
{
    const DataManager& data = DataManager::Instance();
    // Tickets are counted in whole pieces, so they need no rounding down.
    lobby_normalPickTicketText->text = FormatWhole(data.currentNormalTicket);
    ResetLobbyEnergyText();
    lobby_goldText->text = FormatBalance(data.currentGold);
    lobby_crystalText->text = FormatBalance(data.currentCrystal);
    lobby_rubyText->text = FormatBalance(data.currentRuby);
    throneManager->ResetThroneExpGuage(*lobby_throneExpGuageImage, *lobby_throneExpPercentText,
                                       *lobby_throneExpLevelText);
}

void MainManager::ResetLobbyEnergyText()
{
    ResetEnergyText(*lobby_energyText);
}

void MainManager::ResetEnergyText(Text& targetText) const
{
    const DataManager& data = DataManager::Instance();
    // Worked out anew each time, because the cap rises and falls with the throne level that the
    // accumulated exp gives.
    const float maxEnergy = CalculateMaxEnergy();
    targetText.text = FormatBalance(data.currentEnergy) + "/" + FormatWhole(maxEnergy);
    // Grants do not stop at the cap, so energy can lie above it. The countdown is left off there
    // as well as exactly at the cap.
    if (data.currentEnergy >= maxEnergy)
        return;

    const float period = TimeManager::Instance().addEnergyNeedSeconds;
    // The remainder is the time already spent in the current period: with a period of 300 and 1000
    // seconds played, 100 have passed and 200 are left. At an exact multiple the whole period is
    // shown, not 0. The period must not be 0, for which `fmod` gives no number.
    const float untilNextPoint = period - std::fmod(data.sumOfPlayTime, period);
    // In the type of the count, a space apart, so that it reads beside the wallet's other figures.
    targetText.text += fmt::format(" [{}]", TimeManager::ReturnMinuteSecondTimer(untilNextPoint));
}

void MainManager::ResetGameStartButtonText()
{
    StageInfoManager& stages = *StageInfoManager::instance;
    const int level = DataManager::Instance().currentStage;
    // The stage number is not itself a row of the table; the helper turns it into one. The fee and
    // its picture come from that row.
    const StageSpawnInfo& stage = stages.normalStageSpawnInfo[StageInfoManager::CalculateNormalStageIndex(level)];
    stages.ChangeEntranceFeeImage(stage, *startButton_EntranceFeeImage);
    startButton_EntranceFeeText->text = FormatWhole(stage.needFeeCount);
    // The record counts stages from 0 and the button from 1, so `currentStage` 0 reads as stage 1.
    // The number shown is the player's stage, not the table row.
    startButton_waveText->text = Tr(GeneralText::StageNumber, level + 1);
}

void MainManager::SetLobbyBuildingText()
{
    // The names are translated at the moment of the call, so they stay in the old language until
    // this runs again.
    armoryText->text = Tr(LobbyText::Armory);
    labText->text = Tr(LobbyText::Lab);
    closetText->text = Tr(LobbyText::Closet);
    portalText->text = Tr(LobbyText::Portal);
    depotText->text = Tr(LobbyText::Depot);
    throneText->text = Tr(LobbyText::Throne);
    spinhouseText->text = Tr(LobbyText::Spinhouse);
    marketText->text = Tr(LobbyText::Market);
}

void MainManager::ResetLobbyText()
{
    // The names of the buildings are left out, since no grant or payment changes them.
    ResetLobbyResourceText();
    ResetGameStartButtonText();
}

} // namespace qw
