#pragma once

#include "edition/kexo_achievement_manager.h"
#include "platform/scene/event.h"

namespace qw {

/// The player's highest milestone badge in the lobby, and the popup that greets each new one.
class KexoAchievementIcon : public Component {
    QW_COMPONENT(KexoAchievementIcon, Component)

    /// Has the badge's image.
    Handle<SceneObject> achievementObj;
    /// From level 1 on.
    std::array<Sprite, KexoAchievementManager::kMilestones.size()> sprites;
    Handle<SceneObject> unlockPanel;
    Handle<Image> unlockImage;

    static int GetUnlockAchievementLevel() { return KexoAchievementManager::GetUnlockAchievementLevel(); }
    void Init();
    void ShowUnlockPanel();

    void OnStart() override;
    void OnDestroy() override;

private:
    Event::ListenerId listener_{};
};

} // namespace qw
