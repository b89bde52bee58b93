/*
 * Runs one stage's wave from first enemy to win. SetStageInfo copies the stage's data and derives
 * the wave's length, power and group intervals from the level; SpawnEnemyStart calls it and then
 * starts the routines, which share currentWaveLeftTime. DecreaseWaveTimer counts that down, and
 * the trickle and both kinds of groups stop once it is no longer above zero. SpawnEnemy then sends
 * the boss or a last heavy group and hands over to CheckGameEnd. OnStart must have scaled the
 * costs before the first purchase, since ReturnEnemyCost reads the scaled copy.
 */
#include "enemies/enemy_spawner.h"

#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "battle/scene_names.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"
#include "tables/translation.h"

#include <fmt/format.h>

namespace qw {
namespace {

constexpr size_t kFewestSpawnPoints = 7;
constexpr float kLaneScatter = 0.2f;

// A dungeon wave lasts half as long as its level says, but with 1.28 times the power: 60 seconds
// and power 100 become 30 seconds and 128.
constexpr float kDungeonTime = 0.5f;
constexpr float kDungeonPower = 1.28f;

constexpr float kFirstEnemyDelay = 1;
constexpr float kBatchStep = 0.5f;
constexpr float kTimerStep = 0.25f;
constexpr float kBossMusicFade = 1;
constexpr float kBossEntryTime = 0.65f;
constexpr float kWinCheckDelay = 0.2f;
constexpr float kFirstLookDelay = 0.1f;
constexpr float kLookPeriod = 0.3f;
// How long an enemy stands still after its gate has closed.
constexpr float kGateLinger = 0.5f;

// Varies a wait by up to a tenth either way, so that 10 seconds become 9 to 11.
float Roughly(float seconds)
{
    return Random::Range(0.9f, 1.1f) * seconds;
}

void ExpectEnemyPools(const std::vector<StageSpawnInfo>& stages)
{
    const auto& pooler = FindComponent<ObjectPooler>(Poolers::kEnemies);
    const auto expectPool = [&](const std::string& name) {
        if (!pooler.HasPool(name))
            throw ContentError(fmt::format("a stage names the enemy \"{}\", which has no pool", name));
    };
    for (const StageSpawnInfo& stage : stages) {
        for (const EnemySpawnInfo& entry : stage.enemySpawnInfo)
            expectPool(entry.enemyName);
        // The boss's name counts only where spawnBoss is set; other stages may leave it without a
        // pool.
        if (stage.spawnBoss)
            expectPool(stage.bossName);
    }
}

} // namespace

QW_DESCRIBE_RECORD(EnemySpawner::EnemyCostInfo)
{
    QW_FIELDS(enemyName, cost);
}

QW_DESCRIBE_RECORD(EnemySpawner::EnemyGroupSpawnInfo)
{
    // Optional because entry 0, the group of no enemies, needs no formations. Validate asks for
    // them from size 1 up.
    QW_OPTIONAL_FIELDS(spawnPos);
}

QW_DESCRIBE(EnemySpawner)
{
    QW_FIELDS(enemyObjectPooler, spawnPos, bossSpawnPos, enemyGroupSpawnInfo, normalGroupSpawnWeight,
              heavyGroupSpawnWeight, enemyCostInfo, costOffset, spawnEffectDelay);
    QW_FIELDS(minimapTrailParent, trail_bossIcon, trail_waveIcon, trailFill, trailStageText, bossWarning);
    QW_STATE(currentStageSpawnInfo, currentStageType, currentStageIndex, currentStageLevel, currentWaveTotalTime,
             currentWaveLeftTime, currentWavePower, currentNormalGroupSpawnTime, currentHeavyGroupSpawnTime);
    QW_OPERATIONS(SpawnEnemyStart, SetStageInfo, StopAllCoroutinesInEnemySpawner, ReturnStageProgress,
                  ReturnSelectedEnemyIndex, ReturnEnemyCost, SpawnHereticSummon, SpawnBoss, DestroyCreatedWaveIcon,
                  SpawnInLane);
}

void EnemySpawner::Validate() const
{
    Expect(spawnPos.size() >= kFewestSpawnPoints, fmt::format("at least {} spawn points", kFewestSpawnPoints));
    // SpawnGroup clamps its size between 1 and the last index, and std::clamp needs an upper bound
    // that is not below the lower one.
    Expect(enemyGroupSpawnInfo.size() >= 2, "formations for groups of one enemy at least");
    for (size_t size = 1; size < enemyGroupSpawnInfo.size(); ++size)
        Expect(!enemyGroupSpawnInfo[size].spawnPos.empty(), fmt::format("a formation for {} enemies", size));

    // A free enemy would keep the wave buying for ever.
    Expect(!enemyCostInfo.empty() && costOffset > 0, "enemy costs, and a cost offset above 0");
    for (const EnemyCostInfo& enemy : enemyCostInfo)
        Expect(enemy.cost > 0, fmt::format("a cost above 0 for \"{}\"", enemy.enemyName));

    using enum StageType;
    for (StageType type : {Normal, World, Dungeon, HellTower, EndlessTower})
        ExpectEnemyPools(FindComponent<StageInfoManager>().StagesOf(type));
}

void EnemySpawner::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
}

