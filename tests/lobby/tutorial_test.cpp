/*
 * Plays the guide's lessons through by touch and checks what they leave behind. The fixture puts
 * the player's record in a state where one lesson is due and starts it, and `FollowLesson` then
 * does what each step asks. One group of tests runs for every lesson and covers lifted controls,
 * restarts half way, the place of the speech bubble and the buttons pointed at. The single tests
 * cover the order in which lessons fall due, the grants of some of them, and lessons that are
 * missed or switched off. Steps are counted from 1 in the guide, while the table of steps starts
 * at 0.
 */
#include "core/data_manager.h"
#include "core/record_repair.h"
#include "core/save_manager.h"
#include "lobby/main_manager.h"
#include "lobby/tutorial_manager.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/geometry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/lesson.h"
#include "support/game_test.h"
#include "tables/csv_reader.h"
#include "tables/stage_info_manager.h"
#include "tables/translation_table.h"

namespace qw {
namespace {

// These are found anew each time, as a restart makes new ones.
DataManager& Data()
{
    return DataManager::Instance();
}

TutorialManager& Guide()
{
    return FindComponent<TutorialManager>();
}

/// What lessons grant.
auto Belongings()
{
    // The tuple holds copies, so a value taken before a restart can be compared with one taken
    // after it.
    return std::tuple(Data().currentHaveArrowCount, Data().currentGold, Data().slimeArrowExpItem[0]);
}

class Tutorial : public GameTest {
protected:
    /// Starts the lesson the way the game does, for a player who has had all the others.
    void Begin(int lesson)
    {
        // Past the stage of every lesson in the order table below, so the one whose flag is
        // cleared falls due at once.
        Data().currentStage = 120;
        Data().tutorialComplete[lesson] = false;
        // The depot's lesson leads straight into the armory's, which therefore has to be untaught
        // as well.
        if (lesson == Lesson::Depot)
            Data().tutorialComplete[Lesson::Armory] = false;
        // Two lessons belong to a battle and need one: the skills come some seconds into it and
        // the result panel after a win. The chemical lab is started by its number, and the rest
        // are found by the lobby's own check.
        if (lesson == Lesson::Skills)
            Play("tap StartButton\nwait 8.5");
        else if (lesson == Lesson::ResultPanel)
            Play("tap StartButton\nwait 1\ncall GameManager.Win\nuntil TutorialManager.currentTutorialIndex >= 0 10");
        else if (lesson == Lesson::ChemicalLab)
            Guide().StartTutorial(lesson, false);
        else
            Guide().CheckTutorialStart();
        session.RunFrame();
    }
};

class EachLesson : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(EachLesson, IsPassedByTouchWithAnEmptyPurseAndPutsBackWhatItLifted)
{
    const int lesson = GetParam();
    const auto& steps = Guide().tutorialInfo[lesson].detailInfo;
    // A step lifts its control out of its place in the scene. The path and the position among its
    // siblings tell whether it was put back exactly, in the right drawing order too. Steps that
    // point at no control are left out.
    const auto homes = [&] {
        std::vector<std::pair<std::string, size_t>> places;
        for (const auto& step : steps)
            if (const auto& control = step.targetButtonTransform)
                places.emplace_back(control->Path(), control->SiblingIndex());
        return places;
    };
    const auto before = homes();

