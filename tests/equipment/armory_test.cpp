/*
 * Drives the armory, the runestone storage and the forge through scripted taps, then checks what
 * the cards show and what the player's record holds. Tests that need the storage open it through
 * one fixture helper, which first creates the records and then walks to the socket. Where a card
 * is hidden and cannot be tapped, the manager is called directly. The tests that quit in mid-work
 * restart the game by script and compare the reloaded record with what was paid.
 */
#include "core/data_manager.h"
#include "core/record_repair.h"
#include "equipment/cards/arrow_slot.h"
#include "equipment/cards/rune_slot.h"
#include "equipment/team_equip/rune_column.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "lobby/main_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "tables/arrow_info_manager.h"
#include "tables/runestone_info_manager.h"
#include "tables/translation.h"

namespace qw {
namespace {

using testing::ElementsAre;

class ArmoryTest : public GameTest {
protected:
    /// Arrow 1 has the first socket and is selected, and the storage is open on runestones of these tiers.
    void OpenStorageWith(std::initializer_list<int> tiers)
    {
        // Record 0 is the arrow the player already has, so this one becomes Arrow1. The records
        // have to exist before the taps below show their cards.
        ArrowInfoManager::instance->AddNewArrow(kArrowLineCount, 0, 0, 0, 0);
        for (const int tier : tiers)
            RunestoneInfoManager::instance->AddNewRunestone(PerkType::Basic, 0, tier);
        // Plenty of every currency, so that no price stands in the way of the forge.
        data.currentGold = data.currentRuby = 1e6f;
        data.currentHaveScrollCount = 100;
        Play("tap ArmoryButton\n wait 0.4\n tap ArrowInventory/Arrow1\n tap Socket0/Empty\n wait 0.4");
    }

    /// Puts the first runestone in the forge, and the next three beside it.
    void LoadForge()
    {
        Play("tap Rune0\n tap StoredRunePopup/UpgradeRune");
        for (const int part : {1, 2, 3})
            Play(fmt::format("tap Rune{}\n tap SelectRune", part));
    }

    // Reads the order from the grid's children and skips inactive cards. Each number is a record
    // index, so 3, 2, 1, 0 means the last record is shown first.
    std::vector<int> ArrowsAsLaidOut() const
    {
        std::vector<int> arrows;
        for (const SceneObject* card : lobby.inventoryGridlayoutTransform->Children())
            if (card->IsActiveSelf())
                arrows.push_back(card->Require<ArrowSlot>().dataSlotIndex);
        return arrows;
    }