void EnemySpawner::OnStart()
{
    SetCurrentEnemyCostInfo();
    InitTrailData();
}

// Scales a copy, so the listed costs stay as they were set and a second call does not scale twice.
// With a costOffset of 20, a listed cost of 10 becomes 10 / 25 * 20 = 8.
void EnemySpawner::SetCurrentEnemyCostInfo()
{
    currentEnemyCostInfo = enemyCostInfo;
    for (EnemyCostInfo& enemy : currentEnemyCostInfo)
        enemy.cost = enemy.cost / spawnStandardTime * costOffset;
}

void EnemySpawner::SpawnEnemyStart(StageType stageType, int stageIndex, int stageLevel)
{
    // The stage has to be set before the routines start: they end when currentWaveLeftTime is not
    // above 0, which is its value before the first stage.
    SetStageInfo(stageType, stageIndex, stageLevel);
    StartRoutine(SpawnEnemy());
    StartRoutine(SpawnEnemyNormalGroup());
    StartRoutine(SpawnEnemyHeavyGroup());
    StartRoutine(DecreaseWaveTimer());
}

void EnemySpawner::SetStageInfo(StageType stageType, int stageIndex, int stageLevel)
{
    const StageInfoManager& stages = *StageInfoManager::instance;
    currentStageSpawnInfo = stages.StagesOf(stageType).at(stageIndex);
    currentStageType = stageType;
    currentStageIndex = stageIndex;
    currentStageLevel = stageLevel;

    const bool dungeon = stageType == StageType::Dungeon;
    currentWaveTotalTime = currentWaveLeftTime =
        stages.CalculateTotalSpawnTimeByStageLevel(stageLevel) * (dungeon ? kDungeonTime : 1);
    currentWavePower = stages.CalculateWavePowerByStageLevel(stageLevel) * (dungeon ? kDungeonPower : 1);
    // Both intervals follow from the final power, so a dungeon's extra power counts here too.
    currentNormalGroupSpawnTime = stages.CalculateNormalGroupSpawnTimeByWavePower(currentWavePower);
    currentHeavyGroupSpawnTime = stages.CalculateHeavyGroupSpawnTimeByWavePower(currentWavePower);
    InitTrailPos();
}

// Gates opened by SpawnHereticSummon and the wait for the win run on this component as well, so
// they stop along with the wave. A banner that is still up is put away by hand.
void EnemySpawner::StopAllCoroutinesInEnemySpawner()
{
    StopAllRoutines();
    bossWarning->SetActive(false);
}

float EnemySpawner::ReturnStageProgress() const
{
    // The timer may step below zero before the wave ends.
    return currentWaveTotalTime > 0
               ? std::clamp(currentWaveTotalTime - currentWaveLeftTime, 0.0f, currentWaveTotalTime) /
                     currentWaveTotalTime
               : 0;
}

// Draws by weight; the weights need not add up to 1. With weights 1, 1 and 2 the shares are 0.25,
// 0.25 and 0.5, and a draw of 0.6 falls to 0.35, 0.1 and then -0.4, which picks index 2. The 0 at
// the end catches a rest that rounding has left just above zero.
int EnemySpawner::ReturnSelectedEnemyIndex() const
{
    const auto& entries = currentStageSpawnInfo.enemySpawnInfo;
    float sum = 0;
    for (const EnemySpawnInfo& entry : entries)
        sum += entry.enemySpawnProbability;
    float rest = Random::Value();
    for (int i = 0; i < std::ssize(entries); ++i) {
        rest -= entries[i].enemySpawnProbability / sum;
        if (rest <= 0)
            return i;
    }
    return 0;
}

