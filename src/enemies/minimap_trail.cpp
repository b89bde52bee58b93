// The strip at the top of the battle that shows how far the wave has come.

#include "enemies/enemy_spawner.h"
#include "platform/animation/tween.h"
#include "platform/base/numbers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qw {
namespace {

constexpr float kCastleEndX = 25;
constexpr float kIconRise = 100;
constexpr float kIconRiseTime = 1.5f;

} // namespace

void EnemySpawner::InitTrailData()
{
    bossIcon_initPos = trail_bossIcon->LocalPosition();
    // Only x differs from the start, so the icon slides level along the strip.
    bossIcon_destPos = {kCastleEndX, bossIcon_initPos.y};
}

void EnemySpawner::InitTrailPos()
{
    // Icons of an earlier wave have to go first, or RaiseWaveIcon would count them along with the
    // new ones.
    DestroyCreatedWaveIcon();
    SetBossTrailIcon();
    // Only the main road's stages go by their level.
    trailStageText->text = std::to_string(currentStageLevel + 1);
    trailStageText->Object().Parent()->SetActive(currentStageType == StageType::Normal);

    // The fraction is kept so that each icon stands at its true share of the wave's time. With 100
    // seconds in all and a group every 30, this is 3.33, and the three icons stand at 0.3, 0.6 and
    // 0.9 of the way.
    const float heavyGroups = currentWaveTotalTime / currentHeavyGroupSpawnTime;
    for (int group = 1; group <= ToInt(heavyGroups); ++group) {
        SceneObject& icon = trail_waveIcon.Instantiate(minimapTrailParent);
        icon.SetSiblingIndex(0);
        icon.SetLocalPosition({std::lerp(bossIcon_initPos.x, bossIcon_destPos.x, group / heavyGroups), waveIconPosY});
        waveIconGB.emplace_back(&icon);
    }
}

void EnemySpawner::SetBossTrailIcon()
{
    const float progress = Clamp01(ReturnStageProgress());
    trail_bossIcon->SetLocalPosition(bossIcon_initPos + (bossIcon_destPos - bossIcon_initPos) * progress);
    // The fill shrinks as the icon advances: a progress of 0.25 leaves 0.75 of it.
    trailFill->SetFillAmount(1 - progress);
}

void EnemySpawner::RaiseWaveIcon(size_t index)
{
    // An index past the last icon is ignored. Index 0 is the icon of group 1.
    if (index >= waveIconGB.size())
        return;
    SceneObject& icon = *waveIconGB[index];
    Tween::MoveLocal(icon, icon.LocalPosition() + Vec2{0, kIconRise}, kIconRiseTime);
}

void EnemySpawner::DestroyCreatedWaveIcon()
{
    // The list is emptied before the icons are destroyed, so it keeps no pointers to them.
    for (SceneObject* icon : std::exchange(waveIconGB, {}))
        icon->Destroy();
}

} // namespace qw
