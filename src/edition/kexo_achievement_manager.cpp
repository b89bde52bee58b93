/*
 * Turns the current stage into a badge level, and draws the row of badges from it.
 */
#include "edition/kexo_achievement_manager.h"

#include "core/data_manager.h"
#include "platform/content/describe.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/csv_reader.h"

#include <algorithm>

namespace qw {

QW_DESCRIBE(KexoAchievementManager)
{
    QW_FIELDS(achievement, stageTexts, sprites);
    QW_OPERATIONS(GetUnlockAchievementLevel, Init);
}

int KexoAchievementManager::GetUnlockAchievementLevel()
{
    // The first milestone above the stage has as its index the number already reached: stage 19
    // gives 0, stage 50 gives 2, and 2000 or more gives 10.
    return std::ranges::upper_bound(kMilestones, DataManager::Instance().currentStage) - kMilestones.begin();
}

void KexoAchievementManager::Init()
{
    const int level = GetUnlockAchievementLevel();
    for (int i = 0; i < std::ssize(achievement); ++i) {
        // At level 2, badges 0 and 1 take sprites 1 and 2, and the rest take the lock.
        achievement[i]->sprite = sprites[i < level ? i + 1 : 0];
        stageTexts[i]->text = CSVReader::GetLocalizedValue("edition_badge_stage", kMilestones[i]);
    }
}

} // namespace qw
