#pragma once

#include "platform/content/template.h"
#include "platform/scene/component.h"
#include "tables/stage_spawn_info.h"

namespace qw {

class EnemyController;
class GameManager;
class Image;
class ObjectPooler;
class Text;

/// Sends a stage's wave onto the field: a steady trickle bought from the wave's power, small groups now and then, heavy
/// groups at the times marked on the minimap trail, and at last the boss. Once the field is empty after that, the
/// battle is won. Bosses call their minions through it.
class EnemySpawner : public Component {
    QW_COMPONENT(EnemySpawner, Component)

    struct EnemyCostInfo {
        QW_RECORD(EnemyCostInfo)

        std::string enemyName;
        float cost = 0;
    };

    /// The formations for one size of group. The children of each are the places of its enemies.
    struct EnemyGroupSpawnInfo {
        QW_RECORD(EnemyGroupSpawnInfo)

        std::vector<Handle<SceneObject>> spawnPos;
    };

    /// The seconds over which one wave power's worth of enemies is spread.
    static constexpr float spawnStandardTime = 25;
    static constexpr float minSpawnDelay = 0.75f;
    /// An enemy that withdraws goes to the height of this spawn point or a later one.
    static constexpr int kFirstWithdrawLane = 5;

    // The wave: enemy_spawner.cpp

    Handle<GameManager> gameManager;
    Handle<ObjectPooler> enemyObjectPooler;
    /// From the top of the field down.
    std::vector<Handle<SceneObject>> spawnPos;
    Handle<SceneObject> bossSpawnPos;
    /// By the size of the group, from 0.
    std::vector<EnemyGroupSpawnInfo> enemyGroupSpawnInfo;
    float normalGroupSpawnWeight = 0.5f;
    float heavyGroupSpawnWeight = 1.5f;
    std::vector<EnemyCostInfo> enemyCostInfo;
    float costOffset = 20;
    std::vector<EnemyCostInfo> currentEnemyCostInfo;
    /// The seconds in which a gate opens, and closes.
    float spawnEffectDelay = 1;

    StageSpawnInfo currentStageSpawnInfo;
    StageType currentStageType = StageType::Normal;
    int currentStageIndex = 0;
    int currentStageLevel = 0;
    float currentWaveTotalTime = 0;
    float currentWaveLeftTime = 0;
    float currentWavePower = 0;
    float currentNormalGroupSpawnTime = 0;
    float currentHeavyGroupSpawnTime = 0;

    void SpawnEnemyStart(StageType stageType, int stageIndex, int stageLevel);
    void SetStageInfo(StageType stageType, int stageIndex, int stageLevel);
    void StopAllCoroutinesInEnemySpawner();
    /// The share of the wave's time that has passed. It may be a little above 1.
    float ReturnStageProgress() const;
    int ReturnSelectedEnemyIndex() const;
    float ReturnEnemyCost(const std::string& enemyName) const;

    // Each of these gives none if the pool has no such enemy to give.
    /// At any spawn point.
    EnemyController* SpawnGeneralEnemy(const std::string& enemyName, bool bossSpawn = false);
    EnemyController* SpawnGeneralEnemy(const std::string& enemyName, int spawnPosIndex, bool bossSpawn = false);
    /// Exactly at a place.
    EnemyController* SpawnEnemyAt(const std::string& enemyName, Vec2 position, bool bossSpawn = false);

    /// `SpawnGeneralEnemy` for scripts, which cannot take an enemy as a result.
    void SpawnInLane(const std::string& enemyName, int spawnPosIndex) { SpawnGeneralEnemy(enemyName, spawnPosIndex); }

    /// Opens a gate, through which the enemy steps.
    void SpawnHereticSummon(const std::string& enemyName, Vec2 position, float gateSize, bool bossSpawn);
    void SpawnBoss();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

    // The minimap trail, along which the boss's icon nears the castle: minimap_trail.cpp

    static constexpr float waveIconPosY = 4.725f;

    Handle<SceneObject> minimapTrailParent;
    Handle<SceneObject> trail_bossIcon;
    Template trail_waveIcon;
    Handle<Image> trailFill;
    Handle<Text> trailStageText;
    /// The banner that announces the boss. It hides itself.
    Handle<SceneObject> bossWarning;
    Vec2 bossIcon_initPos{0.0f}, bossIcon_destPos{0.0f};
    /// One for each heavy group.
    std::vector<Handle<SceneObject>> waveIconGB;

    void DestroyCreatedWaveIcon();

private:
    bool WaveIsOn() const { return currentWaveLeftTime > 0; }
    const std::string& PickEnemy() const;
    void SetCurrentEnemyCostInfo();
    void SpawnGroup(float weight);
    Routine SpawnEnemy();
    Routine SpawnBatch();
    Routine SpawnEnemyNormalGroup();
    Routine SpawnEnemyHeavyGroup();
    Routine DecreaseWaveTimer();
    Routine CheckGameEnd();
    Routine SpawnHereticSummonCor(std::string enemyName, Vec2 position, float gateSize, bool bossSpawn);

    void InitTrailData();
    void InitTrailPos();
    void SetBossTrailIcon();
    void RaiseWaveIcon(size_t index);
};

} // namespace qw
