/*
 * Fills the popup for the chosen stage and carries out its bottom button, which starts the battle
 * or, once the stage is cleared, upgrades its colony. OpenStageInfo stores the stage before it
 * opens the popup, since what is drawn there is read from that stage. The battle itself is named
 * by the type and index that SetStageTypeIndex stored on the click. Colony output and upgrade
 * prices both grow from the stage's hourly amount at level 0, and the table of colony kinds adds
 * the currency and the price rule.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "facilities/facility_widgets.h"
#include "facilities/portal_manager.h"
#include "facilities/portal_stage.h"
#include "lobby/main_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tables/stage_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

#include <cmath>

namespace qw {
namespace {

constexpr float kScrollTime = 0.3f;
constexpr float kOutputPerLevel = 0.1f;
constexpr float kHoursPerDay = 24;
const Vec2 kPriceIconSize{54.0f};

/// How a kind of colony is named and paid for. An upgrade costs a multiple of its first hourly output.
struct ColonyKind {
    ResourceText name;
    ResourceType currency;
    // The field of the player record that an upgrade is paid from. Energy colonies are paid for in
    // gold.
    float PlayerRecord::*wallet;
    // Added to the price for each colony level, as a share of the price at level 0.
    float priceGrowth;
    // Hours of output at level 0 that make up the first price.
    float priceFactor;
    bool roundsPrice;
};

/// By `ColonyRewardResourceType`.
constexpr std::array<ColonyKind, 4> kColonyKinds{{
    {ResourceText::Gold, ResourceType::Gold, &PlayerRecord::currentGold, 1, 10, false},
    {ResourceText::Energy, ResourceType::Gold, &PlayerRecord::currentGold, 1, 250, false},
    {ResourceText::Crystal, ResourceType::Crystal, &PlayerRecord::currentCrystal, 0.3f, 24, true},
    {ResourceText::Ruby, ResourceType::Ruby, &PlayerRecord::currentRuby, 0.33333334f, 72, true},
}};

const ColonyKind& KindOf(const PortalStage& stage)
{
    return kColonyKinds.at(Index(stage.colonyRewardResourceType));
}

} // namespace

void PortalManager::DescribeStageInfoPopup(TypeInfo& type)
{
    QW_FIELDS(stageInfoPopup, stageTitle, stagePowerText, stageInfoTitleText, stageIconImage, colonyLevelTitleText,
              colonyLevelText, colonyResourceProductionTitleText, colonyResourceProductionAmountText);
    QW_FIELDS(stageRewardItemTitleText, stageRewardItemGridlayout, stageRewardItemBlockPanel, stageInfoButton,
              stageInfoButtonImage, stageInfoButtonResourceImage, stageInfoButtonResourceAmount, stageInfoButtonText);
    QW_STATE(selectedStageType, selectedStageIndex);
    QW_OPERATIONS(SetStageTypeIndex, OpenStageInfoPopup, SetStageInfoPopup, CloseStageInfoPopup,
                  ClickStageInfoPopupBottomButton);
}

void PortalManager::SetStageTypeIndex(StageType stageType, int stageIndex)
{
    selectedStageType = stageType;
    selectedStageIndex = stageIndex;
}

void PortalManager::OpenStageInfo(PortalStage& stage)
{
    currentSelectedPortalStage = &stage;
    OpenStageInfoPopup();

    // The endless tower has no map of its own here and shares the hell tower's.
    SceneObject& map = *(stage.stageType == StageType::World     ? worldRect
                         : stage.stageType == StageType::Dungeon ? dungeonRect
                                                                 : HellTowerRect);
    // Ends a scroll still running from an earlier choice, so that two do not pull at the map.
    Tween::KillAll(map);
    const ScrollView& view = *map.GetInParents<ScrollView>();
    const Vec2 scrolls(view.horizontal, view.vertical);
    // Brings the stage to the offset by moving the map the opposite way. An axis that does not
    // scroll is multiplied by 0: with an offset of 0, 0, a stage at 300, 200 on a sideways map
    // moves it to -300, 0.
    Tween::MoveLocal(map, (offset - stage.Object().LocalPosition()) * scrolls, kScrollTime).With(Ease::InQuad);
}

void PortalManager::OpenStageInfoPopup()
{
    SoundManager::Instance().ClickSound();
    stageInfoPopup->SetActive(true);
    SetStageInfoPopup();
}

void PortalManager::SetStageInfoPopup()
{
    if (!currentSelectedPortalStage)
        return;
    const PortalStage& stage = *currentSelectedPortalStage;
    stageTitle->text =
        stage.stageTitleIndex >= 0 ? Tr(stage.title, FormatWhole(stage.stageTitleIndex)) : Tr(stage.title);
    stageIconImage->ShowAtNativeSize(stage.stageIconImage->sprite);
    stageIconImage->color = stage.stageIconImage->color;
    // BattleLevel and not stageLevel, as the endless tower's level follows the player's progress.
    stagePowerText->text = FormatWhole(stage.BattleLevel());
    stageInfoTitleText->text = Tr(GeneralText::StageInfo);
    stageRewardItemTitleText->text = Tr(GeneralText::Rewards);
    ShowRewards(stage);
    ShowColony(stage);
    ShowBottomButton(stage);
}

void PortalManager::ShowRewards(const PortalStage& stage)
{
    // Goes first, since every redraw puts its slots in anew.
    mainManager->DestroyEveryCreatedItemSlot();
    SceneObject& grid = *stageRewardItemGridlayout;
    const auto putItem = [&](int itemID, float amount) {
        if (amount > 0)
            mainManager->PutItemSlot(grid, itemID, amount, SlotList::General);
    };
    // The endless tower pays gold and crystals by its level; rewards from its table row, if it has
    // any, follow below.
    if (stage.stageType == StageType::EndlessTower) {
        const float bonus = mainManager->gameManager->endlessBonus;
        putItem(Item::Gold, StageInfoManager::CalculateRewardGoldByStageLevel(stage.BattleLevel()) * bonus);
        putItem(Item::Crystal, StageInfoManager::CalculateRewardCrystalByStageLevel(stage.BattleLevel()) * bonus);
    }
    for (const StageRewardInfo& reward : stage.stageSpawnInfo->rewardInfo) {
        const Rune& rune = reward.rune;
        switch (reward.rewardType) {
        case StageRewardType::Item: putItem(reward.rewardItemID, reward.rewardItemAmount); break;
        case StageRewardType::Arrow:
            mainManager->PutArrowItemSlot(grid, reward.rewardArrowID, SlotList::General);
            break;
        case StageRewardType::Rune:
            mainManager->PutRuneItemSlot(grid, rune.runeType, rune.runePerkID, rune.runeTier, SlotList::General);
            break;
        }
    }
    stageRewardItemBlockPanel->SetActive(stage.IsCleared());
}

void PortalManager::ShowColony(const PortalStage& stage)
{
    if (!stage.colony) {
        colonyLevelTitleText->text = Tr(stage.stageTitleString);
        // The popup is shared, so texts left by a colony shown before must go.
        for (const auto& label :
             {colonyLevelText, colonyResourceProductionTitleText, colonyResourceProductionAmountText})
            label->text.clear();
        return;
    }
    colonyLevelTitleText->text = Tr(stage.stageColonyLevelTitleString);
    colonyLevelText->text = fmt::format("{}/{}", stage.ColonyLevel(), stage.maxColonyLevel);

    const bool daily = stage.showTextPerDay;
    // A base of 100 an hour at level 5 makes 150 an hour, or 3600 a day.
    const float output = CalculateColonyRewardAmountPerHour(stage, stage.ColonyLevel()) * (daily ? kHoursPerDay : 1);
    colonyResourceProductionTitleText->text =
        Tr(KindOf(stage).name) +
        Tr(daily ? stage.stageColonyProducePerDayTitleString : stage.stageColonyProducePerHourTitleString);
    // Rounds to one decimal: 12.34 becomes 123 tenths, shown as 12.3.
    colonyResourceProductionAmountText->text = ShownUpTo(std::nearbyint(output * 10) * 0.1f, 1);
}

void PortalManager::ShowBottomButton(const PortalStage& stage)
{
    const UIReference& look = *UIReference::instance;
    const bool cleared = stage.IsCleared();
    // An uncleared stage can be entered. A cleared one is usable only for a colony below its
    // highest level, such as 19 of 20.
    const bool usable = !cleared || (stage.colony && stage.ColonyLevel() < stage.maxColonyLevel);
    stageInfoButton->interactable = usable;
    stageInfoButtonImage->sprite = usable ? look.Btn_Upgrade_Gold : look.Btn_Upgrade_Disabled;
    stageInfoButtonResourceImage->color = usable ? Color::White() : Color{0, 0, 0, 0};

    // Unusable implies cleared, so the stage is either a full colony or has none.
    if (!usable) {
        stageInfoButtonResourceAmount->text.clear();
        stageInfoButtonText->text = Tr(stage.colony ? GeneralText::MaxLevel : GeneralText::Cleared);
    } else if (cleared) {
        stageInfoButtonResourceImage->sprite = look.resourceSprite[Index(KindOf(stage).currency)];
        stageInfoButtonResourceAmount->text = FormatWhole(CalculateColonyUpgradePrice(stage, stage.ColonyLevel()));
        stageInfoButtonText->text = Tr(GeneralText::UpgradeColony);
    } else {
        StageInfoManager::instance->ChangeEntranceFeeImage(*stage.stageSpawnInfo, *stageInfoButtonResourceImage);
        stageInfoButtonResourceAmount->text = FormatWhole(stage.stageSpawnInfo->needFeeCount);
        stageInfoButtonText->text = Tr(GeneralText::StartStage);
    }
    stageInfoButtonResourceImage->Object().SetSize(kPriceIconSize);
}

void PortalManager::CloseStageInfoPopup()
{
    // currentSelectedPortalStage stays set; only the marks on the maps and the popup go.
    DeselectAllWorldPortalStage();
    DeselectAllDungeonPortalStage();
    DeselectAllHellTowerPortalStage();
    stageInfoPopup->SetActive(false);
}

void PortalManager::ClickStageInfoPopupBottomButton()
{
    if (!currentSelectedPortalStage)
        return;
    // The same test as in ShowBottomButton, so a click does what the button says.
    if (currentSelectedPortalStage->IsCleared())
        UpgradeColony(*currentSelectedPortalStage);
    else
        EnterStage(*currentSelectedPortalStage);
}

void PortalManager::UpgradeColony(PortalStage& stage)
{
    // A reference into the player record, so the subtraction below takes the money there.
    float& wallet = DataManager::Instance().*KindOf(stage).wallet;
    // Worked out at the present level, before the upgrade raises it. A wallet that holds exactly
    // the price is enough.
    const float price = CalculateColonyUpgradePrice(stage, stage.ColonyLevel());
    if (price > wallet)
        return RefusePurchase(*mainManager);
    SoundManager::Instance().BuySound();
    wallet -= price;
    AddSaturating(stage.ColonyLevel(), 1, kHighestStep);
    // The redraws follow the new level and wallet. RefreshClearedMark then gilds the mark on the
    // map if this was the last level.
    SetStageInfoPopup();
    ResetResourceText();
    stage.RefreshClearedMark();
    Celebrate(stageIconImage->Object());
}

void PortalManager::EnterStage(const PortalStage& stage)
{
    // Payment comes first, and no battle starts if it fails.
    if (!StageInfoManager::instance->PayEntranceFeeToStartStage(*stage.stageSpawnInfo))
        return RefusePurchase(*mainManager);
    SoundManager::Instance().BuySound();
    mainManager->DestroyEveryCreatedItemSlot();
    mainManager->StartStage(selectedStageType, selectedStageIndex, stage.BattleLevel());
    CloseStageInfoPopup();
}

float PortalManager::CalculateColonyRewardAmountPerHour(const PortalStage& stage, int colonyLevel)
{
    return (1 + kOutputPerLevel * colonyLevel) * stage.colonyRewardAmountPerHour;
}

float PortalManager::CalculateColonyUpgradePrice(const PortalStage& stage, int colonyLevel)
{
    const ColonyKind& kind = KindOf(stage);
    // At level 5, a gold colony of 100 an hour costs (1 + 5) * 100 * 10 = 6000, and a crystal
    // colony of 2 an hour costs (1 + 1.5) * 2 * 24 = 120.
    const float price = (1 + kind.priceGrowth * colonyLevel) * stage.colonyRewardAmountPerHour * kind.priceFactor;
    // Halves go to the even neighbour.
    return kind.roundsPrice ? std::nearbyint(price) : price;
}

} // namespace qw