    // Bound when the fixture is built. After a scripted restart, take DataManager::Instance()
    // again instead of using this reference.
    DataManager& data = DataManager::Instance();
    MainManager& lobby = FindComponent<MainManager>();
    TeamEquipManager& armory = FindComponent<TeamEquipManager>();
};

TEST_F(ArmoryTest, OrdersMoveCardsAndNeverRecords)
{
    ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    // An arrow's id is its tier times kArrowLineCount plus its line, so the remainder used below
    // is the void line's arrow of tier 0.
    const auto voidArrow =
        std::ranges::find(arrows.arrowInfo, ElementalAttribute::Void, &ArrowInfo::arrowElementalAttribute);
    arrows.AddNewArrow(voidArrow->arrowID % kArrowLineCount, 1, 0, 0, 0);
    arrows.AddNewArrow(kArrowLineCount * 3, 0, 0, 0, 0);
    arrows.AddNewArrow(kArrowLineCount * 3, 0, 0, 0, 0);
    // Who carries an arrow is recorded twice, by position here and in the arrow on the next line,
    // and the two must agree.
    data.currentArrowEquippedPosition[4] = 1;
    data.currentArrowInfo[1].currentEquippedPositionIndex = 4;
    // A copy to compare at the end. Positions and runestones refer to arrows by index, so moving
    // records while ordering the cards would break those links.
    const auto records = data.currentArrowInfo;

    Play("tap ArmoryButton");
    EXPECT_THAT(ArrowsAsLaidOut(), ElementsAre(0, 1, 3, 2));
    Play("tap OrderButton");
    EXPECT_THAT(ArrowsAsLaidOut(), ElementsAre(3, 2, 1, 0));
    Play("tap OrderButton");
    EXPECT_THAT(ArrowsAsLaidOut(), ElementsAre(1, 3, 2, 0));
    // The slot list follows the layout, so its first card is now arrow 1's. The next order is 0,
    // 1, 3, 2 again, but with the blocked card sent to the end: 0, 3, 2, 1.
    lobby.currentInventoryArrowSlot[0]->SetBlocked(true);
    Play("tap OrderButton");
    EXPECT_THAT(ArrowsAsLaidOut(), ElementsAre(0, 3, 2, 1));
    EXPECT_EQ(data.currentArrowInfo, records);
}

TEST_F(ArmoryTest, EquipModeEndsWithItsSelectionAndItsPanel)
{
    ArrowInfoManager::instance->AddNewArrow(1, 0, 0, 0, 0);
    const std::function<void()> interruptions[] = {
        [this] { armory.ShowArrowInfo(*lobby.currentInventoryArrowSlot[0], 0); },
        [this] { lobby.ClickTeamEquipButton(); },
    };
    Play("tap ArmoryButton");
    // Each interruption has to leave equip mode fully, as the next round enters it again by the
    // same taps.
    for (const auto& interrupt : interruptions) {
        Play("tap ArrowInventory/Arrow1\n tap TeamEquipPanel/EquipButton");
        interrupt();
        EXPECT_FALSE(armory.equipStateON);
        EXPECT_FALSE(armory.arrowEquipUI->IsActive());
        // An indicator clicked too late must not equip arrow 1, so the main archer still carries
        // arrow 0.
        armory.ClickEquipIndicator(1);
        EXPECT_EQ(data.currentArrowEquippedPosition[kMainArcher], 0);
    }
}

TEST_F(ArmoryTest, TheMainRunestoneIsNeverItsOwnPart)
{
    OpenStorageWith({1, 1});
    // The empty socket builds the cards anew under the open popup.
    Play("tap Rune0\n tap Socket0/Empty\n tap StoredRunePopup/UpgradeRune\n expect shown:Rune0 == false");
    // The main's card is hidden and cannot be tapped, so these calls try to select and insert it
    // directly. No part slot may take it.
    armory.ClickRunestoneSlotInStorage(0, *lobby.currentBasicRuneSlot[0]);
    armory.ClickInsertSelectedPartRune();
    EXPECT_THAT(armory.insertedRuneSlotIndex, testing::Each(kNone));
}

TEST_F(ArmoryTest, ARolledStatIsMarkedByASmallDotApartFromItsName)
{
    OpenStorageWith({1});
    Play("tap Rune0");
    const CurrentRuneInfo& rune = data.currentRuneInfo[0];
    // kNone is no index into the option table read on the next line.
    ASSERT_NE(rune.statOptionID[0], kNone);
    const std::string name = Tr(RunestoneInfoManager::instance->optionValue[rune.statOptionID[0]].key);
    const std::string shown = ReadValue("text:StoredRunePopup/Option0/Name");
    // The size tag must close before the name, so that it shrinks the dot alone.
    EXPECT_THAT(shown, testing::StartsWith("<size="));
    EXPECT_THAT(shown, testing::EndsWith("</size> " + name));
}

TEST_F(ArmoryTest, AnUpgradeShowsWhatItLoweredAsALoss)
{
    RuneColumn& column = *armory.upgradeRuneResultPopup_after;
    // If the two colours were equal, the checks below could not tell a gain from a loss.
    ASSERT_NE(column.gainColor, column.lossColor);
    // A new runestone is stored at the index equal to the count, so the count is read before
    // adding.
    const int slot = data.currentHaveRuneCount;
    RunestoneInfoManager::instance->AddNewRunestone(PerkType::Basic, 0, 1);
    CurrentRuneInfo before = data.currentRuneInfo[slot];
    before.basicDamage = 5;
    before.statOptionID = {RuneOption::CriticalDamage, kNone};
    before.statOptionAmount = {0.191f, 0};
    CurrentRuneInfo after = before;
    after.basicDamage = 6;
    after.statOptionID = {RuneOption::SkillDamage, RuneOption::CriticalDamage};
    after.statOptionAmount = {0.2f, 0.174f};

    const auto colours = [&](const CurrentRuneInfo& from, const CurrentRuneInfo& to) {
        column.ShowForUpgrade(to);
        column.ColourChangesFrom(from, to);
        return std::array{column.damageText->color, column.optionAmountText[0]->color,
                          column.optionAmountText[1]->color};
    };
    // A new stat is a gain; the same stat, lowered on another line, a loss.
    EXPECT_THAT(colours(before, after), ElementsAre(column.gainColor, column.gainColor, column.lossColor));
    // The other way round, basic damage falls from 6 to 5 and critical damage rises from 0.174 to
    // 0.191. The second line has no stat in the target and is expected in the gain colour.
    EXPECT_THAT(colours(after, before), ElementsAre(column.lossColor, column.gainColor, column.gainColor));
}

TEST_F(ArmoryTest, OnlyRunestonesOfTheSameTierBelowTheTopAreParts)
{
    OpenStorageWith({1, 1, 2, 5, 5});
    // Puts one runestone in the forge and collects the record indexes of the cards that are shown
    // and not blocked. The main's own card is hidden, so its index is not among them.
    const auto usableWith = [this](int mainRune) {
        Play(fmt::format("tap Rune{}\n tap StoredRunePopup/UpgradeRune", mainRune));
        std::vector<int> usable;
        for (const auto& card : lobby.EveryRuneSlot())
            if (card->IsActive() && !card->IsBlocked())
                usable.push_back(card->dataSlotIndex);
        return usable;
    };
    EXPECT_THAT(usableWith(0), ElementsAre(1));
    // A main of tier 1 cannot be transformed; the transformation tests below use tier 3.
    EXPECT_FALSE(armory.runeUpgradeRightButtonImage[TeamEquipManager::TransformTab]->Require<Button>().interactable);
    Play("tap RuneForge/Back");
    // Leaving the forge has sorted the top tier to the front.
    EXPECT_THAT(usableWith(0), ElementsAre());
    EXPECT_EQ(armory.upgradeRunePrice, 0);
    // Nothing to buy shows no price, as a grey button priced 0 would read as free.
    EXPECT_EQ(ReadValue("shown:RuneForge/UpgradeButton/Price"), "false");
}

TEST_F(ArmoryTest, APartIsOfTheMainsTypeAndTierNeitherLowerNorHigher)
{
    struct Stored {
        int type;
        int tier;
        bool part;
    };
    // The main, a unique runestone of a middle tier, comes first; the others lie below, at and above its tier, in its
    // type and in the two others.
    const Stored stored[] = {
        {PerkType::Unique, 2, false},   {PerkType::Unique, 0, false},   {PerkType::Unique, 1, false},
        {PerkType::Unique, 2, true},    {PerkType::Unique, 3, false},   {PerkType::Unique, 5, false},
        {PerkType::Basic, 1, false},    {PerkType::Basic, 2, false},    {PerkType::Basic, 3, false},
        {PerkType::Ultimate, 1, false}, {PerkType::Ultimate, 2, false}, {PerkType::Ultimate, 3, false},
        {PerkType::Unique, 2, true},
    };
    // Added in the table's order and before any other runestone, so that a card's dataSlotIndex is
    // also its row in the table. OpenStorageWith then gets an empty list and only opens the
    // storage.
    for (const Stored& rune : stored)
        RunestoneInfoManager::instance->AddNewRunestone(rune.type, 0, rune.tier);
    OpenStorageWith({});
    Play("tap Rune0\n tap StoredRunePopup/UpgradeRune");

    int cards = 0;
    for (const auto& card : lobby.EveryRuneSlot()) {
        if (!card->IsActive())
            continue;
        ++cards;
        const Stored& rune = stored[card->dataSlotIndex];
        EXPECT_EQ(!card->IsBlocked(), rune.part) << "type " << rune.type << ", tier " << rune.tier;
    }
    // Thirteen are stored and the main is hidden, so twelve cards must show. Without this count, a
    // card hidden instead of blocked would go unchecked by the loop.
    EXPECT_EQ(cards, std::ssize(stored) - 1) << "every card but the main's is shown";
}

TEST_F(ArmoryTest, OnlyTheLatestTransformationIsUndoneAndTheUpgradeTabForgetsIt)
{
    OpenStorageWith({3});
    Play("tap Rune0\n tap StoredRunePopup/UpgradeRune\n tap ForgeTab1\n tap TransformButton\n wait 2");
    // The undo further down must return to this state, after the first transformation, and not to
    // the runestone as it was created.
    const CurrentRuneInfo afterFirst = data.currentRuneInfo[0];
    Play("tap TransformButton\n wait 2");
    EXPECT_NE(data.currentRuneInfo[0], afterFirst);
    Play("tap UndoButton\n wait 2");
    EXPECT_EQ(data.currentRuneInfo[0], afterFirst);

    // A third transformation gives the undo something to go back to; leaving for the upgrade tab
    // and returning must drop it.
    Play("tap TransformButton\n wait 2\n tap ForgeTab0\n tap ForgeTab1");
    EXPECT_FALSE(armory.transformUndoPossible);
}

TEST_F(ArmoryTest, QuittingAtTheForgeLosesNoRunestone)
{
    // The main and its three parts, all of tier 1, become one runestone of tier 2. Of the six,
    // tiers 2, 4 and 5 remain.
    OpenStorageWith({1, 1, 1, 1, 4, 5});
    LoadForge();
    Play("tap RuneForge/UpgradeButton\n wait 2\n restart\n lobby");
    // The new runestone goes to the index equal to the count. A reloaded count that was too low
    // would make it overwrite one of the others.
    RunestoneInfoManager::instance->AddNewRunestone(PerkType::Basic, 0, 0);

    std::vector<int> tiers;
    for (const CurrentRuneInfo& rune : DataManager::Instance().currentRuneInfo)
        if (rune.haveRune)
            tiers.push_back(rune.currentTier);
    EXPECT_THAT(tiers, testing::UnorderedElementsAre(0, 2, 4, 5));
}

TEST_F(ArmoryTest, AQuitWhileTheForgeWorksKeepsWhatWasPaidForAlongWithThePayment)
{
    // Any of them just after it starts, the forge's work is paid for and done, or neither.
    const auto quitAfter = [this](const std::string& press) -> PlayerRecord {
        // The other tests give the forge 2 seconds, so a restart after 0.2 falls in the middle of
        // its work.
        Play(press + "\n wait 0.2\n restart\n lobby");
        // Returned by value, so each result stays as it was right after its own restart.
        return DataManager::Instance();
    };
    OpenStorageWith({1, 1, 1, 1, 3});
    LoadForge();
    const float gold = data.currentGold;
    const PlayerRecord upgraded = quitAfter("tap RuneForge/UpgradeButton");
    EXPECT_LT(upgraded.currentGold, gold);
    EXPECT_EQ(upgraded.currentHaveRuneCount, 2);
    EXPECT_EQ(upgraded.currentRuneInfo[0].currentTier, 2);
    EXPECT_EQ(upgraded.currentRuneInfo[1].currentTier, 3);

    // The restart ends in the lobby, so the way to the storage is walked again, this time without
    // adding records.
    Play("tap ArmoryButton\n wait 0.4\n tap ArrowInventory/Arrow1\n tap Socket0/Empty\n wait 0.4");
    Play("tap Rune1\n tap StoredRunePopup/UpgradeRune\n tap ForgeTab1");
    const CurrentRuneInfo before = DataManager::Instance().currentRuneInfo[1];
    const PlayerRecord transformed = quitAfter("tap TransformButton");
    EXPECT_LT(transformed.currentHaveScrollCount, upgraded.currentHaveScrollCount);
    EXPECT_NE(transformed.currentRuneInfo[1], before);

    Play("tap ArmoryButton\n wait 0.4\n tap ArrowInventory/Arrow1\n tap Socket0/Empty\n wait 0.4");
    Play("tap Rune1\n tap StoredRunePopup/UpgradeRune\n tap ForgeTab1\n tap TransformButton\n wait 2");
    // This transformation ran to its end. The undo that is cut short below must still bring back
    // exactly this runestone, with its rubies paid.
    const CurrentRuneInfo first = DataManager::Instance().currentRuneInfo[1];
    Play("tap TransformButton\n wait 2");
    const float rubies = DataManager::Instance().currentRuby;
    const PlayerRecord undone = quitAfter("tap UndoButton");
    EXPECT_LT(undone.currentRuby, rubies);
    EXPECT_EQ(undone.currentRuneInfo[1], first);
}

TEST_F(ArmoryTest, TheDebugToolsRefuseRunestonesThatCannotExist)
{
    const int owned = data.currentHaveRuneCount;
    // Each pair has one wrong value, just past either end of its range, next to a valid 0. A check
    // missing for one bound thus fails on its own case.
    for (const auto& [type, tier] : {std::pair{kPerkTypeCount, 0}, {-1, 0}, {0, kTierCount}, {0, -1}}) {
        armory.proto_createRuneType = type;
        armory.proto_createRuneTier = tier;
        armory.ProtoAddRunestone();
    }
    EXPECT_EQ(data.currentHaveRuneCount, owned);
    EXPECT_TRUE(IsSound(data));
}

} // namespace
} // namespace qw
