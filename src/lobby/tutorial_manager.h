#pragma once

#include "core/record_indexes.h"
#include "platform/content/record.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/text/translator.h"

#include <array>
#include <string>
#include <vector>

namespace qw {

class Button;
class Image;
class MainManager;
class Text;

/// The guide's lessons, which walk a newcomer through the battle and open the lobby's buildings one by one. A lesson is
/// a few steps on a layer that covers the game; a step may lift one control out of its screen onto that layer, to show
/// it or to have it pressed. A lesson counts as done once it starts, so leaving the game never repeats one.
class TutorialManager : public Component {
    QW_COMPONENT(TutorialManager, Component)

    /// One step.
    struct DetailInfo {
        QW_RECORD(DetailInfo)

        /// Dims the game.
        bool backgroundActive = true;
        bool descActive = true;
        bool indicatorActive = false;
        TextKey textID;
        Vec2 descAnchorPos{0.0f};
        /// From the middle of the lifted control, or else of the screen.
        Vec2 IndicatorAnchorPos{0.0f};
        /// Degrees about x, y and z. Unturned, the hand points up from the lower right.
        std::array<float, 3> IndicatorRotationPos{};
        /// The control to lift.
        Handle<SceneObject> targetButtonTransform;
        /// Whether only a press of `targetButton` goes on, rather than a touch anywhere.
        bool targetButtonClick = false;
        Handle<Button> targetButton;
        /// Whether the hook of that name is called once the step shows.
        bool invokeFunction = false;
        std::string invokeFunctionName;
    };

    /// One lesson.
    struct TutorialInfo {
        QW_RECORD(TutorialInfo)

        /// A note for authors.
        std::string desc;
        std::vector<DetailInfo> detailInfo;
    };

    // Running a lesson: tutorial_manager.cpp

    Handle<MainManager> mainManager;
    Handle<SceneObject> tutorialPanel, tutorialBackground;
    /// Covers the screen, for the steps that take a touch anywhere.
    Handle<Button> tutorialButton;
    Handle<SceneObject> tutorialDescGB, tutorialDescTextRect;
    Handle<Text> tutorialDescText;
    /// Holds the pointing hand, and below it the lifted control.
    Handle<SceneObject> tutorialIndicatorGB;
    /// A soft light behind the lifted control, so that a dark one stands out from the shade as well as a bright one.
    Handle<SceneObject> halo;
    Handle<SceneObject> tutorialIndicator;
    /// Shown while a touch anywhere goes on.
    Handle<SceneObject> continueMark;
    /// Keeps the lifted control's room, so that its neighbours in a layout stay where they are.
    Handle<SceneObject> standIn;
    /// Holds the popups that open unasked, which wait for the lesson's end.
    Handle<SceneObject> announcements;
    /// By `Lesson`.
    std::array<TutorialInfo, Lesson::Count> tutorialInfo;

    int prevSiblingIndex = kNone;
    int currentTutorialIndex = kNone;
    bool stopTimeScale = false;
    /// The step after the one that shows.
    int currentStepIndex = kNone;
    int currentTotalIndex = kNone;

    bool IsRunning() const { return currentTutorialIndex != kNone; }
    /// What must be tapped for the lesson to go on; none while no lesson runs.
    SceneObject* AwaitedTouch() const;
    /// With `stopTime`, game time stands still until the lesson ends.
    void StartTutorial(int tutorialIndex, bool stopTime);
    void NextStep();
    void SetPanel(int stepIndex, bool descActive, bool indicatorActive, bool backgroundActive);
    /// Puts the lifted control back.
    void RevertParent();
    void EndStep();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

    // Which lesson is due, and what the lessons open: tutorial_progress.cpp

    Handle<SceneObject> armory, armoryLock, portal, portalLock, depot, depotLock, depotTimer, closet, closetLock;
    Handle<SceneObject> lab, labLock, throne, throneLock, spinhouse, spinhouseLock;
    Handle<SceneObject> playRewardButtonGB, goldRewardButtonGB;
    Handle<Image> blacksmithButtonImage;
    Handle<Button> blacksmithButton;
    Handle<SceneObject> settingButtonGB_main, settingButtonGB_ingame;

    /// Starts at most one lesson.
    void CheckTutorialStart();
    void ResetTutorialLock();
    void ActivateBlacksmithButton();

    // Inventory cards are rebuilt all the time, so a step cannot name one. It has an overlay pressed in the card's
    // place: tutorial_cards.cpp

    Handle<SceneObject> tutorial3InventoryArrowSlotButtonGB, tutorial4InventoryArrowSlotButtonGB;
    /// Presses of the blacksmith's overlay: first the arrow, then the slime.
    int tutorial4Step = 0;

    void ActivateTutorial3InventoryArrowSlotButtonGB();
    void ActivateTutorial4InventoryArrowSlotButtonGB();
    void Tutorial3InventoryArrowSlotClick();
    void Tutorial4InventoryArrowSlotClick();

private:
    // tutorial_manager.cpp
    const DetailInfo& Step(int index) const;
    const DetailInfo& ShownStep() const { return Step(currentStepIndex - 1); }
    void FitBubble(Vec2 anchorPos);
    void Lift(SceneObject& control);
    void AnchorIndicator();
    void ForgetAdvance();
    void PressPointedButton();
    void EndIfStuck();

    // tutorial_progress.cpp
    static int DueLesson();
    void GrantFor(int lesson);
    void SetBlacksmithOpen(bool open);

    // tutorial_cards.cpp
    void CoverCard(SceneObject& overlay, const Component* card);

    /// The bubble's authored width, which the longest text fills.
    float widestBubble_ = 0.0f;
    Handle<SceneObject> lifted_, formerParent_;
    Placement formerPlace_;
    /// Whether a pointed button opened the list of what it gave, which shows once the lesson ends.
    bool heldReceived_ = false;
    /// The advance, among the listeners of the shown step's button.
    Event::ListenerId stepAction = Event::ListenerId::None;
};

} // namespace qw