// The reference points into currentStageSpawnInfo and holds only until the next SetStageInfo.
// SpawnBatch, which waits between enemies, therefore keeps copies of the names.
const std::string& EnemySpawner::PickEnemy() const
{
    return currentStageSpawnInfo.enemySpawnInfo[ReturnSelectedEnemyIndex()].enemyName;
}

// An enemy without a listed cost is charged like the first one in the list, so there must be at
// least one entry.
float EnemySpawner::ReturnEnemyCost(const std::string& enemyName) const
{
    const auto listed = std::ranges::find(currentEnemyCostInfo, enemyName, &EnemyCostInfo::enemyName);
    return (listed != currentEnemyCostInfo.end() ? *listed : currentEnemyCostInfo.front()).cost;
}

EnemyController* EnemySpawner::SpawnGeneralEnemy(const std::string& enemyName, bool bossSpawn)
{
    return SpawnGeneralEnemy(enemyName, Random::Range(0, static_cast<int>(spawnPos.size())), bossSpawn);
}

EnemyController* EnemySpawner::SpawnGeneralEnemy(const std::string& enemyName, int spawnPosIndex, bool bossSpawn)
{
    // Only the height is scattered, by up to 0.2 either way, so enemies of one lane do not all
    // walk in a single line.
    const Vec2 lane = spawnPos.at(spawnPosIndex)->Position();
    return SpawnEnemyAt(enemyName, lane + Vec2{0, Random::Range(-kLaneScatter, kLaneScatter)}, bossSpawn);
}

EnemyController* EnemySpawner::SpawnEnemyAt(const std::string& enemyName, Vec2 position, bool bossSpawn)
{
    auto* enemy = enemyObjectPooler->Spawn<EnemyController>(enemyName, position);
    if (enemy)
        enemy->spawnedByBoss = bossSpawn;
    return enemy;
}

void EnemySpawner::SpawnBoss()
{
    Log::Diagnostic("SpawnBoss");
    Log::Diagnostic("currentStageSpawnInfo.bossName:" + currentStageSpawnInfo.bossName);
    const EnemyController* boss = SpawnEnemyAt(currentStageSpawnInfo.bossName, bossSpawnPos->Position());
    // The name stays blank if the pool gave no enemy, or one that is not marked as a boss.
    bossWarning->Descendant("BossName").Require<Text>().text = boss && boss->isBoss ? Tr(boss->enemyName) : "";
}

Routine EnemySpawner::SpawnEnemy()
{
    co_await Seconds{kFirstEnemyDelay};
    while (WaveIsOn())
        co_await SpawnBatch();

    if (currentStageSpawnInfo.spawnBoss) {
        SoundManager::Instance().BossWarningSound();
        SoundManager::Instance().FadeOutAndPlayMusic(kBossMusicFade, MusicLocation::Boss);
        bossWarning->SetActive(true);
        SpawnBoss();
        co_await Seconds{kBossEntryTime};
    } else {
        // A stage without a boss closes with one more heavy group, which has no icon raised for
        // it.
        SpawnGroup(heavyGroupSpawnWeight);
    }
    co_await Seconds{kWinCheckDelay};
    // The look for a win starts only after the last spawn. Any earlier, a moment with an empty
    // field in mid-wave would end the battle.
    StartRoutine(CheckGameEnd());
}

// Buys enemies until the wave's power is spent, and lets them in one by one.
Routine EnemySpawner::SpawnBatch()
{
    std::vector<std::string> batch;
    float sumOfCost = 0;
    // The last purchase may overshoot the power. With power 20 and enemies at 8 each, three are
    // bought for 24, and they come 25 / 3 = 8.3 seconds apart. From 34 enemies on, the minimum gap
    // of 0.75 takes over and the batch lasts longer than 25 seconds.
    while (sumOfCost < currentWavePower)
        sumOfCost += ReturnEnemyCost(batch.emplace_back(PickEnemy()));
    const float averageSpawnTime = std::max(spawnStandardTime / batch.size(), minSpawnDelay);

    for (const std::string& enemyName : batch) {
        if (!WaveIsOn())
            break;
        SpawnGeneralEnemy(enemyName);
        // Waits in half-second steps so that the end of the wave cuts the pause short. This rounds
        // the wait up to whole steps: 0.8 seconds become 1.
        for (float delay = Roughly(averageSpawnTime); delay > 0 && WaveIsOn(); delay -= kBatchStep)
            co_await Seconds{kBatchStep};
    }
}

