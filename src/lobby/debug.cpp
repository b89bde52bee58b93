/*
 * Developer tools that change the player record directly: they create, equip, remove and sort
 * arrows, fill the wallet and try out ads. The input handlers only store numbers from their text
 * fields; the add button later checks those numbers and makes an arrow of them. Equipping and
 * removing act on index 0 of the owned arrows, so the current order of that list decides which
 * arrow is meant. The last method counts openings of the cloud popup and, past a set limit,
 * empties one group of item counts a single time.
 */
#include "battle/game_manager.h"
#include "core/data_manager.h"
#include "lobby/main_manager.h"
#include "market/ads_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/ui/text_input.h"
#include "tables/arrow_info_manager.h"

namespace qw {

namespace {

// Positions in `proto_createArrowInputfields`, so the scene must bind its input fields in this
// order.
enum Field { kArrowID, kLevel, kSuperLevel };

constexpr int kRandomArrows = 10;
constexpr float kTestGold = 10'000'000;
constexpr float kTestGems = 100'000;

int WholeNumberIn(const Handle<TextInput>& field)
{
    // An unbound field and text that is no number both give 0, which the range check below accepts
    // as an id.
    return field ? ParseInt(field->text).value_or(0) : 0;
}

bool IsPossibleArrow(int arrowID, int level, int superLevel)
{
    // The id has to be checked before anything else, because the lines below use it as an index
    // into `arrowInfo`.
    if (arrowID < 0 || arrowID >= kArrowKindCount || superLevel < 0 || superLevel > kMaxSuperLevel)
        return false;
    const ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    // The highest level depends on the arrow's basic tier, and both ends count: with a maximum of
    // 20, levels 0 to 20 pass and 21 does not.
    return level >= 0 && level <= arrows.arrowExpInfo[arrows.arrowInfo[arrowID].basicTier].arrowMaxLevel;
}

} // namespace

void MainManager::DescribeDebug(TypeInfo& type)
{
    QW_OPTIONAL_FIELDS(proto_createArrowInputfields, test_maxResetSlimeAndFuserCount);
    QW_STATE(proto_createArrowID, proto_createArrowLevel, proto_createArrowSuperLevel, test_clickCloudSaveCount,
             test_resetSlimeAndFuserActivate);
    QW_OPERATIONS(Proto_InputArrowID, Proto_InputArrowLevel, Proto_InputArrowSuperLevel, Proto_ClickAddNewArrowButton,
                  Proto_ClickAdd10RandomNewArrowButton, Proto_EquipArrowToCenter_Button, Proto_ClickRemoveArrowButton,
                  Proto_ClickSortingArrowButton, TestAddGold, TestAddCrystal, TestAddRuby, TestVideo, TestBanner);
}

void MainManager::Proto_InputArrowID()
{
    proto_createArrowID = WholeNumberIn(proto_createArrowInputfields[kArrowID]);
}

void MainManager::Proto_InputArrowLevel()
{
    proto_createArrowLevel = WholeNumberIn(proto_createArrowInputfields[kLevel]);
}

void MainManager::Proto_InputArrowSuperLevel()
{
    proto_createArrowSuperLevel = WholeNumberIn(proto_createArrowInputfields[kSuperLevel]);
}

void MainManager::Proto_ClickAddNewArrowButton()
{
    // Numbers out of range are dropped without a notice, and the stored values stay as they were
    // typed.
    if (!IsPossibleArrow(proto_createArrowID, proto_createArrowLevel, proto_createArrowSuperLevel))
        return;
    ArrowInfoManager::instance->AddNewArrow(proto_createArrowID, proto_createArrowLevel, 0, 0,
                                            proto_createArrowSuperLevel);
    ShowFirstArrowOnMainArcher();
}

void MainManager::Proto_ClickAdd10RandomNewArrowButton()
{
    for (int i = 0; i < kRandomArrows; ++i)
        ArrowInfoManager::instance->AddNewArrow(Random::Range(0, kArrowKindCount), 0, 0, 0, 0);
    ShowFirstArrowOnMainArcher();
}

void MainManager::ShowFirstArrowOnMainArcher()
{
    // Changes only the picture, from the first owned arrow. Who has what equipped is left alone.
    gameManager->playerArrowInfo[kMainArcher].arrowSprite->sprite = ArrowInfoManager::instance->InfoOfOwned(0).sprite;
}

void MainManager::Proto_EquipArrowToCenter_Button()
{
    // Equipment is recorded in both directions, from archer to arrow and from arrow to archer, and
    // the two must agree. Say the main archer holds arrow 3 and another archer holds arrow 0: the
    // other archer's entry is emptied, arrow 3 lets go of the main archer, and arrow 0 and the
    // main archer then name each other.
    DataManager& data = DataManager::Instance();
    // No archer may be left holding an arrow that has moved, nor an arrow naming an archer who has let go of it.
    std::ranges::replace(data.currentArrowEquippedPosition, 0, kNone);
    // Read after the replacement above: if the main archer already held arrow 0, the entry is
    // empty by now and there is nothing to release.
    if (const int held = data.currentArrowEquippedPosition[kMainArcher]; held != kNone)
        data.currentArrowInfo[held].currentEquippedPositionIndex = kNone;

    data.currentArrowEquippedPosition[kMainArcher] = 0;
    data.currentArrowInfo[0].currentEquippedPositionIndex = kMainArcher;
    data.currentArrowInfo[0].locked = true;
}

void MainManager::Proto_ClickRemoveArrowButton()
{
    // The main archer is never left without an arrow.
    if (DataManager::Instance().currentArrowEquippedPosition[kMainArcher] == 0)
        return;
    ArrowInfoManager::RemoveArrow(0);
    ArrowInfoManager::SortingCurrentArrowInfoData();
}

void MainManager::Proto_ClickSortingArrowButton()
{
    ArrowInfoManager::SortingCurrentArrowInfoData();
}

void MainManager::TestAddGold()
{
    // By way of `GetItem`, test money gets the same saturating addition and redraw as a real
    // reward.
    GetItem(Item::Gold, kTestGold);
}

void MainManager::TestAddCrystal()
{
    GetItem(Item::Crystal, kTestGems);
}

void MainManager::TestAddRuby()
{
    GetItem(Item::Ruby, kTestGems);
}

void MainManager::TestVideo()
{
    AdsManager::Instance().ShowRewardAds(AdsManager::NoReward);
}

void MainManager::TestBanner()
{
    AdsManager::Instance().ShowFullBanner();
}

void MainManager::CountCloudOpening()
{
    ++test_clickCloudSaveCount;
    // With a limit of 3, the fourth opening is the first that is due; with 0, the very first one
    // is.
    const bool due = test_maxResetSlimeAndFuserCount >= 0 && test_clickCloudSaveCount > test_maxResetSlimeAndFuserCount;
    // The exchange sets the flag while reading it, and runs only when the wipe is due. Openings
    // below the limit therefore leave the flag alone, and those after the wipe return here.
    if (!due || std::exchange(test_resetSlimeAndFuserActivate, true))
        return;
    OpenCommonAlertPopup("", "Slime Destroy Activated");
    DataManager::Instance().slimeArrowExpItem.fill(0);
}

} // namespace qw