    Begin(lesson);
    for (int step = 1; step <= std::ssize(steps); ++step) {
        ASSERT_EQ(Guide().currentTutorialIndex, lesson);
        ASSERT_EQ(Guide().currentStepIndex, step);
        if (const auto& control = steps[step - 1].targetButtonTransform) {
            EXPECT_TRUE(control->IsActive() && Guide().standIn->IsActive())
                << "step " << step << " shows a closed screen";
        }
        // At most the one thing the step asks for may be touched, so the player cannot wander off
        // in the middle of a lesson.
        EXPECT_LE(ListTappable().size(), 1u) << "step " << step;
        FollowLesson(session, 1);
    }
    // The depot's end is the armory's start, while any other lesson leaves the guide idle.
    EXPECT_EQ(Guide().currentTutorialIndex, lesson == Lesson::Depot ? Lesson::Armory : kNone);
    EXPECT_EQ(homes(), before);
}

TEST_P(EachLesson, LeftHalfWayIsNotRepeatedAndGrantsNothingTwice)
{
    const int lesson = GetParam();
    Begin(lesson);
    // Half of the steps, rounded down: a lesson of five is left after two.
    FollowLesson(session, std::ssize(Guide().tutorialInfo[lesson].detailInfo) / 2);
    ASSERT_EQ(Guide().currentTutorialIndex, lesson);
    // Taken in the middle of the lesson, after any grants so far, so a grant repeated after the
    // restart would show as a difference.
    auto owned = Belongings();

    Play("restart\nlobby");
    // The abandoned lesson counts as taught, but the one that follows it does not, so that one
    // starts in the lobby. It grants one arrow, which is added to what is expected.
    if (lesson == Lesson::Depot) {
        ++std::get<0>(owned);
        Play("expect TutorialManager.currentTutorialIndex == 3\nlesson");
    }
    EXPECT_FALSE(Guide().IsRunning());
    EXPECT_EQ(Belongings(), owned);
    EXPECT_TRUE(IsSound(Data()));
    // A guide stuck on a half-finished lesson would block this tap, so the start of a battle shows
    // that the lobby is free.
    Play("tap LobbyPanel/StartButton\nuntil GameManager.battleState == true 2");
}

/// The rectangles of everything drawn at and below `object`.
std::vector<Rect> DrawnParts(const SceneObject& object)
{
    // An inactive object draws nothing, and neither do its children, so the list stays empty.
    std::vector<Rect> parts;
    if (!object.IsActive())
        return parts;
    // An unstretched image is drawn at its sprite's own size around the pivot, whatever its
    // rectangle says. A sprite of 100 by 60 with its pivot at (50, 30) covers (-50, -30) to (50,
    // 30) before the object's matrix is applied.
    if (const Image* image = object.Get<Image>(); image && image->unstretched) {
        const Sprite sprite = image->sprite;
        parts.push_back(object.Matrix().Bounds({-sprite.Pivot(), sprite.Size() - sprite.Pivot()}));
    } else if (object.Get<Graphic>()) {
        parts.push_back(object.WorldRect());
    }
    for (const SceneObject* child : object.Children())
        std::ranges::copy(DrawnParts(*child), std::back_inserter(parts));
    return parts;
}

bool Covers(const std::vector<Rect>& parts, const Rect& area)
{
    // Edges that merely touch do not hide anything.
    constexpr float kSlack = 0.02f;
    // A part hides the area only if they overlap by more than the slack on both axes. A part that
    // ends at x = 1.01 does not cover an area that starts at 1.00, since 1.01 - 0.02 falls short
    // of it.
    return std::ranges::any_of(parts, [&](const Rect& part) {
        return part.min.x + kSlack < area.max.x && part.max.x - kSlack > area.min.x &&
               part.min.y + kSlack < area.max.y && part.max.y - kSlack > area.min.y;
    });
}

// Plays the whole lesson once in each language. Before every step it compares what the bubble
// draws with the guide's pointer, the lifted control and the objects listed for that step.
TEST_P(EachLesson, HisBubbleLeavesWhatHePointsAtAndSpeaksOfInView)
{
    // What a step's words are about, beside the control that it lifts.
    const std::map<std::pair<int, int>, std::vector<std::string>> spokenOf = {
        {{Lesson::Armory, 3}, {"Showcase/Element", "Abilities/Skill", "Perks0/Place0"}},
        // The post that has just been given the arrow.
        {{Lesson::Armory, 5}, {"ArcherTower/Post2"}},
        // The forge's lesson falls due while the column holds the main archer alone.
        {{Lesson::Blacksmith, 3}, {"ArcherTower/Post2"}},
        // The strike feeds the slime to the arrow on the anvil.
        {{Lesson::Blacksmith, 6}, {"LevelPage/Merge0", "Smithy/MainSlot/MainArrow"}},
        {{Lesson::SecondArcher, 3}, {"ArrowInventory/Cards/Viewport", "TeamEquipPanel/EquipButton"}},
        {{Lesson::Throne, 2}, {"ThronePage/Rank"}},
        {{Lesson::FifthArcher, 2}, {"ArrowInventory/Cards/Viewport", "TeamEquipPanel/EquipButton"}},
    };
    const int lesson = GetParam();
    // The language is static and outlives the test, so it is put back at the end for the tests
    // that follow.
    const auto deviceLanguage = CSVReader::language;
    // Bubbles differ in width from one language to another. Each language starts from the same record, as battles
    // spend energy and the forge raises the arrow.
    const PlayerRecord start = Data();
    for (int language = 0; language < int{TranslationTable::kLanguageCount}; ++language) {
        CSVReader::language = static_cast<CSVReader::Language>(language);
        // Only the record part of the manager is overwritten, and the rest of the manager stays as
        // the restart made it.
        static_cast<PlayerRecord&>(Data()) = start;
        Begin(lesson);
        ASSERT_EQ(Guide().currentTutorialIndex, lesson);
        // A restart makes the lessons anew.
        const auto& steps = Guide().tutorialInfo[lesson].detailInfo;
        // The lesson may give way to the next before the count is reached, and then these steps no
        // longer describe what is on the screen.
        for (int step = 1; step <= std::ssize(steps) && Guide().currentTutorialIndex == lesson; ++step) {
            const std::vector<Rect> bubble = DrawnParts(*Guide().tutorialDescGB);
            std::vector<const SceneObject*> inView = {&*Guide().tutorialIndicator};
            if (const auto& control = steps[step - 1].targetButtonTransform)
                inView.push_back(&*control);
            // Keyed by lesson and by step counted from 1. Most steps have no entry and are checked
            // against the pointer and the control alone.
            if (const auto spoken = spokenOf.find({lesson, step}); spoken != spokenOf.end())
                for (const std::string& path : spoken->second)
                    inView.push_back(&ObjectAt(path));
            for (const SceneObject* object : inView)
                for (const Rect& part : DrawnParts(*object))
                    EXPECT_FALSE(Covers(bubble, part))
                        << "step " << step << " in language " << language << " hides " << object->Path();
            FollowLesson(session, 1);
        }
        // Without a count this follows the guide to its end, including a lesson that started right
        // after this one.
        FollowLesson(session);
        Play("restart\nlobby");
    }
    CSVReader::language = deviceLanguage;
}

// A step that goes on at a touch anywhere still lets the button under the hand do its work.
TEST_P(EachLesson, APointedButtonDoesWhatItSaysAsTheLessonGoesOn)
{
    const int lesson = GetParam();
    const auto& steps = Guide().tutorialInfo[lesson].detailInfo;
    Begin(lesson);
    for (int step = 1; step <= std::ssize(steps) && Guide().currentTutorialIndex == lesson; ++step) {
        const auto& control = steps[step - 1].targetButtonTransform;
        Button* pointed = nullptr;
        // Steps that wait for a click on the control itself are left out, as the click is their
        // way on. Of the others, the first button at or below the control that is live and can be
        // pressed is taken.
        if (control && !steps[step - 1].targetButtonClick)
            for (Button* button : control->GetAllInChildren<Button>())
                if (button->IsLive() && button->interactable && !pointed)
                    pointed = button;
        // Nothing to press here, so the step is passed in the usual way.
        if (!pointed) {
            FollowLesson(session, 1);
            continue;
        }
        int presses = 0;
        pointed->onClick.AddListener([&] { ++presses; });
        // Taken once before the press, so that the release lands on the same point even if the
        // guide has moved the button by then.
        const Vec2 at = ScreenCenter(pointed->Object());
        Input::Current().Press(0, at);
        session.RunFrame();
        Input::Current().Release(0, at);
        session.Wait(0.5f);
        EXPECT_EQ(presses, 1) << "step " << step << " of lesson " << lesson << ", " << pointed->Object().Path();
        // The same touch must also have moved the guide on, whether to another step or to the end.
        EXPECT_NE(Guide().currentStepIndex, step) << "step " << step;
    }
}

// The upper bound is not part of the range, so the lessons run from 0 to one below the count.
INSTANTIATE_TEST_SUITE_P(Tutorial, EachLesson, testing::Range(0, int{Lesson::Count}));

TEST_F(Tutorial, LessonsFallDueAtTheirStagesOneAtATime)
{
    const auto& archers = StageInfoManager::instance->getNewArcherStageLevel;
    // Each lesson with the number of stages won at which it falls due. Where a lesson belongs to a
    // new archer, that is one less than the archer's stage, so it comes just before that stage is
    // played. The order of the rows matters too: the last loop expects it when all of them are due
    // together.
    const std::pair<int, int> order[] = {{Lesson::Blacksmith, 2},
                                         {Lesson::Lab, 3},
                                         {Lesson::SecondArcher, archers[0] - 1},
                                         {Lesson::Throne, 5},
                                         {Lesson::WorldMap, archers[1] - 1},
                                         {Lesson::TowerLab, 21},
                                         {Lesson::Spinhouse, 22},
                                         {Lesson::Dungeons, 24},
                                         {Lesson::Closet, 30},
                                         {Lesson::FacilityLab, archers[2] - 1},
                                         {Lesson::FifthArcher, archers[3] - 1},
                                         {Lesson::HellTower, 99},
                                         {Lesson::TenthStage, 10}};
    // Asks the guide what is due and ends that lesson at once, which also marks it as taught, so
    // the next call can find another.
    const auto taughtAt = [](int stagesWon) {
        Data().currentStage = stagesWon;
        Guide().CheckTutorialStart();
        const int lesson = Guide().currentTutorialIndex;
        Guide().EndStep();
        return lesson;
    };
    for (const auto& [lesson, stagesWon] : order) {
        Data().tutorialComplete[lesson] = false;
        // One stage too early gives nothing, and the exact stage gives the lesson.
        EXPECT_EQ(taughtAt(stagesWon - 1), kNone);
        EXPECT_EQ(taughtAt(stagesWon), lesson);
    }
    EXPECT_THAT(Data().archerActivated, testing::Each(true));

    // With all of them untaught at stage 120, each check must start just one, in the order of the
    // rows. The tenth stage's lesson comes last although its stage is among the lowest.
    for (const auto& [lesson, stagesWon] : order)
        Data().tutorialComplete[lesson] = false;
    for (const auto& [lesson, stagesWon] : order)
        EXPECT_EQ(taughtAt(120), lesson);
}

TEST_F(Tutorial, EveryQuickTapOnTheGuidesMarkGoesOnAndTheBattleResumesAfterTheLast)
{
    Begin(Lesson::Skills);
    // The lesson stops the battle, so the waits below must pass in real time.
    ASSERT_EQ(Time::Scale(), 0);
    const int steps = Guide().currentTotalIndex;
    for (int step = 1; step <= steps; ++step) {
        // Looked up for every step, as the mark may move with the bubble. A press of a single
        // frame must be enough, and 0.3 seconds later the guide must stand on the next step or be
        // finished.
        const Vec2 mark = ScreenCenter(*Guide().continueMark);
        Input::Current().Press(0, mark);
        session.RunFrame();
        Input::Current().Release(0, mark);
        session.Wait(0.3f);
        EXPECT_EQ(Guide().currentStepIndex, step < steps ? step + 1 : kNone) << "step " << step;
    }
    EXPECT_GT(Time::Scale(), 0);
}

// The guide goes on to the quests at once, so the list of what the tribute gave waits for the lesson's end.
TEST_F(Tutorial, TheTributeClaimedUnderTheGuidesHandIsListedOnlyOnceTheLessonEnds)
{
    Begin(Lesson::Throne);
    FollowLesson(session, 1);
    // The second step points at the tribute's button, so the tap below claims it and moves the
    // guide on at once.
    ASSERT_EQ(Guide().currentStepIndex, 2);
    const Vec2 claim = ScreenCenter(ObjectAt("ThroneRewardButton"));
    Input::Current().Press(0, claim);
    session.RunFrame();
    Input::Current().Release(0, claim);
    session.Wait(0.5f);
    EXPECT_TRUE(Data().getThroneReward);

    const SceneObject& received = *Guide().mainManager->commonItemOpenResultGB;
    // Two steps are done, so the count goes on from 3. The list must stay closed through every
    // step that is left.
    for (int step = 3; Guide().IsRunning(); ++step) {
        EXPECT_FALSE(received.IsActive()) << "step " << step;
        FollowLesson(session, 1);
    }
    EXPECT_TRUE(received.IsActive());
}

TEST_F(Tutorial, TheDungeonLessonRaisesKeysAndNeverLowersThem)
{
    // The lesson brings the dungeon keys from 3 up to 10, but an owner of 25 slime keys keeps them
    // all. Setting a fixed number would take 15 away.
    Data().currentSlimeKey = 25;
    Data().currentDungeonKey = 3;
    Begin(Lesson::Dungeons);
    EXPECT_EQ(Data().currentSlimeKey, 25);
    EXPECT_EQ(Data().currentDungeonKey, 10);
}

TEST_F(Tutorial, TheBlacksmithLessonFeedsTheSlimeItBringsThoughDearerOnesAreOwned)
{
    // None of the cheapest slime is owned, only dearer ones. The lesson brings one of the cheapest
    // and uses it up, so the array must end as it began, and the gold stays at 0 because the
    // player pays nothing.
    Data().slimeArrowExpItem = {0, 0, 3, 0, 0, 1};
    Data().currentGold = 0;
    Begin(Lesson::Blacksmith);
    FollowLesson(session);
    EXPECT_FALSE(Guide().IsRunning());
    const int mainArrow = Data().currentArrowEquippedPosition[kMainArcher];
    // The main archer's arrow has risen, which proves that the slime was fed to it and did not
    // just vanish.
    EXPECT_GT(Data().currentArrowInfo[mainArrow].currentLevel, 0);
    EXPECT_EQ(Data().slimeArrowExpItem, (std::array{0, 0, 3, 0, 0, 1}));
    EXPECT_EQ(Data().currentGold, 0);
}

TEST_F(Tutorial, AStepWhoseCardIsMissingEndsItsLesson)
{
    // The one arrow already held fills the collection, so the arrow that the lesson would give
    // finds no room and the later step has no card to point at. The lesson must end there, and the
    // last tap shows that the screen can be used again.
    Data().maxHaveArrowCount = 1;
    Begin(Lesson::Armory);
    Play("wait 3\nlesson\ntap ArmoryFrame/Back");
}

TEST_F(Tutorial, ABattleGivenUpEarlyDoesNotCallItsLessonIntoTheLobby)
{
    Data().tutorialComplete[Lesson::Skills] = false;
    // The battle is lost after 2 seconds, before the skills lesson would begin. Ten seconds in the
    // lobby must not start it, and its flag stays clear so that a later battle can still teach it.
    Play("tap StartButton\nwait 2\ncall GameManager.Lose 0\nuntil shown:ResultBackButton == true 10\nwait 1.2\n"
         "tap ResultBackButton\nwait 10");
    EXPECT_FALSE(Data().tutorialComplete[Lesson::Skills]);
}

TEST_F(Tutorial, SwitchedOffItTeachesAndLocksNothing)
{
    SaveManager::Instance().tutorialActivate = false;
    Data().tutorialComplete = {};
    Data().tutorialComplete[Lesson::FirstBattle] = true;
    Data().currentStage = 20;
    // Plays through the moments where the skills, result and lobby lessons would start, then taps
    // the lab, which would be locked while its lesson is untaught.
    Play("tap StartButton\nwait 9\ncall GameManager.Win\nuntil shown:ResultBackButton == true 10\nwait 2\n"
         "tap ResultBackButton\nwait 1\ntap LabButton");
    // The one flag set above is still the only one, so nothing was taught or marked as taught
    // along the way.
    EXPECT_EQ(std::ranges::count(Data().tutorialComplete, true), 1);
}

} // namespace
} // namespace qw