// A formation of one kind: the cheaper the kind, the more of it.
void EnemySpawner::SpawnGroup(float weight)
{
    const std::string& enemyName = PickEnemy();
    // The size is the number of such enemies that the wave's power buys per second of
    // spawnStandardTime, times the weight. Power 200 and a scaled cost of 4 give 200 / 4 / 25 = 2,
    // so a weight of 1.5 makes 3. The clamp below keeps at least one enemy and at most the largest
    // formation.
    const float wanted = weight * (currentWavePower / ReturnEnemyCost(enemyName) / spawnStandardTime);
    // Halves go to the even neighbour.
    const int size = std::clamp(ToInt(std::nearbyint(wanted)), 1, static_cast<int>(enemyGroupSpawnInfo.size()) - 1);
    // The formation's children decide how many enemies really appear; the size only selects the
    // list to draw from.
    for (const SceneObject* place : Random::Pick(enemyGroupSpawnInfo[size].spawnPos)->Children())
        SpawnEnemyAt(enemyName, place->Position());
}

Routine EnemySpawner::SpawnEnemyNormalGroup()
{
    for (;;) {
        co_await Seconds{Roughly(currentNormalGroupSpawnTime)};
        // Checked after the wait, since the wave may have ended during it.
        if (!WaveIsOn())
            co_return;
        SpawnGroup(normalGroupSpawnWeight);
    }
}

Routine EnemySpawner::SpawnEnemyHeavyGroup()
{
    for (size_t heavySpawnCount = 0;; ++heavySpawnCount) {
        // Not varied by Roughly as the normal groups are, because the trail shows these times in
        // advance and icon and group have to coincide.
        co_await Seconds{currentHeavyGroupSpawnTime};
        if (!WaveIsOn())
            co_return;
        RaiseWaveIcon(heavySpawnCount);
        SpawnGroup(heavyGroupSpawnWeight);
    }
}

Routine EnemySpawner::DecreaseWaveTimer()
{
    while (WaveIsOn()) {
        // Takes the step off before waiting, so the count runs up to a quarter of a second ahead:
        // a wave of 60 seconds reaches zero after about 59.75.
        currentWaveLeftTime -= kTimerStep;
        SetBossTrailIcon();
        co_await Seconds{kTimerStep};
    }
}

Routine EnemySpawner::CheckGameEnd()
{
    co_await Seconds{kFirstLookDelay};
    // Minions that join late prolong the wait as long as they carry the enemy tag. The win also
    // needs battleState to be still set when the field is empty.
    while (SceneObject::FindTagged(Tags::kEnemy))
        co_await Seconds{kLookPeriod};
    if (GameManager::battleState) {
        Log::Diagnostic("Win");
        gameManager->Win();
    }
}

void EnemySpawner::SpawnHereticSummon(const std::string& enemyName, Vec2 position, float gateSize, bool bossSpawn)
{
    StartRoutine(SpawnHereticSummonCor(enemyName, position, gateSize, bossSpawn));
}

// Takes the name by value because the routine outlives the call that started it, and a reference
// could dangle by the time the gate is open.
Routine EnemySpawner::SpawnHereticSummonCor(std::string enemyName, Vec2 position, float gateSize, bool bossSpawn)
{
    ObjectPooler& effects = *gameManager->effectObjectPooler;
    const Handle gate = effects.GetPooledObject("Gate_SpawnEnemy", position);
    // Without a gate from the pool no enemy comes either.
    if (!gate)
        co_return;
    gate->SetLocalScale(0);
    const Tween opening = Tween::Scale(*gate, gateSize, spawnEffectDelay);
    co_await Seconds{spawnEffectDelay};

    if (EnemyController* enemy = SpawnEnemyAt(enemyName, position, bossSpawn)) {
        enemy->initAction = EnemyAction::Idle;
        // The enemy stands still while the gate closes and a little longer: with the default
        // delay, 1 + 0.5 = 1.5 seconds.
        enemy->idleTime = spawnEffectDelay + kGateLinger;
    }
    // The opening tween has to go first, or two tweens could drive the same scale.
    opening.Kill();
    Tween::Scale(*gate, 0, spawnEffectDelay);
    effects.DisableParticleSystem(*gate, spawnEffectDelay);
}

} // namespace qw
