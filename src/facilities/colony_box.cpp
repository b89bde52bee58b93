/*
 * Collects what the colonies produce in a box with one compartment per resource, shows it in a
 * popup and empties it into the player's wallets. GetRewardFromColonyPerFiveMin adds one period's
 * production, AddResourceToColonyWhenFirstConnect repeats that for an absence, and
 * ClickGetColonyReward pays out. The stored amounts are floats in the player's data, indexed by
 * DepotResource like kCompartments and the gauges. The dropship methods handle the notice and its
 * countdown and leave those amounts alone.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "facilities/depot_manager.h"
#include "facilities/portal_manager.h"
#include "facilities/portal_stage.h"
#include "lobby/main_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/validation.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {
namespace {

/// One compartment of the colony box.
struct Compartment {
    ColonyRewardResourceType produce;
    ResourceText title;
    // The base capacity, before the storage bonus that ReturnMaxOfColonyResourceInBox applies.
    float capacity;
    // A pointer to member, so one loop can pay each resource into its own field of the record.
    float PlayerRecord::*wallet;
};

/// By `DepotResource`.
constexpr std::array<Compartment, DepotResource::Count> kCompartments{{
    {ColonyRewardResourceType::Gold, ResourceText::Gold, 10000, &PlayerRecord::currentGold},
    {ColonyRewardResourceType::Crystal, ResourceText::Crystal, 500, &PlayerRecord::currentCrystal},
    {ColonyRewardResourceType::Ruby, ResourceText::Ruby, 10, &PlayerRecord::currentRuby},
    {ColonyRewardResourceType::Energy, ResourceText::Energy, 3, &PlayerRecord::currentEnergy},
}};

// Five minutes as a part of an hour: 120 gold an hour gives 10 a period.
constexpr float kHoursPerPeriod = 1.0f / 12;
constexpr float kLongestAbsence = 48 * TimeManager::kHour;
constexpr float kDropshipStay = 5;

/// Of the player's colonies together. The hell tower's give nothing but gold.
float HourlyOutput(const PortalManager& portal, ColonyRewardResourceType produce)
{
    float sum = 0;
    // The length of cleared drives the loop, so stages and levels must be at least as long. A
    // stage counts if it is cleared, has a colony and produces the requested resource.
    const auto addMap = [&](const auto& stages, const Flags& cleared, const std::vector<int>& levels) {
        for (size_t i = 0; i < cleared.size(); ++i)
            if (cleared[i] && stages[i]->colony && stages[i]->colonyRewardResourceType == produce)
                sum += portal.CalculateColonyRewardAmountPerHour(*stages[i], levels[i]);
    };
    const DataManager& data = DataManager::Instance();
    addMap(portal.worldMap_PortalStages, data.portalWorldStageCleared, data.worldColonyLevel);
    if (produce == ColonyRewardResourceType::Gold)
        addMap(portal.hellTowerMap_PortalStages, data.portalHellTowerStageCleared, data.hellTowerColonyLevel);
    return sum;
}

} // namespace

void DepotManager::DescribeColonyBox(TypeInfo& type)
{
    QW_FIELDS(colonyResourcePopupGB, colonyResourceTitleText, colonyResourceGuageTitleText,
              colonyResourceGuageAmountText, colonyResourceGuageImage, colonyResourceButtonText, dropship,
              dropshipTimerText, dropshipLobbyTimerText);
    QW_OPERATIONS(GetRewardFromColonyPerFiveMin, AddResourceToColonyWhenFirstConnect, CalculateDropshipComeTime,
                  DropshipCome, DeactiveDropship, SetDropshipTimer, ReturnMaxOfColonyResourceInBox);
    QW_OPERATIONS(OpenColonyBox, SetColonyBox, ClickGetColonyReward, CloseColonyBox);
}

void DepotManager::GetRewardFromColonyPerFiveMin()
{
    auto& box = DataManager::Instance().colonyDepotSumOfResource;
    for (int resource = 0; resource < DepotResource::Count; ++resource) {
        // The two bonuses multiply rather than add: 10 a period with bonuses of 0.5 and 0.2 gives
        // 10 * 1.5 * 1.2 = 18.
        const float amount = HourlyOutput(*mainManager->portalManager, kCompartments[resource].produce) *
                             kHoursPerPeriod * (1 + gameManager->chemical_colonyResourceProductionAmountBonus) *
                             (1 + gameManager->special_increaseColonyResourceProductionAmount);
        // What does not fit is lost: 9995 gold plus 18 with room for 10000 stays at 10000.
        box[resource] = std::min(box[resource] + amount, ReturnMaxOfColonyResourceInBox(resource));
        if (resource == DepotResource::Gold)
            Log::Diagnostic(fmt::format("sumOfGold:{}", amount));
    }
    // An open popup has to follow the new amounts; a closed one is filled when OpenColonyBox shows
    // it.
    if (colonyResourcePopupGB->IsActive())
        SetColonyBox();
}

void DepotManager::AddResourceToColonyWhenFirstConnect(float prevTime, float currentTime)
{
    const float period = CalculateDropshipComeTime();
    // Guards the division below against a period of zero.
    if (period <= 0)
        return;
    // A clock reading earlier than the previous one counts as no absence, and a long one is cut at
    // the limit.
    const float away = std::clamp(currentTime - prevTime, 0.0f, kLongestAbsence);
    // An absence of 900 seconds runs three times with a 300-second period and six times with a
    // 150-second one. Each run gives a full twelfth of the hourly output, so a shorter period
    // raises the total.
    for (int periods = ToInt(away / period); periods > 0; --periods)
        GetRewardFromColonyPerFiveMin();
}

float DepotManager::CalculateDropshipComeTime() const
{
    return gameManager->chemical_colonyResourceProductionTime;
}

void DepotManager::DropshipCome()
{
    // The notice is skipped during a battle, while the lobby panel is hidden, and until the world
    // map lesson is complete.
    if (GameManager::battleState || !mainManager->lobbyPanel->IsActive() ||
        !DataManager::Instance().tutorialComplete[Lesson::WorldMap])
        return;
    SoundManager::Instance().DropshipComeSound();
    dropship->SetActive(true);
    // The method is named by a string, so renaming DeactiveDropship means changing this text too.
    Invoke("DeactiveDropship", kDropshipStay);
}

void DepotManager::DeactiveDropship()
{
    dropship->SetActive(false);
}

void DepotManager::SetDropshipTimer()
{
    const float period = CalculateDropshipComeTime();
    // With 1000 seconds played and a 300-second period, 100 have passed and 200 are left. On an
    // exact multiple the full period shows again. A period of zero shows 0 instead of reaching
    // fmod with a zero divisor.
    const float left = period > 0 ? period - std::fmod(DataManager::Instance().sumOfPlayTime, period) : 0;
    dropshipTimerText->text = dropshipLobbyTimerText->text = TimeManager::ReturnMinuteSecondTimer(left);
}

float DepotManager::ReturnMaxOfColonyResourceInBox(int resourceType) const
{
    // An unknown resource has no room, so the result is 0 rather than a read past the table.
    if (!IsIndex(resourceType, DepotResource::Count))
        return 0;
    // For crystal, a storage bonus of 0.2 turns 500 into 600.
    return kCompartments[resourceType].capacity * (1 + gameManager->chemical_colonyResourceProductionStorageBonus);
}

void DepotManager::OpenColonyBox()
{
    SoundManager::Instance().BoxOpenSound();
    SetColonyBox();
    colonyResourcePopupGB->SetActive(true);
}

void DepotManager::SetColonyBox()
{
    colonyResourceTitleText->text = Tr(GeneralText::ColonyBox);
    colonyResourceButtonText->text = Tr(GeneralText::Open);
    for (int resource = 0; resource < DepotResource::Count; ++resource) {
        const float stored = DataManager::Instance().colonyDepotSumOfResource[resource];
        const float capacity = ReturnMaxOfColonyResourceInBox(resource);
        colonyResourceGuageTitleText[resource]->text = Tr(kCompartments[resource].title);
        colonyResourceGuageAmountText[resource]->text = FormatWhole(stored) + "/" + FormatWhole(capacity);
        // Both sides are rounded down, so the bar moves in whole units: 7.9 rubies of 10 fill it
        // to 0.7. The capacity must be at least 1 to keep the divisor above zero; the smallest
        // base is 3.
        colonyResourceGuageImage[resource]->SetFillAmount(std::floor(stored) / std::floor(capacity));
    }
}

void DepotManager::ClickGetColonyReward()
{
    SoundManager::Instance().BuySound();
    // Bound as PlayerRecord because the wallet pointers in kCompartments are members of that type.
    PlayerRecord& data = DataManager::Instance();
    // The exchange empties a compartment as it hands over the amount, fractions included, so a
    // second click adds 0.
    for (int resource = 0; resource < DepotResource::Count; ++resource)
        AddSaturating(data.*kCompartments[resource].wallet,
                      std::exchange(data.colonyDepotSumOfResource[resource], 0.0f));
    // Redrawn after the loop so that the popup shows the emptied box.
    SetColonyBox();
    mainManager->ResetLobbyResourceText();
}

void DepotManager::CloseColonyBox()
{
    SoundManager::Instance().ClickSound();
    colonyResourcePopupGB->SetActive(false);
}

} // namespace qw
