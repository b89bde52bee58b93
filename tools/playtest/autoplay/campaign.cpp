/*
 * Plays the game as a person with a few sittings a day would, until the wanted road stage is won
 * or one stage has been lost too often. PlayThrough alternates Prepare, which collects and spends,
 * with PlayNextBattle, which picks a portal place or the next road stage. If there is nothing to
 * play, the player stays away until the next sitting. PlayBattle records the outcome in the
 * Attempts of that stage or place, and IsWorthTrying weighs this against growth_ and the day, so
 * past defeats steer what is played next.
 */
#include "playtest/autoplay/campaign.h"

#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "facilities/portal_manager.h"
#include "facilities/portal_stage.h"
#include "playtest/autoplay/chores.h"
#include "playtest/autoplay/map.h"
#include "playtest/autoplay/offer.h"
#include "playtest/autoplay/team.h"
#include "playtest/fight.h"
#include "playtest/lesson.h"
#include "playtest/session.h"
#include "playtest/values.h"
#include "tables/stage_info_manager.h"

#include <fmt/ostream.h>

namespace qw {
namespace {

using namespace std::chrono_literals;

// Must stay in ascending order, since WaitForNextSitting searches it by halving.
constexpr std::array kSittings{8h, 13h, 20h};
constexpr int kMostTries = 10;
/// How much stronger the player wants to be before another try, for each defeat in a row.
constexpr float kGrowthPerRoadLoss = 0.04f;
constexpr float kGrowthPerMapLoss = 0.15f;
/// Real seconds.
constexpr float kLongestMarch = 5;

const StageSpawnInfo& NextRoadStage()
{
    const int index = StageInfoManager::CalculateNormalStageIndex(DataManager::Instance().currentStage);
    return StageInfoManager::instance->normalStageSpawnInfo[index];
}

bool IsRepeatable(const PortalStage& place)
{
    return place.stageType == StageType::Dungeon ||
           (place.stageType == StageType::HellTower && place.stageIndex < PortalManager::kFirstClearableFloor);
}

} // namespace

Campaign::Campaign(Session& session, Style style, std::ostream& log)
    : session_(session), hands_(session), style_(style), log_(log), start_(session.Machine().time.LocalNow())
{
}

bool Campaign::PlayThrough(int stageNumber)
{
    // A reference, so the loop below sees each stage as it is won.
    const int& stagesWon = DataManager::Instance().currentStage;
    // The first lesson ends by starting a battle.
    FollowLesson(session_);
    if (GameManager::battleState)
        PlayRoadBattle();
    hands_.FindWayHome();
    // Defeats are counted for each stage, so a win moves on to a fresh count; ten in a row on one
    // stage give up the run.
    while (stagesWon < stageNumber && road_[stagesWon].lostInARow < kMostTries) {
        Prepare();
        if (!PlayNextBattle())
            WaitForNextSitting();
    }
    return stagesWon >= stageNumber;
}

int Campaign::Day() const
{
    using std::chrono::days;
    // Counts midnights, not spans of 24 hours: a start at 23:00 makes 01:00 day 2.
    return 1 + static_cast<int>((floor<days>(session_.Machine().time.LocalNow()) - floor<days>(start_)).count());
}

void Campaign::WaitForNextSitting()
{
    hands_.Visit(Hands::Screen::Lobby);
    const LocalTime now = session_.Machine().time.LocalNow();
    const auto timeOfDay = now - floor<std::chrono::days>(now);
    // Finds a sitting strictly later than now, so the absence is never zero: at 8:00 sharp it is 5
    // hours. After the last one the first of tomorrow counts: at 21:00 that is 8 + 24 - 21 = 11
    // hours.
    const auto next = std::ranges::upper_bound(kSittings, timeOfDay, std::less());
    const auto absence = (next != kSittings.end() ? *next : kSittings.front() + 24h) - timeOfDay;
    session_.Away(std::chrono::duration<double>(absence).count());
    hands_.FindWayHome();
}

void Campaign::Prepare()
{
    // Without shopping growth_ does not rise, so after a defeat this style can only wait for days
    // to pass.
    if (style_ == Style::NeverUpgrades)
        return EquipArrows(hands_);
    CollectRewards(hands_);
    EquipArrows(hands_);
    growth_ += GoShopping(hands_);
    SetRunestones(hands_);
}

bool Campaign::PlayNextBattle()
{
    // Only the sensible style looks at portal places, and it prefers them to the road. The result
    // is false if no battle was started, which sends the caller to the next sitting.
    if (const PortalStage* place = style_ == Style::Sensible ? ChoosePlace() : nullptr) {
        ShowPlace(hands_, *place);
        session_.Tap(ObjectAt("StageInfo/Action"));
        ++visits_[place->title.name];
        PlayBattle(places_[place], place->Object().name, place->BattleLevel());
        return true;
    }
    if (!IsWorthTrying(road_[DataManager::Instance().currentStage], kGrowthPerRoadLoss) || !CanPay(NextRoadStage()))
        return false;
    hands_.Visit(Hands::Screen::Lobby);
    session_.Tap(ObjectAt("StartButton"));
    PlayRoadBattle();
    return true;
}

// After a defeat the player wants to have grown, or at least to have slept on it.
bool Campaign::IsWorthTrying(const Attempts& attempts, float growthPerLoss) const
{
    const int losses = attempts.lostInARow;
    // Both demands rise with the defeats. After two on the road at growth 0.10, the player needs
    // 0.18 or two days' wait. With no defeats the demand is zero.
    return growth_ - attempts.growthAtLoss >= growthPerLoss * static_cast<float>(losses) ||
           Day() - attempts.dayOfLoss >= losses;
}

bool Campaign::CanPay(const StageSpawnInfo& stage)
{
    const DataManager& data = DataManager::Instance();
    switch (stage.enteranceFeeType) {
    case StageEnteranceFeeType::DungeonKey: return data.currentDungeonKey >= stage.needFeeCount;
    case StageEnteranceFeeType::SlimeKey: return data.currentSlimeKey >= stage.needFeeCount;
    case StageEnteranceFeeType::SkeletonKey: return data.currentSkeletonKey >= stage.needFeeCount;
    case StageEnteranceFeeType::Energy: break;
    }
    const auto isCharged = [&] { return data.currentEnergy >= static_cast<float>(stage.needFeeCount); };
    // Recharging is tried only when energy is short, and the level is then read again because a
    // recharge may still not be enough.
    return isCharged() || (Recharge(hands_) && isCharged());
}

// Conquests come first. Keys go to the series visited least, at the hardest place that the player trusts itself with.
const PortalStage* Campaign::ChoosePlace()
{
    std::map<std::string, const PortalStage*> hardest;
    for (const PortalStage* place : OpenPlaces()) {
        // CanPay comes last because it may recharge energy, which should not happen for a place
        // already ruled out.
        if (place->IsCleared() || place->BattleLevel() > DataManager::Instance().currentStage ||
            !IsWorthTrying(places_[place], kGrowthPerMapLoss) || !CanPay(*place->stageSpawnInfo))
            continue;
        if (!IsRepeatable(*place))
            return place;
        // Later places replace earlier ones of the same title, so the last that passes in the
        // order of OpenPlaces remains.
        hardest[place->title.name] = place;
    }
    // Among equally visited series the first by title wins, as the map is sorted.
    const auto choice =
        std::ranges::min_element(hardest, {}, [&](const auto& series) { return visits_[series.first]; });
    return choice != hardest.end() ? choice->second : nullptr;
}

void Campaign::PlayRoadBattle()
{
    // Copied before the battle, since a win changes currentStage. The name counts from one: level
    // 0 is "Stage1".
    const int level = DataManager::Instance().currentStage;
    PlayBattle(road_[level], fmt::format("Stage{}", level + 1), level);
}

void Campaign::PlayBattle(Attempts& attempts, std::string_view name, int level)
{
    if (!session_.WaitUntil([] { return GameManager::battleState; }, kLongestMarch))
        throw std::runtime_error(fmt::format("{} does not start", name));
    // Day and damage rate are taken before the fight, so the log shows what the team went in with.
    const int day = Day();
    const float damageRate = TeamDamageRate();
    const BattleReport report = Fight(session_);

    // A win wipes out the run of defeats, and with it the demands of IsWorthTrying.
    attempts.lostInARow = report.won ? 0 : attempts.lostInARow + 1;
    attempts.growthAtLoss = growth_;
    attempts.dayOfLoss = day;
    fmt::print(log_, "day {:2}  {:12} {:4}  wall {:3.0f} %  level {:3}  front {:3.0f} %  {:3.0f} s  damage {:.0f}\n",
               day, name, report.won ? "won" : "lost", 100 * report.wallLeft, level, 100 * report.front, report.seconds,
               damageRate);
    // Written out at once, so the lines so far survive if a later battle throws.
    log_.flush();
    hands_.FindWayHome();
}

} // namespace qw
