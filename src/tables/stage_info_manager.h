#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"
#include "tables/stage_spawn_info.h"

namespace qw {

class Image;
class MainManager;

/// Holds the stage tables and the numbers that turn a stage level into a battle: the wave's size and pace, how enemies
/// grow, the rewards and the entrance fee. Stage levels count from 0; the player sees one more.
class StageInfoManager : public Component {
    QW_COMPONENT(StageInfoManager, Component)

    static constexpr float maxTotalTime = 150.0f;
    static constexpr float maxWavePower = 300.0f;
    static constexpr int kNormalStageCount = 270;

    static inline Handle<StageInfoManager> instance;

    /// The lobby, whose catalogue shows the fees and which takes the energy.
    Handle<MainManager> mainManager;

    float initWavePower = 100.0f;
    float initTotalSpawnTime = 100.0f;
    float totalSpawnTimeIncreaseAmount = 2.0f;
    float initNormalGroupSpawnTime = 18.0f;
    float initHeavyGroupSpawnTime = 75.0f;

    // How enemies grow with the stage level. Each enemy applies these when it is set up.
    float enemyHPBalanceRatio = 1.0f;
    float enemyDamageBalanceRatio = 1.0f;
    float enemyHPIncreaseRatio = 0.0f;
    float enemyDamageIncreaseRatio = 0.0f;
    float enemyAbilityIncreaseBy10Stage = 0.2f;
    float enemyAbilityIncreaseBy30Stage = 0.2f;
    float enemyAbilityHPIncreaseBy90Stage = 0.15f;
    float enemyAbilityHPIncreaseBy270Stage = 0.005f;
    float enemyBossDamageBalanceRatio = 1.0f;
    float enemyBossHPBalanceRatio = 1.0f;

    float perkAbilityBalanceRatio = 1.0f;

    std::vector<StageSpawnInfo> normalStageSpawnInfo;
    std::vector<StageSpawnInfo> worldStageSpawnInfo;
    std::vector<StageSpawnInfo> dungeonStageSpawnInfo;
    std::vector<StageSpawnInfo> hellTowerStageSpawnInfo;
    std::vector<StageSpawnInfo> endlessStageSpawnInfo;

    /// The stage numbers, as the player sees them, at which the support archers join.
    std::array<int, kArcherCount - 1> getNewArcherStageLevel{};
    /// Recent defeats, which weaken the enemies of normal stages. Not saved.
    int loseCount = 0;
    float addWavePowerWhenNewArhcerGet = 20.0f;
    int maxStageLevel = 1000;
    float maxExpReward = 3000.0f;

    void Validate() const override;
    void OnCreate() override;

    float CalculateWavePowerByStageLevel(int stageLevel) const;
    float CalculateTotalSpawnTimeByStageLevel(int stageLevel) const;
    float CalculateNormalGroupSpawnTimeByWavePower(float currentWavePower) const;
    float CalculateHeavyGroupSpawnTimeByWavePower(float currentWavePower) const;
    float CalculateBossSpawnSpeed(int stageLevel) const;

    const std::vector<StageSpawnInfo>& StagesOf(StageType type) const;
    /// The row of `normalStageSpawnInfo` that a level plays. Past the end, the last ninety repeat.
    static int CalculateNormalStageIndex(int stageLevel);
    int ReturnEndlessStageIndex(int endlessStageLevel) const;
    static int ReturnEndlessStageDifficultyLevel(int endlessStageLevel);

    static float CalculateRewardGoldByStageLevel(int stageLevel);
    static float CalculateRewardCrystalByStageLevel(int stageLevel);
    float CalculateRewardArrowExpByStageLevel(int stageLevel) const;

    /// Shows what the stage costs to enter: energy or one of the keys.
    void ChangeEntranceFeeImage(const StageSpawnInfo& stageSpawnInfo, Image& targetImage) const;
    /// Returns whether the fee was paid. If not, nothing is taken.
    bool PayEntranceFeeToStartStage(const StageSpawnInfo& stageSpawnInfo);

private:
    float WavePowerStep(int stageNumber) const;
    float GroupPace(float wavePower) const;
};

} // namespace qw
