#pragma once

#include "core/enumerations.h"
#include "core/records.h"
#include "platform/content/record.h"

#include <string>
#include <vector>

namespace qw {

/// What one stage holds: its scenery, enemies, boss, fee and rewards. docs/tables.md shows how a row is written.
struct StageSpawnInfo {
    QW_RECORD(StageSpawnInfo)

    std::string desc;
    BackgroundTheme backgroundTheme = BackgroundTheme::Bio;
    std::vector<EnemySpawnInfo> enemySpawnInfo;
    /// Without a boss the wave ends with one last heavy group.
    bool spawnBoss = false;
    /// Also the boss's pool tag.
    std::string bossName;
    StageEnteranceFeeType enteranceFeeType = StageEnteranceFeeType::Energy;
    int needFeeCount = 0;
    std::vector<StageRewardInfo> rewardInfo;

    /// Throws a ContentError if the stage could not be played or its rewards not be granted.
    void Validate() const;
};

/// An enemy's numbers as a row of a table. The enemies in play carry their own, on their templates.
struct EnemyInfo {
    QW_RECORD(EnemyInfo)

    int enemyID = 0;
    std::string enemyName;
    float basicDamage = 0.0f;
    float basicAttackSpeed = 0.0f;
    float basicMoveSpeed = 0.0f;
    float basicHP = 0.0f;
    float basicArmor = 0.0f;
    float basicAttackRange = 0.0f;
};

} // namespace qw
