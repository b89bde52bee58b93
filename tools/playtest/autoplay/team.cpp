/*
 * Rates arrows by final power to decide what to equip, and by attack damage times attack rate to
 * work out damage. EquipArrows pairs the strongest spare with the weakest post and taps its way
 * through the swap. It reads DataManager anew each round, so the taps must have changed that data
 * before the next look, or the same swap comes up again.
 */
#include "playtest/autoplay/team.h"

#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "playtest/autoplay/hands.h"
#include "tables/arrow_info_manager.h"

#include <fmt/format.h>

namespace qw {
namespace {

/// A spare arrow must be this much stronger, as the books and runestones of the one in use do not move with it.
constexpr float kWorthSwapping = 1.15f;

float Power(int dataIndex)
{
    // An empty post rates 0, so a spare with any power beats it, and kNone never reaches the arrow
    // tables.
    return dataIndex == kNone ? 0 : ArrowInfoManager::instance->ReturnArrowFinalPower(dataIndex);
}

// An arrow that is not at the main post is rated as a support archer's, with the attack rate
// scaled.
float DamageRate(int dataIndex)
{
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    const bool isMain = DataManager::Instance().currentArrowEquippedPosition[kMainArcher] == dataIndex;
    return arrows.ReturnArrowFinalAttackDamage(dataIndex) * arrows.ReturnArrowFinalAttackRate(dataIndex) *
           (isMain ? 1 : FindComponent<GameManager>().supportArcherAttackRateDelayOffset);
}

// Gives kNone if no unequipped arrow has power above 0.
int BestSpareArrow()
{
    const DataManager& data = DataManager::Instance();
    int best = kNone;
    for (int index = 0; index < data.currentHaveArrowCount; ++index)
        if (data.currentArrowInfo[index].currentEquippedPositionIndex == kNone && Power(index) > Power(best))
            best = index;
    return best;
}

// The main post is the starting choice whether activated or not; the others count only once
// activated.
int WeakestPost()
{
    const DataManager& data = DataManager::Instance();
    int weakest = kMainArcher;
    for (int post = 0; post < kArcherCount; ++post)
        if (data.archerActivated[post] &&
            Power(data.currentArrowEquippedPosition[post]) < Power(data.currentArrowEquippedPosition[weakest]))
            weakest = post;
    return weakest;
}

} // namespace

std::vector<int> TeamArrows()
{
    std::vector<int> team;
    for (const int dataIndex : DataManager::Instance().currentArrowEquippedPosition)
        if (dataIndex != kNone)
            team.push_back(dataIndex);
    return team;
}

float ShareOfTeam(int dataIndex)
{
    float sum = 0;
    for (const int member : TeamArrows())
        sum += DamageRate(member);
    // The arrow must be one that the team carries, or the share is not a part of the sum.
    return DamageRate(dataIndex) / sum;
}

float TeamDamageRate()
{
    const auto& battle = FindComponent<GameManager>();
    float sum = 0;
    for (int post = 0; post < kArcherCount; ++post)
        if (const PlayerArrowInfo& archer = battle.playerArrowInfo[post]; archer.equipped)
            sum += archer.attackDamage * archer.attackRate *
                   (post == kMainArcher ? 1 : battle.supportArcherAttackRateDelayOffset);
    return sum;
}

void EquipArrows(Hands& hands)
{
    // With 100 in use the bar is 115, so a spare of 110 stays out and one of 120 goes in. Without
    // a spare the left side is 0, which ends the loop.
    const auto isSwapDue = [] {
        const int inUse = DataManager::Instance().currentArrowEquippedPosition[WeakestPost()];
        return Power(BestSpareArrow()) > kWorthSwapping * Power(inUse);
    };
    while (Hands::IsOpen(Hands::Screen::Armory) && isSwapDue()) {
        hands.Visit(Hands::Screen::Armory);
        hands.Tap(fmt::format("ArrowInventory/Arrow{}", BestSpareArrow()));
        hands.Tap("TeamEquipPanel/EquipButton");
        hands.Tap(fmt::format("ArcherTower/Post{}", WeakestPost()));
    }
}

} // namespace qw
