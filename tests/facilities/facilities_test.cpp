/*
 * Plays the lab, the closet and the throne in a running game and compares the saved data, the
 * shown texts and the buttons with worked-out values. A test first writes balances, levels or
 * experience straight into DataManager, or edits a table held by a manager. It then acts through a
 * tap script given to Play or by calling a manager itself. Such writes bypass the panels, so a
 * panel is refreshed, opened or acted on before its texts are read. Two tests switch the shared
 * text language and put it back at the end.
 */
#include "battle/game_manager.h"
#include "core/lab_slots.h"
#include "facilities/closet_manager.h"
#include "facilities/lab_manager.h"
#include "facilities/throne_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/content_error.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "playtest/values.h"
#include "support/game_test.h"
#include "support/price_colour.h"
#include "tables/arrow_info_manager.h"
#include "tables/csv_reader.h"
#include "tables/perk_info_manager.h"
#include "tables/translation.h"
#include "tables/ui_reference.h"

#include <fmt/format.h>

#include <map>

namespace qw {
namespace {

class Facilities : public GameTest {
protected:
    DataManager& data = DataManager::Instance();
    LabManager& lab = FindComponent<LabManager>();
    ClosetManager& closet = FindComponent<ClosetManager>();
    ThroneManager& throne = FindComponent<ThroneManager>();

    // The slot's own enum picks the category through LabCategoryOf, so one helper serves several
    // lab enums. The result refers to the lab's live table: assigning to it changes what the lab
    // works with.
    LabUpgradeInfo& Info(auto slot)
    {
        return lab.labContentRef[LabCategoryOf(slot)].labUpgradeSlotRef[slot].upgradeInfo;
    }

