#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace qw {

class Image;
class Text;

/// The row of milestone badges: those that the player has earned, and locks for the rest.
class KexoAchievementManager : public Component {
    QW_COMPONENT(KexoAchievementManager, Component)

    /// The normal stages won at which levels 1 to 10 are reached.
    static constexpr std::array kMilestones{20, 50, 100, 150, 250, 400, 700, 1000, 1500, 2000};

    std::array<Handle<Image>, kMilestones.size()> achievement;
    std::array<Handle<Text>, kMilestones.size()> stageTexts;
    /// By level; entry 0 is the lock.
    std::array<Sprite, kMilestones.size() + 1> sprites;

    static int GetUnlockAchievementLevel();
    void Init();

    void OnEnable() override { Init(); }
};

} // namespace qw
