#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/data_manager.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_spawner.h"
#include "facilities/lab_manager.h"
#include "lobby/main_manager.h"
#include "platform/render/screen.h"
#include "platform/scene/random.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "playtest/session.h"
#include "skills/skill_button_controller.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_ids.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>
#include <utility>

namespace qw {
namespace {

constexpr Vec2 kWindow{1280, 720};
constexpr int kWorstBattleFrames = 3600;
constexpr float kUnbreakableWall = 1e12f;

/// Of this thread, so that other work on the machine does not count.
double ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double ResidentMegabytes()
{
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

Perk Perks(PerkId basic, PerkId unique, PerkId ultimate)
{
    const auto id = [](PerkId perk) { return static_cast<int>(perk) % kPerksPerType; };
    return {{id(basic), id(unique), id(ultimate)}, {5, 5, 5}};
}

/// A game whose frames are timed, each with its draw list.
struct TimedGame {
    TimedGame()
    {
        session.SkipTutorial();
        session.EnterLobby();
        DataManager::Instance().autoShoot = true;
        CollectScene(list, kWindow); // As the title screen would have, this loads the fonts.
        session.beforeFrame = [this] {
            if (!timing)
                return;
            GameManager& battle = FindComponent<GameManager>();
            battle.currentCastleHP = battle.finalMaxCastleHP / 2;
            start = ProcessorMilliseconds();
        };
        session.afterFrame = [this] {
            if (!timing)
                return;
            CollectScene(list, kWindow);
            frames.push_back(ProcessorMilliseconds() - start);
        };
    }

    void StartBattle(int level)
    {
        DataManager::Instance().currentStage = level;
        DataManager::Instance().currentEnergy = 100;
        FindComponent<MainManager>().ClickBasicStageStartButton();
        session.WaitUntil([] { return GameManager::battleState; }, 5);
    }

    void RunFrame()
    {
        const bool wasTiming = std::exchange(timing, true);
        session.RunFrame();
        timing = wasTiming;
    }

    Session session{{}};
    DrawList list;
    std::vector<double> frames;
    /// Frames that the session runs while this holds are timed, each with its draw list.
    bool timing = false;
    double start = 0;
};

void ArmToTheTeeth()
{
    using enum PerkId;
    DataManager& data = DataManager::Instance();
    for (auto& category : data.labUpgradeDataInfo)
        std::ranges::fill(category.level, 1000);
    FindComponent<LabManager>().ClampLevels(data);
    data.doubleSpeed = true;
    data.currentArrowInfo[0].currentEquippedPositionIndex = kNone;
    for (int position = 0; position < kArcherCount; ++position) {
        ArrowInfoManager::instance->AddNewArrow(5 * kArrowLineCount + position, 39, 0, kMaxSkillLevel, kMaxSuperLevel);
        CurrentArrowInfo& arrow = data.currentArrowInfo[position + 1];
        arrow.currentEquippedPositionIndex = position;
        arrow.currentArrowPerk = Perks(Seeker, Splinters, Fan);
        arrow.currentSuperPerk = Perks(PartingShot, Trident, position % 2 ? Whirl : Sunlance);
        data.archerActivated[position] = true;
    }
    ArrowInfoManager::ResetArrowEquippedPositionIndex();
}

// Level 500 at double speed, with every lab weapon, the perks that fill the air most, and a skill every second.
// Targets: 4 ms at the 99th percentile, and no frame above 16 ms.
void WorstBattle(benchmark::State& state)
{
    TimedGame game;
    ArmToTheTeeth();
    game.StartBattle(500);
    GameManager& battle = FindComponent<GameManager>();
    // At level 500 one frame's blows can take half of any wall, so this one stands for the whole minute.
    battle.finalMaxCastleHP = kUnbreakableWall;
    int casts = 0;
    game.timing = true; // The frames of each cast's drag count too.
    for (auto _ : state) {
        for (int frame = 0; GameManager::battleState && frame < kWorstBattleFrames; ++frame) {
            if (frame % 60 == 0) {
                SkillButtonController& button = *battle.skillButtonControllers[casts % kArcherCount];
                button.buttonSkillID = casts++ % SkillId::Count;
                button.currentSkillCooltime = 0;
                battle.currentManaCount = 1;
                game.session.Drag(button.Object(), {5, 0});
            }
            game.RunFrame();
        }
    }
    if (std::ssize(game.frames) < kWorstBattleFrames)
        state.SkipWithError("the battle ended before its minute was up");
    std::ranges::sort(game.frames);
    state.counters["frames"] = static_cast<double>(game.frames.size());
    state.counters["casts"] = casts;
    state.counters["median_ms"] = game.frames[game.frames.size() / 2];
    state.counters["p99_ms"] = game.frames[game.frames.size() * 99 / 100];
    state.counters["max_ms"] = game.frames.back();
}
BENCHMARK(WorstBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

// So many enemies that stand and take it, under three times as many arrows in the air.
// Target: four times the crowd costs at most 1.5 times as much for each object.
void Crowd(benchmark::State& state)
{
    TimedGame game;
    game.StartBattle(0);
    GameManager& battle = FindComponent<GameManager>();
    battle.enemySpawner->StopAllCoroutinesInEnemySpawner();
    std::vector<EnemyController*> enemies;
    for (int i = 0; i < state.range(0); ++i)
        enemies.push_back(
            battle.enemySpawner->SpawnEnemyAt("turnip", {Random::Range(5.0f, 9.0f), Random::Range(-4.0f, 3.0f)}));
    game.session.Wait(0.1f);
    for (EnemyController* enemy : enemies) {
        enemy->finalMaxHp = enemy->currentHp = 1e9f;
        enemy->currentMoveSpeed = 0;
    }
    for (auto _ : state) {
        for (int frame = 0; frame < 600; ++frame) {
            // An arrow is some 50 frames on its way.
            for (int i = 0; i < state.range(0) * 3 / 50; ++i)
                battle.arrowObjectPooler->GetPooledObject("0", {-6.5f, Random::Range(-3.5f, 3.5f)}, 0);
            game.RunFrame();
        }
    }
    const double mean = std::accumulate(game.frames.begin() + 100, game.frames.end(), 0.0) / 500;
    state.counters["frame_ms"] = mean;
    state.counters["object_us"] = mean * 1000 / (state.range(0) * 4);
}
BENCHMARK(Crowd)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

// Target: nothing grows from the 10th battle to the 100th.
void HundredBattles(benchmark::State& state)
{
    TimedGame game;
    ArmToTheTeeth();
    for (auto _ : state) {
        for (int number = 1; number <= 100; ++number) {
            game.StartBattle(200);
            game.session.WaitUntil([] { return !GameManager::battleState; }, 600);
            game.session.Wait(5);
            FindComponent<GameManager>().ClickBackToMain();
            game.session.Wait(1);
            if (number == 10 || number == 100) {
                state.counters[fmt::format("MB_at_{}", number)] = ResidentMegabytes();
                state.counters[fmt::format("objects_at_{}", number)] = World::Current().Tree().ObjectCount();
            }
        }
    }
}
BENCHMARK(HundredBattles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw
