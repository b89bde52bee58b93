#pragma once

#include "enemies/bosses/boss.h"

namespace qw {

class Image;
class Text;

/// The base of the world map's bosses. They have no bar of their own: the boss bar takes the minimap trail's place, and
/// stays there until the next battle starts.
class WorldBossEnemy : public Boss<EnemyController> {
    QW_COMPONENT(WorldBossEnemy, Boss<EnemyController>)

    Handle<Text> worldbossNameText, worldbossHPText;
    Handle<Image> hpfgImage;
    void SetWorldBossHP();
    void ShowingHpStatus() override { ResetHpBar(); }
    /// Hit points and armor together.
    void ResetHpBar() override;

    void OnCreate() override;

protected:
    Routine InitEnemyCor() override;
};

} // namespace qw
