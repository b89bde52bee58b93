/*
 * Runs the event board: it switches pages, opens the news link, and gives an arrow for sharing. A
 * share click goes through `GetArrow`, which checks for room, grants the arrow, shows it and
 * saves. Only a successful grant marks the reward as claimed and hides its button.
 */
#include "edition/kexo_activity_manager.h"

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "edition/kexo_settings.h"
#include "edition/kexo_store.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/services/channel_service.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

namespace qw {
namespace {

constexpr int kShareActivity = 1;
constexpr int kLinkActivity = 2;
// Serves both as the index into the arrow table for the picture and as the ID of the arrow
// granted, so the two always agree.
constexpr int kShareRewardArrow = 54;

} // namespace

QW_DESCRIBE(KexoActivityManager)
{
    QW_FIELDS(settings, panels, tabs, activity1, activity2, rewardImage);
    QW_OPERATIONS(OpenPanel, ClickActivity, GetArrow);
}

void KexoActivityManager::Validate() const
{
    // `OpenPanel` walks both lists with one index, so a missing tab would be read out of bounds.
    Expect(tabs.size() == panels.size(), "a tab for each page");
}

void KexoActivityManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
    rewardImage->sprite = ArrowInfoManager::instance->arrowInfo[kShareRewardArrow].sprite;
    // Without a link there is nothing to open, so the button is hidden.
    activity2->SetActive(!settings->activityLink.empty());
}

void KexoActivityManager::OpenPanel(int page)
{
    const UIReference& ui = *UIReference::instance;
    // Every page is set on each call, so exactly one stays open for a valid index; an index
    // outside the list closes them all.
    for (int i = 0; i < std::ssize(panels); ++i) {
        panels[i]->SetActive(i == page);
        tabs[i]->sprite = i == page ? ui.Btn_BlackSmithTab : ui.Btn_BlackSmithTab_Disabled;
    }
}

void KexoActivityManager::ClickActivity(int activity)
{
    if (activity == kLinkActivity) {
        Device::Current().OpenUrl(settings->activityLink);
    } else if (activity == kShareActivity) {
        ChannelService::Current().Share(settings->shareName);
        // With a full quiver the activity stays unclaimed and its button visible, so the player
        // can make room and try again.
        if (!GetArrow(kShareRewardArrow))
            return;
        Kexo::kShareRewardClaimed.Set();
        activity1->SetActive(false);
    }
}

// A grant counts for the quests of arrows obtained even when the quiver is full, so a full one is turned away first.
bool KexoActivityManager::GetArrow(int arrowID)
{
    const DataManager& data = DataManager::Instance();
    if (data.currentHaveArrowCount >= data.maxHaveArrowCount) {
        mainManager->OpenCommonAlertPopup(Tr(GeneralText::ArrowsFullTitle), Tr(GeneralText::ArrowsFull));
        return false;
    }
    if (!mainManager->GetArrow(arrowID))
        return false;
    // Reached only after a successful grant, so a refused one neither shows an arrow nor saves.
    mainManager->OpenGetNewArrowPopup(arrowID);
    SaveManager::Instance().SaveData();
    return true;
}

} // namespace qw
