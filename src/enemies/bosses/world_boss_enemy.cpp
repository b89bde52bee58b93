/*
 * Shows a boss's health on the scene's shared boss bar instead of one of its own. OnCreate finds
 * the bar's parts, and InitEnemyCor opens the bar after setup. ResetHpBar then redraws it from the
 * current values.
 */
#include "enemies/bosses/world_boss_enemy.h"

#include "battle/game_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/translation.h"

namespace qw {

QW_DESCRIBE(WorldBossEnemy) {}

void WorldBossEnemy::OnCreate()
{
    Base::OnCreate();
    const SceneObject& bar = *gameManager->worldbossHPSet;
    hpfgImage = &bar.Descendant("hpfg").Require<Image>();
    worldbossNameText = &bar.Descendant("NameText").Require<Text>();
    worldbossHPText = &bar.Descendant("HPText").Require<Text>();
}

Routine WorldBossEnemy::InitEnemyCor()
{
    SetSortingLayer();
    co_await NextFrame{};
    InitEnemy();
    // Comes after InitEnemy, so the bar is first drawn from the values that InitEnemy leaves.
    SetWorldBossHP();
}

void WorldBossEnemy::SetWorldBossHP()
{
    gameManager->minimapTrailGB->SetActive(false);
    gameManager->worldbossHPSet->SetActive(true);
    worldbossNameText->text = Tr(enemyName);
    ResetHpBar();
}

void WorldBossEnemy::ResetHpBar()
{
    const float total = finalMaxHp + finalMaxArmor;
    // Hit points can drop below 0 on a last heavy blow; the bar then reads 0.
    const float current = std::max(currentHp + currentArmor, 0.0f);
    // Guards the division. With 80 of 100 hit points and 20 of 100 armor the bar fills to 100 /
    // 200 = 0.5.
    if (total > 0)
        hpfgImage->SetFillAmount(current / total);
    worldbossHPText->text = FormatWhole(current) + "/" + FormatWhole(total);
}

} // namespace qw