    // Gathers pointers into the live tables, not copies, so the result is good only while those
    // tables stay in place. Arrow titles are left out because they follow another rule for
    // capitals; the test for distinct names adds them itself.
    std::vector<const TextKey*> PerkSkillAndLabNames() const
    {
        std::vector<const TextKey*> names;
        for (const PerkInfoManager::PerkInfoSet& set : PerkInfoManager::instance->perkInfoSet)
            for (const PerkInfo& perk : set.perkInfo)
                names.push_back(&perk.title);
        for (const SkillInfo& skill : ArrowInfoManager::instance->skillInfo)
            names.push_back(&skill.title);
        for (const LabManager::LabContentRef& category : lab.labContentRef)
            for (const LabManager::LabUpgradeSlotRef& slot : category.labUpgradeSlotRef)
                names.push_back(&slot.upgradeInfo.titleID);
        return names;
    }
};

// The level is read back at the same category and slot as the tapped row, so a button wired to a
// neighbour shows up as a wrong count.
TEST_F(Facilities, EveryLabRowBuysItsOwnUpgradeOnceItsLocksAreLifted)
{
    data.currentGold = data.currentCrystal = data.currentRuby = 1e6f;
    Play("tap LabButton\nwait 0.5");
    EXPECT_ANY_THROW(Play("tap Tower5/Buy"));
    EXPECT_ANY_THROW(Play("tap Tower8/Buy"));

    // These flags are saved data. Writing them does not touch the lab's panel, so
    // ResetNextTierLock is called before the taps that need the rows open.
    for (Flags* tiers : {&data.towerNextTierUnlock, &data.facilityNextTierUnlock, &data.chemistryNextTierUnlock})
        std::ranges::fill(*tiers, true);
    lab.ResetNextTierLock();
    for (int category = 0; category < LabCategory::Count; ++category) {
        const LabManager::LabContentRef& content = lab.labContentRef[category];
        // Object names are put together from desc: with desc Tower, the tab is TowerTab and the
        // button of slot 3 is Tower3/Buy.
        Play(fmt::format("tap {}Tab", content.desc));
        for (size_t slot = 0; slot < content.labUpgradeSlotRef.size(); ++slot) {
            Play(fmt::format("tap {}{}/Buy", content.desc, slot));
            EXPECT_EQ(data.labUpgradeDataInfo[category].level[slot], 1) << content.desc << slot;
            EXPECT_EQ(content.labUpgradeSlotRef[slot].upgradeDescText->text.find_first_of("&^"), std::string::npos);
        }
    }
}

TEST_F(Facilities, ButtonLabelsAreLetteredAlikeWithOrWithoutAPrice)
{
    // Light, outlined and as large as on any other push button, unless a long word has to shrink to fit.
    const auto lettering = [](std::string_view path) {
        const Text& label = ObjectAt(path).Require<Text>();
        return std::tuple{label.fontSize, label.outline, label.color};
    };
    data.currentGold = data.currentRuby = 1e6f;
    // Tower4 and Special4 are bought while Special10 and Tower0 are left alone, which brings rows
    // with and without a purchase into the comparison.
    Play(R"(call MainManager.OpenGetNewArrowPopup 17
            wait 1
            tap NewArrowPopup/Confirm
            tap LabButton
            wait 0.5
            tap Tower4/Buy
            tap SpecialTab
            tap Special4/Buy
            tap LabWindow/Close
            tap ClosetButton
            wait 0.5)");
    const auto shared = lettering("RewardListPopup/Confirm/Label");
    for (const char* label :
         {"NewArrowPopup/Confirm/Label", "Tower4/Buy/Label", "Special4/Buy/Label", "Special10/Buy/Label",
          "Tower0/Buy/Label", "HatCard0/Upgrade/Label", "HatCard0/Equip/Label", "HatCard1/Buy/Label"})
        EXPECT_EQ(lettering(label), shared) << label;
}

// Barricades and Shield receive no level here: their sentences have to follow from the rows that
// raise them. Level 2 of BarricadeCount and level 23 of BarricadeHP must come to 4 barricades with
// 168 health.
TEST_F(Facilities, ARowThatSumsUpOtherRowsShowsWhatTheyHaveRaised)
{
    // The explicit int& lets the result be assigned to. With a deduced return type the lambda
    // would yield a copy, and the assignments below would not compile.
    const auto level = [&](auto slot) -> int& { return data.labUpgradeDataInfo[LabCategoryOf(slot)].level[slot]; };
    level(TowerLab::BarricadeCount) = 2;
    level(TowerLab::BarricadeHP) = 23;
    level(TowerLab::ShieldHP) = 3;
    level(TowerLab::ShieldRebuildTime) = 5;
    level(FacilityLab::AutoBarricades) = 4;
    level(FacilityLab::AutoBarricadeCount) = 2;
    lab.InitLabPanel();

    const auto description = [&](auto slot) {
        return lab.labContentRef[LabCategoryOf(slot)].labUpgradeSlotRef[slot].upgradeDescText->text;
    };
    EXPECT_EQ(description(TowerLab::Barricades),
              "Start battles behind <color=#1f7a2a>4</color> barricades with <color=#1f7a2a>168</color> health.");
    EXPECT_EQ(description(TowerLab::Shield), "A shield with <color=#1f7a2a>160</color> health guards the wall, and "
                                             "returns <color=#1f7a2a>25</color> seconds after it breaks.");
    // How many they build at a time is the apprentices' row.
    EXPECT_EQ(description(FacilityLab::AutoBarricades),
              "Once hired, they build barricades every <color=#1f7a2a>27</color> seconds.");
}

// Two different keys must not give the same text in one language. The same key met twice is no
// clash, since keys are compared as well as texts.
TEST_F(Facilities, NoArrowPerkSkillOrLabUpgradeIsCalledByAnothersName)
{
    std::vector<const TextKey*> names = PerkSkillAndLabNames();
    for (const ArrowInfo& arrow : ArrowInfoManager::instance->arrowInfo)
        names.push_back(&arrow.title);

    // The language is a static shared by whatever translates text. Left unrestored, it would stay
    // at Chinese for later tests in the same process.
    const CSVReader::Language shown = CSVReader::language;
    for (size_t language = 0; language <= Index(CSVReader::Language::Chinese); ++language) {
        CSVReader::language = static_cast<CSVReader::Language>(language);
        std::map<std::string, std::string> keyOf;
        for (const TextKey* name : names) {
            // emplace leaves an existing entry untouched and returns it, so for a repeated text,
            // known holds the key that used it first.
            const auto [known, isNew] = keyOf.emplace(Tr(*name), name->name);
            EXPECT_TRUE(isNew || known->second == name->name) << known->first << " names both " << known->second
                                                              << " and " << name->name << " in language " << language;
        }
    }
    CSVReader::language = shown;
}

// Vietnamese writes the name of a perk, a skill or a lab upgrade as a sentence: only its first word opens with a
// capital. Arrows alone take one on every word.
TEST_F(Facilities, VietnameseNamesPerksSkillsAndLabUpgradesInSentenceCase)
{
    // Vietnamese capitals: A to Z, and the marked capitals (Đ, Ơ, Ư, Ấ ...), each listed just before its small letter.
    const auto opensWithACapital = [](std::string_view word) {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(word[i]); };
        char32_t letter = byte(0);
        // Joins the first two or three UTF-8 bytes into one code point. Đ arrives as C4 90: 0xC4 &
        // 0x1F is 4, shifted by 6 gives 0x100, and the low six bits of 0x90 add 0x10, which makes
        // 0x110. The size checks keep a short word from being read past its end.
        if (letter >= 0xE0 && word.size() >= 3)
            letter = (letter & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        else if (letter >= 0xC0 && word.size() >= 2)
            letter = (letter & 0x1F) << 6 | (byte(1) & 0x3F);
        // From 0x100 and from 0x1EA0 on, an even code counts as a capital, so 0x110 passes and its
        // small letter 0x111 does not. Ơ and Ư are named singly because they lie outside both
        // ranges. 0xD7 is the multiplication sign, which sits among the Latin-1 capitals.
        return (letter >= 'A' && letter <= 'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7) ||
               (letter >= 0x100 && letter <= 0x17F && letter % 2 == 0) || letter == 0x1A0 || letter == 0x1AF ||
               (letter >= 0x1EA0 && letter <= 0x1EF9 && letter % 2 == 0);
    };
    const CSVReader::Language shown = CSVReader::language;
    CSVReader::language = CSVReader::Language::Vietnamese;
    for (const TextKey* name : PerkSkillAndLabNames()) {
        const std::string text = Tr(*name);
        // The search starts at the first blank, so the opening word is not tested and a name of
        // one word passes.
        for (size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1))
            EXPECT_FALSE(opensWithACapital(std::string_view(text).substr(blank + 1))) << name->name << ": " << text;
    }
    CSVReader::language = shown;
}

// Both prices are 12.5 and both balances 12. Gold is compared exactly, so CastleHP is refused,
// while Shield is charged 12 whole crystals and leaves 0.
TEST_F(Facilities, OnlyGoldIsPaidInFractions)
{
    Info(TowerLab::CastleHP).initPrice = Info(TowerLab::Shield).initPrice = 12.5f;
    data.currentGold = data.currentCrystal = 12;
    lab.ClickTowerUpgradeButton(TowerLab::CastleHP);
    lab.ClickTowerUpgradeButton(TowerLab::Shield);
    EXPECT_FALSE(OwnsUpgrade(TowerLab::CastleHP));
    EXPECT_TRUE(OwnsUpgrade(TowerLab::Shield));
    EXPECT_EQ(data.currentCrystal, 0);
}

// As in the market, and again after every payment, since one purchase can put the other prices out of reach.
TEST_F(Facilities, EveryLabPriceShowsWhetherItCanBePaid)
{
    // The balances sit close to the prices: 199.5 gold must not pass for 200, 80 crystals just
    // cover Tower13, and 55 rubies cover 30 but not 60.
    data.currentGold = 199.5f;
    data.currentCrystal = 80;
    data.currentRuby = 55;
    Play("tap LabButton\nwait 0.5");
    EXPECT_TRUE(ShownPayable("Special4/Price")) << "auto-aim, 30 rubies";
    EXPECT_FALSE(ShownPayable("TowerTier0/Unlock/Price")) << "60 rubies";
    // The three flags of a row are the expected states at 55, 25 and 0 rubies. Special0 at 20
    // rubies is payable at the first two and not at the last.
    const struct {
        const char* price;
        bool before, afterAutoAim, afterTier;
    } prices[] = {
        {"Tower0/Price", false, false, false},            // 200 gold
        {"Tower13/Price", true, true, true},              // 80 crystal
        {"Special10/Price", false, false, false},         // 60 rubies
        {"Special0/Price", true, true, false},            // 20 rubies
        {"TowerTier1/Unlock/Price", false, false, false}, // 150 rubies
        {"FacilityTier0/Unlock/Price", false, false, false},
    };
    for (const auto& row : prices)
        EXPECT_EQ(ShownPayable(row.price), row.before) << row.price;
    const auto readable = [](std::string_view price) {
        EXPECT_GE(std::stof(ReadValue(fmt::format("contrast:{}", price))), 4.5f) << price << " reads on its plate";
    };
    readable("Tower0/Price");

    Play("tap SpecialTab\ntap Special4/Buy");
    // 55 less the 30 of auto-aim. ASSERT stops the test on another balance, because the next
    // column is worked out for this one.
    ASSERT_EQ(data.currentRuby, 25);
    for (const auto& row : prices)
        EXPECT_EQ(ShownPayable(row.price), row.afterAutoAim) << row.price << " after auto-aim";
    readable("Special0/Price");
    readable("Special10/Price");

    data.currentRuby = 60;
    Play("tap TowerTab\ntap TowerTier0/Unlock");
    ASSERT_EQ(data.currentRuby, 0);
    for (const auto& row : prices)
        EXPECT_EQ(ShownPayable(row.price), row.afterTier) << row.price << " after a tier";
}

// Starts one level below the top, then at the top. The first round must be paid for and reach the
// top; in the second the level and the balance must stay put.
TEST_F(Facilities, ALabRowAndACostumeRiseToTheirTopLevelAndStopThere)
{
    data.currentGold = data.currentCrystal = 1e7f;
    const int labTop = Info(TowerLab::CastleHP).maxLevel;
    int& labLevel = data.labUpgradeDataInfo[LabCategory::Tower].level[TowerLab::CastleHP];
    const int hatTop = closet.hatInfo[0].maxLevel;
    int& hatLevel = data.hatDataInfo[0].level;
    Play("tap LabButton\nwait 0.5");
    for (const int level : {labTop - 1, labTop}) {
        SCOPED_TRACE(level);
        labLevel = level;
        lab.InitLabPanel();
        const float gold = data.currentGold;
        Play("tap Tower0/Buy");
        EXPECT_EQ(labLevel, labTop);
        EXPECT_EQ(data.currentGold < gold, level < labTop);
        EXPECT_FALSE(
            lab.labContentRef[LabCategory::Tower].labUpgradeSlotRef[TowerLab::CastleHP].upgradeButton->interactable);
        EXPECT_EQ(ReadValue("text:Tower0/Label"), "MAX");
        EXPECT_EQ(ReadValue("shown:Tower0/Plate"), "false");
    }
    for (const int level : {hatTop - 1, hatTop}) {
        SCOPED_TRACE(level);
        hatLevel = level;
        const float crystal = data.currentCrystal;
        closet.UpgradeHat(0);
        EXPECT_EQ(hatLevel, hatTop);
        EXPECT_EQ(data.currentCrystal < crystal, level < hatTop);
    }
}

// Puts one unsuitable step at a time into the tables and expects Validate to refuse it. MaxMana is
// listed twice, since both 0.5 and 2 must be refused.
TEST_F(Facilities, LabTablesThatWouldBreakABattleAreRefused)
{
    const std::pair<LabUpgradeInfo*, float> badSteps[] = {
        {&Info(TowerLab::CastleDefence), 3.6f}, {&Info(SpecialLab::CastleDodge), 7},
        {&Info(SpecialLab::MapEnemyHP), 1},     {&Info(SpecialLab::MapEnemyDamage), -7},
        {&Info(ChemicalLab::MaxMana), 0.5f},    {&Info(ChemicalLab::MaxMana), 2},
        {&Info(ChemicalLab::ColonyPeriod), -25}};
    for (const auto& [info, step] : badSteps) {
        // exchange writes the bad step and hands back the one it replaces. Restoring that before
        // the next entry ties a refusal to a single bad value.
        const float sound = std::exchange(info->increaseAbility, step);
        EXPECT_THROW(lab.Validate(), ContentError) << info->titleID.name;
        info->increaseAbility = sound;
    }
    EXPECT_NO_THROW(lab.Validate());
}

TEST_F(Facilities, SavedLevelsBeyondTheTablesAreCutBack)
{
    // The levels of 500 are set before the restart, so they pass through the record and must come
    // back as 25 and 10.
    Play(
        "set DataManager.labUpgradeDataInfo[0].level[1] 500\nset DataManager.bowDataInfo[0].level 500\nrestart\nlobby\n"
        "expect DataManager.labUpgradeDataInfo[0].level[1] == 25\nexpect DataManager.bowDataInfo[0].level == 10");
}

// Takes the name of a bonus from the text key on the card and reads the closet field listed under
// that name. The key closet_owned_damage, less its prefix, leads to addDamage.
TEST_F(Facilities, EachCostumeGivesTheBonusThatItsCardNames)
{
    const std::map<std::string, float*> bonuses{{"damage", &closet.addDamage},
                                                {"attack_rate", &closet.addAttackRate},
                                                {"critical_damage", &closet.addCriticalDamage},
                                                {"creature_damage", &closet.addCreatureDamage},
                                                {"magic_damage", &closet.addMagicDamage},
                                                {"machine_damage", &closet.addMachineDamage},
                                                {"castle_health", &closet.addCastleHP},
                                                {"arrow_exp", &closet.addArrowExp},
                                                {"critical_rate", &closet.addCriticalRate},
                                                {"skill_damage", &closet.addSkillDamage},
                                                {"skill_cooldown", &closet.addSkillCooltimeReduce}};
    // The totals are worked out anew before the field is read. The lookup throws for a name that
    // is not in the map, so a new kind of bonus needs an entry above.
    const auto named = [&](const TextKey& key, std::string_view prefix) {
        closet.ApplyCostumeAbility();
        return *bonuses.at(key.name.substr(prefix.size()));
    };

    // The first hat and bow, which stay owned, are worth nothing yet.
    for (const bool isHat : {true, false}) {
        auto& wardrobe = isHat ? data.hatDataInfo : data.bowDataInfo;
        for (int i = 1; i < std::ssize(wardrobe); ++i) {
            const ClosetInfo& info = (isHat ? closet.hatInfo : closet.bowInfo)[i];
            SCOPED_TRACE(info.titleKey.name);
            // The tables hold percentages and the closet fractions: at level 3, a start of 5 with
            // a step of 2 would give (5 + 3 * 2) / 100 = 0.11.
            wardrobe[i] = {.collected = true, .level = 3};
            EXPECT_FLOAT_EQ(named(info.collectStatDescKey, "closet_owned_"),
                            (info.initCollectAbility + 3 * info.increaseCollectAbility) / 100);

            int& worn = isHat ? data.equippedHatIndex : data.equippedBowIndex;
            // Otherwise the owned bonus would still count and mix with the worn one when both
            // raise the same field. It also keeps this item out of the rounds that follow.
            wardrobe[i].collected = false;
            worn = i;
            EXPECT_FLOAT_EQ(named(info.equipStatDescKey, "closet_worn_"),
                            (info.initEquipAbility + 3 * info.increaseEquipAbility) / 100);
            worn = 0;
        }
    }
}

TEST_F(Facilities, TheArmoryShowsEveryArcherInTheWornHatAndBowAsTheWallDoes)
{
    const auto& archers = FindComponent<GameManager>().playerArrowInfo;
    const auto expectDressedAlike = [&] {
        for (size_t i = 0; i < archers.size(); ++i) {
            const std::string post = fmt::format("ArcherTower/Post{}/", i);
            EXPECT_EQ(ObjectAt(post + "Hat").Require<SpriteRenderer>().sprite.Name(),
                      archers[i].hatSprite->sprite.Name());
            EXPECT_EQ(ObjectAt(post + "Bow").Require<SpriteRenderer>().sprite.Name(),
                      archers[i].bowSprite->sprite.Name());
        }
    };
    // Checked against the closet's table too, since the armory and the wall would also agree if
    // both showed the same wrong hat.
    EXPECT_EQ(archers[1].hatSprite->sprite, closet.hatInfo[data.equippedHatIndex].mainSprite);
    expectDressedAlike();

    data.hatDataInfo[3].collected = data.bowDataInfo[1].collected = true;
    closet.EquipHat(3);
    closet.EquipBow(1);
    EXPECT_EQ(archers[1].hatSprite->sprite, closet.hatInfo[3].mainSprite);
    expectDressedAlike();
}

// With 9999 crystals at hand, an unchanged balance and a closed alert show that the request is
// dropped quietly.
TEST_F(Facilities, ACostumeAtItsTopLevelCostsNothingAndRaisesNoAlert)
{
    data.hatDataInfo[0].level = closet.hatInfo[0].maxLevel;
    data.currentCrystal = 9999;
    closet.UpgradeHat(0);
    EXPECT_EQ(data.currentCrystal, 9999);
    EXPECT_FALSE(FindComponent<MainManager>().alertPopupOpen);
}

TEST_F(Facilities, ThroneRanksBeginExactlyAtTheirSteps)
{
    // Covers the middle of a step, the start of one and the top: 1000 of 2000 is 50%, 5000 is the
    // first point of D and counts as 0 of the next 5000, and at ★ the amount is blank.
    const struct {
        float exp;
        std::string grade, percent, left;
        float bonus;
    } cases[] = {{1000, "F", "50%", "1000/2000", 0}, {5000, "D", "0%", "0/5000", 0.2f}, {1e7f, "★", "100%", "", 3}};
    for (const auto& [exp, grade, percent, left, bonus] : cases) {
        data.accumulatedThroneExp = exp;
        throne.InitThronePanel();
        EXPECT_EQ(throne.throneLevelText->text, grade);
        EXPECT_EQ(throne.expPercentText->text, percent);
        EXPECT_EQ(throne.expAmountText->text, left);
        EXPECT_EQ(throne.ReturnBonusAmountByThroneLevel(exp), bonus);
    }
}

TEST_F(Facilities, TheThroneClimbsToItsTopLevelAndNoFurther)
{
    // All sixteen steps take 582500 experience, the first ten 147500.
    const struct {
        // The top level caps the grade: 582500 experience reaches ★ with a top level of 17 but
        // stays at grade 5 with a top level of 10.
        int topLevel;
        float exp;
        std::string grade;
        float bonus, dailyGold;
        std::string energy;
    } cases[] = {
        {17, 582499, "10", 2.6f, 38500, "30/75"}, {17, 582500, "★", 3, 42600, "30/80"},
        {17, 582501, "★", 3, 42600, "30/80"},     {17, 1e9f, "★", 3, 42600, "30/80"},
        {10, 147499, "4", 1.4f, 18100, "30/57"},  {10, 147500, "5", 1.6f, 21000, "30/60"},
        {10, 147501, "5", 1.6f, 21000, "30/60"},  {10, 582500, "5", 1.6f, 21000, "30/60"},
    };
    GameManager& game = FindComponent<GameManager>();
    // Read before the loop, so bonuses that piled up from round to round would fail. A bonus of
    // 1.6 must give 2.6 times this health.
    const float plainCastle = game.finalMaxCastleHP;
    Play("tap ThroneButton\nwait 0.5");
    for (const auto& [topLevel, exp, grade, bonus, dailyGold, energy] : cases) {
        SCOPED_TRACE(fmt::format("{} of top level {}", exp, topLevel));
        throne.throneMaxLevel = topLevel;
        data.accumulatedThroneExp = exp;
        // Starting from 0 makes the balance after the claim equal to the daily gold, and clearing
        // getThroneReward allows a claim in each round.
        data.currentGold = 0;
        data.getThroneReward = false;
        throne.ResetTextRelatedWithThroneLevelup();
        Play("tap ThroneTab\ntap ThroneRewardButton\nwait 1.1");
        EXPECT_EQ(throne.throneLevelText->text, grade);
        EXPECT_FLOAT_EQ(game.finalMaxCastleHP, plainCastle * (1 + bonus));
        EXPECT_EQ(data.currentGold, dailyGold);
        // Below the cap the counter also shows the time to the next point.
        const std::string counter = ReadValue("text:LobbyHeader/EnergyCounter/Value");
        // Cuts the text at its first blank. Without a blank, find returns npos and substr takes
        // the whole text.
        EXPECT_EQ(counter.substr(0, counter.find(' ')), energy);
        Play("tap RewardListPopup/Confirm");
    }
}

TEST_F(Facilities, AQuestCanBeClaimedFromTheCountItNeeds)
{
    // With the throne's own reward taken, the lobby's mark speaks of the quests alone.
    data.getThroneReward = true;
    // row and counter refer to the live slot and the saved count, so assigning counter in the loop
    // changes the saved data although the bound entry is const.
    const struct {
        const char* tab;
        const ThroneManager::QuestSlotRef& row;
        int need;
        int& counter;
    } quests[] = {
        {"DailyTab", throne.dailyQuestSlotRef[DailyQuest::StagesWon],
         throne.dailyRewardInfo[DailyQuest::StagesWon].needCondition,
         data.dailyQuestSolvedCondition[DailyQuest::StagesWon]},
        {"WeeklyTab", throne.weeklyQuestSlotRef[WeeklyQuest::ArrowsObtained],
         throne.weeklyRewardInfo[WeeklyQuest::ArrowsObtained].needCondition,
         data.weeklyQuestSolvedCondition[WeeklyQuest::ArrowsObtained]},
        {"MonthlyTab", throne.monthlyQuestSlotRef[MonthlyQuest::StagesWon],
         throne.monthlyRewardInfo[MonthlyQuest::StagesWon].needCondition,
         data.monthlyQuestSolvedCondition[MonthlyQuest::StagesWon]},
    };
    Play("tap ThroneButton\nwait 0.5");
    for (const auto& [tab, row, need, counter] : quests) {
        // The progress text stops at the need: with a need of 5, a count of 6 reads 5/5.
        for (const int count : {need - 1, need, need + 1}) {
            SCOPED_TRACE(fmt::format("{} at {} of {}", tab, count, need));
            counter = count;
            Play(fmt::format("tap {}", tab));
            const bool claimable = count >= need;
            EXPECT_EQ(row.getButton->interactable, claimable);
            EXPECT_EQ(row.progressText->text, fmt::format("{}/{}", std::min(count, need), need));
            throne.SetThroneAlertGB();
            EXPECT_EQ(throne.throneAlert->IsActive(), claimable);
        }
        // A quest left claimable would keep throneAlert lit for the next entry, whose first count
        // expects it dark.
        counter = 0;
    }

    // The daily list's first quest counts the others as they are claimed.
    const int need = throne.dailyRewardInfo[DailyQuest::QuestsClaimed].needCondition;
    // Satisfies the other quests at once. The first quest must still wait for enough claims, so
    // its button has to follow those and not the counters filled here.
    std::ranges::fill(data.dailyQuestSolvedCondition, 1000);
    Play("tap DailyTab");
    for (int claimed = 1; claimed <= need; ++claimed) {
        Play(fmt::format("tap DailyQuest{}/Claim\nwait 0.5\ntap RewardListPopup/Confirm", claimed));
        EXPECT_EQ(throne.dailyQuestSlotRef[DailyQuest::QuestsClaimed].getButton->interactable, claimed >= need)
            << claimed;
    }
}

// Quests 2 and 5 can be claimed and lead the list; within both groups the higher number comes
// first.
TEST_F(Facilities, ClaimableQuestsComeFirst)
{
    data.dailyQuestSolvedCondition[2] = data.dailyQuestSolvedCondition[5] = 99;
    throne.SetQuestSlotChangableInfo(ThroneManager::Daily);
    // Turns the mapping round, from the place of a quest to the quest at a place. Sibling indices
    // must run from 0 to Count - 1 to stay inside the vector.
    std::vector<int> order(DailyQuest::Count);
    for (int quest = 0; quest < DailyQuest::Count; ++quest)
        order[throne.dailyQuestSlotRef[quest].questSlotGB->SiblingIndex()] = quest;
    EXPECT_THAT(order, testing::ElementsAre(5, 2, 6, 4, 3, 1, 0));
}

TEST_F(Facilities, LongerQuestListsRestartOnlyByTheirOwnClaim)
{
    throne.GetDailyQuestReward(DailyQuest::QuestsClaimed);
    // A repeated claim must not count: the weekly tally of finished daily lists has to be 1
    // afterwards, not 2.
    throne.GetDailyQuestReward(DailyQuest::QuestsClaimed);
    throne.GetWeeklyQuestReward(WeeklyQuest::Evolutions);
    Play("away 2700000");
    EXPECT_EQ(data.weeklyQuestSolvedCondition[WeeklyQuest::DailyListsCompleted], 1);
    EXPECT_TRUE(data.getWeeklyQuestReward[WeeklyQuest::Evolutions]);

    // This claim is what clears the weekly counts and claims. The monthly count, raised by the
    // same daily list, has to survive it.
    throne.GetWeeklyQuestReward(WeeklyQuest::QuestsClaimed);
    EXPECT_THAT(data.weeklyQuestSolvedCondition, testing::Each(0));
    EXPECT_THAT(data.getWeeklyQuestReward, testing::Each(false));
    EXPECT_EQ(data.monthlyQuestSolvedCondition[MonthlyQuest::DailyListsCompleted], 1);
}

TEST_F(Facilities, ANewDayLeavesAnotherScreensRewardsAlone)
{
    MainManager& lobby = FindComponent<MainManager>();
    lobby.PutItemSlot(*lobby.lobbyPanel, Item::Gold, 500, SlotList::General);
    // The handle turns false once its object is gone; the short wait below gives a delayed removal
    // time to happen.
    const Handle<SceneObject> reward = lobby.generalItemSlotList.back();
    throne.ResetThroneReward();
    Play("wait 0.1");
    EXPECT_TRUE(reward);
}

} // namespace
} // namespace qw
