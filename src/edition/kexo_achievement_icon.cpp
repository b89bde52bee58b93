/*
 * Keeps the lobby badge in step with the stage reached. It refreshes at the start and after each
 * passed level, and only the latter can open the popup.
 */
#include "edition/kexo_achievement_icon.h"

#include "core/data_manager.h"
#include "edition/kexo_static_manager.h"
#include "edition/kexo_store.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"

namespace qw {

QW_DESCRIBE(KexoAchievementIcon)
{
    QW_FIELDS(achievementObj, sprites, unlockPanel, unlockImage);
    QW_OPERATIONS(GetUnlockAchievementLevel, Init, ShowUnlockPanel);
}

void KexoAchievementIcon::OnStart()
{
    Init();
    listener_ = KexoStaticManager::KexoPassLevelEvent.AddListener([this] {
        Init();
        ShowUnlockPanel();
    });
}

void KexoAchievementIcon::OnDestroy()
{
    // The listener captures `this`, so it must not outlive the component.
    KexoStaticManager::KexoPassLevelEvent.RemoveListener(listener_);
}

void KexoAchievementIcon::Init()
{
    const int level = GetUnlockAchievementLevel();
    achievementObj->SetActive(level > 0);
    if (level > 0)
        achievementObj->Require<Image>().sprite = sprites[level - 1];
}

void KexoAchievementIcon::ShowUnlockPanel()
{
    const int level = GetUnlockAchievementLevel();
    // Stage 100 is level 3 and its milestone is 100, so it goes on; stage 101 is still level 3 but
    // stops here. Level 0 is tested first because it has no milestone to index.
    if (level == 0 || DataManager::Instance().currentStage != KexoAchievementManager::kMilestones[level - 1])
        return;
    if (!Kexo::Flag{"KexoLockAchievement" + std::to_string(level)}.Set())
        return;
    unlockImage->sprite = sprites[level - 1];
    unlockPanel->SetActive(true);
}

} // namespace qw
