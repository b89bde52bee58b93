#include "lobby/tutorial_manager.h"

#include "core/data_manager.h"
#include "core/save_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "lobby/main_manager.h"
#include "platform/content/describe.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/arranger.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"
#include "tables/translation.h"
#include "tables/validation.h"

namespace qw {
namespace {

/// How far the halo reaches beyond the lifted control, in canvas pixels.
constexpr float kHaloMargin = 120.0f;
/// Room for the name plate and the mark that asks for a touch.
constexpr float kShortestBubble = 420.0f;

void ValidateStep(const TutorialManager::DetailInfo& step, int)
{
    Expect(!step.descActive || static_cast<bool>(step.textID), "a text for the text box");
    Expect(!step.targetButtonTransform || step.indicatorActive, "the indicator, which holds the lifted control");
    // The awaited button has to come up with the lifted control; left behind, it would stay under
    // the tutorial layer.
    if (step.targetButtonClick)
        Expect(step.targetButton && step.targetButtonTransform &&
                   step.targetButton->Object().IsWithin(*step.targetButtonTransform),
               "a targetButton within the lifted control");
    // Hooks are called by name at run time, so a misspelt name is caught here instead of in the
    // middle of a lesson.
    if (step.invokeFunction)
        Expect(TutorialManager::StaticType().FindOperation(step.invokeFunctionName) != nullptr,
               "the name of one of the tutorial's hooks");
}

} // namespace

QW_DESCRIBE_RECORD(TutorialManager::DetailInfo)
{
    QW_FIELDS(backgroundActive, descActive, indicatorActive, textID, descAnchorPos, IndicatorAnchorPos,
              IndicatorRotationPos, targetButtonClick, invokeFunction, invokeFunctionName);
    // May be left empty, for a step that only shows text or points at a place.
    QW_OPTIONAL_FIELDS(targetButtonTransform, targetButton);
}

QW_DESCRIBE_RECORD(TutorialManager::TutorialInfo)
{
    QW_FIELDS(desc, detailInfo);
}

QW_DESCRIBE(TutorialManager)
{
    QW_FIELDS(tutorialPanel, tutorialBackground, tutorialButton, tutorialDescGB, tutorialDescTextRect, tutorialDescText,
              tutorialIndicatorGB, tutorialIndicator, halo, continueMark, standIn, announcements, tutorialInfo);
    QW_FIELDS(armory, armoryLock, portal, portalLock, depot, depotLock, depotTimer, closet, closetLock, lab, labLock,
              throne, throneLock, spinhouse, spinhouseLock);
    QW_FIELDS(playRewardButtonGB, goldRewardButtonGB, blacksmithButtonImage, blacksmithButton, settingButtonGB_main,
              settingButtonGB_ingame, tutorial3InventoryArrowSlotButtonGB, tutorial4InventoryArrowSlotButtonGB);
    QW_STATE(prevSiblingIndex, currentTutorialIndex, stopTimeScale, currentStepIndex, currentTotalIndex, tutorial4Step);
    QW_OPERATIONS(IsRunning, CheckTutorialStart, StartTutorial, NextStep, SetPanel, RevertParent, EndStep,
                  ResetTutorialLock, ActivateBlacksmithButton);
    QW_OPERATIONS(ActivateTutorial3InventoryArrowSlotButtonGB, ActivateTutorial4InventoryArrowSlotButtonGB,
                  Tutorial3InventoryArrowSlotClick, Tutorial4InventoryArrowSlotClick);
}

void TutorialManager::Validate() const
{
    ValidateRows("tutorialInfo", tutorialInfo, [](const TutorialInfo& lesson, int) {
        // StartTutorial shows the first step without checking that there is one.
        Expect(!lesson.detailInfo.empty(), "at least one step");
        ValidateRows("detailInfo", lesson.detailInfo, ValidateStep);
    });
}

void TutorialManager::OnCreate()
{
    mainManager = &FindComponent<MainManager>();
    // Read before FitBubble first narrows the bubble, since every later width and position is
    // worked out from this full width.
    widestBubble_ = tutorialDescTextRect->Local().size.x;
}

void TutorialManager::OnStart()
{
    if (SaveManager::Instance().tutorialActivate)
        CheckTutorialStart();
}

const TutorialManager::DetailInfo& TutorialManager::Step(int index) const
{
    return tutorialInfo.at(currentTutorialIndex).detailInfo.at(index);
}

// The object whose press moves the lesson on: the step's own button if it asks for one, otherwise
// the button that covers the layer. Null when no lesson runs.
SceneObject* TutorialManager::AwaitedTouch() const
{
    if (!IsRunning())
        return nullptr;
    return &(ShownStep().targetButtonClick ? ShownStep().targetButton : tutorialButton)->Object();
}

void TutorialManager::StartTutorial(int tutorialIndex, bool stopTime)
{
    // A request during another lesson is dropped, not queued.
    if (IsRunning())
        return;
    currentTotalIndex = std::ssize(tutorialInfo.at(tutorialIndex).detailInfo);
    currentTutorialIndex = tutorialIndex;
    currentStepIndex = 0;
    tutorialPanel->SetActive(true);
    announcements->SetActive(false);
    if (stopTime) {
        TimeManager::Instance().TimeScaleStopController();
        stopTimeScale = true;
    }
    NextStep();
    // Marked as soon as the first step is shown, so a lesson that is broken off still counts as
    // done.
    DataManager::Instance().tutorialComplete[tutorialIndex] = true;
    ResetTutorialLock();
    GrantFor(tutorialIndex);
}

void TutorialManager::NextStep()
{
    if (currentStepIndex != 0)
        SoundManager::Instance().ClickSound();
    const DetailInfo& step = Step(currentStepIndex);
    SetPanel(currentStepIndex, step.descActive, step.indicatorActive, step.backgroundActive);
    if (step.invokeFunction)
        Invoke(step.invokeFunctionName);

    // Has to come before the increment, because the listener to remove sits on the previous step's
    // button, which is found through the current index.
    ForgetAdvance();
    ++currentStepIndex;
    // With three steps the index is 3 once the last is shown, so 3 < 3 fails and the next press
    // ends the lesson.
    const auto advance = [this] { currentStepIndex < currentTotalIndex ? NextStep() : EndStep(); };
    tutorialButton->Require<Image>().takesTouches = !step.targetButtonClick;
    continueMark->SetActive(!step.targetButtonClick);
    if (step.targetButtonClick) {
        stepAction = step.targetButton->onClick.AddListener(advance);
        // Handed to After instead of run here, so that a lesson is not ended while it is still
        // being set up.
        After(0, [this] { EndIfStuck(); });
    } else {
        tutorialButton->onClick.AddListener([this, advance] {
            // Comes before the advance, which puts the lifted control back and clears lifted_, on
            // which this press depends.
            PressPointedButton();
            advance();
        });
    }
}

// The layer takes the touch, but a button under the hand should still do what it says.
void TutorialManager::PressPointedButton()
{
    const auto touches = Input::Current().Touches();
    const auto lifted = std::ranges::find_if(touches, &Touch::IsOver);
    if (!lifted_ || lifted == touches.end())
        return;
    Image& anywhere = tutorialButton->Require<Image>();
    // Lets the search see what lies under the layer's own button, and is undone right after it.
    anywhere.takesTouches = false;
    SceneObject* target = PressTargetOf(TopmostAt(lifted->position));
    anywhere.takesTouches = true;
    // Only a button inside the lifted control counts; whatever else lies under the finger is left
    // alone.
    Button* button = target && target->IsWithin(*lifted_) ? target->Get<Button>() : nullptr;
    if (!button)
        return;
    SceneObject& received = *mainManager->commonItemOpenResultGB;
    // A list that was open before the press is not this press's doing and stays open.
    const bool listedBefore = received.IsActive();
    button->OnClick();
    // The next steps speak of what lies beneath the list of what the press gave, so it waits for the lesson's end.
    if (!listedBefore && received.IsActive()) {
        // Only hidden, not closed through MainManager, so its slots are still there when EndStep
        // shows it again.
        received.SetActive(false);
        heldReceived_ = true;
    }
}

void TutorialManager::ForgetAdvance()
{
    // The tutorial's button can be cleared entirely, but a game button has listeners of its own,
    // so only the stored one is removed there. The exchange makes a second call harmless.
    tutorialButton->onClick.RemoveAllListeners();
    if (stepAction != Event::ListenerId::None)
        ShownStep().targetButton->onClick.RemoveListener(std::exchange(stepAction, Event::ListenerId::None));
}

// The layer takes every other touch, so a button that cannot be pressed would hold the player for good.
void TutorialManager::EndIfStuck()
{
    // The lesson may have ended or moved on before this check runs.
    if (!IsRunning() || !ShownStep().targetButtonClick)
        return;
    const Button& button = *ShownStep().targetButton;
    if (!button.IsLive() || !button.interactable)
        EndStep();
}

void TutorialManager::SetPanel(int stepIndex, bool descActive, bool indicatorActive, bool backgroundActive)
{
    const DetailInfo& step = Step(stepIndex);
    // Must come before any new lift. Otherwise, when two steps lift the same control, the tutorial
    // layer would be recorded as its former parent.
    RevertParent();
    tutorialBackground->SetActive(backgroundActive);
    tutorialIndicatorGB->SetActive(indicatorActive);
    tutorialDescGB->SetActive(false);
    if (descActive) {
        tutorialDescText->text = Tr(step.textID);
        FitBubble(step.descAnchorPos);
        tutorialDescGB->SetActive(true);
    }
    if (indicatorActive) {
        const auto [aboutX, aboutY, aboutZ] = step.IndicatorRotationPos;
        tutorialIndicator->SetLocalPosition(step.IndicatorAnchorPos);
        tutorialIndicator->SetTilt({aboutX, aboutY});
        tutorialIndicator->SetLocalRotation(aboutZ);
    }
    if (step.targetButtonTransform)
        Lift(*step.targetButtonTransform);
    // Runs after the lift, because a lifted control decides where the pointer and halo go.
    AnchorIndicator();
}

// A few words get a short bubble, which hides less. It keeps its left end, where the guide stands, so that the
// authored place holds for the longest text.
void TutorialManager::FitBubble(Vec2 anchorPos)
{
    Placement bubble = tutorialDescTextRect->Local();
    const float margin = tutorialDescTextRect->Size().x - tutorialDescText->Object().Size().x;
    const float words = tutorialDescText->PreferredSize(widestBubble_ - margin).x;
    // With a full width of 900, a margin of 100 and words 300 wide, the sum of 400 is raised to
    // 420, and the bubble moves left by (900 - 420) / 2 = 240. The full width must not be below
    // kShortestBubble, or the clamp has no valid range.
    bubble.size.x = std::clamp(words + margin, kShortestBubble, widestBubble_);
    bubble.pos = anchorPos - Vec2{(widestBubble_ - bubble.size.x) / 2, 0.0f};
    tutorialDescTextRect->SetLocal(bubble);
}

void TutorialManager::Lift(SceneObject& control)
{
    // Its screen may have opened in this very frame, and not be laid out yet.
    World::Current().Use<LayoutSystem>().Run();
    lifted_ = &control;
    // Parent, place and sibling index are recorded before SetParent changes them.
    formerParent_ = control.Parent();
    formerPlace_ = control.Local();
    prevSiblingIndex = static_cast<int>(control.SiblingIndex());
    control.SetParent(&*tutorialIndicatorGB);
    // Directly after the halo among its siblings, so the control is drawn over the light and not
    // under it.
    control.SetSiblingIndex(halo->SiblingIndex() + 1);

    // Fills the gap at the same sibling index, so that a parent that arranges its children does
    // not close up.
    standIn->SetParent(&*formerParent_, SceneObject::Keep::LocalPlace);
    standIn->SetSiblingIndex(prevSiblingIndex);
    standIn->SetLocal(formerPlace_);
}

void TutorialManager::RevertParent()
{
    if (!lifted_)
        return;
    standIn->SetParent(&*tutorialPanel, SceneObject::Keep::LocalPlace);
    lifted_->SetParent(&*formerParent_, SceneObject::Keep::LocalPlace);
    lifted_->SetSiblingIndex(prevSiblingIndex);
    lifted_->SetLocal(formerPlace_);
    lifted_ = formerParent_ = nullptr;
    prevSiblingIndex = kNone;
    halo->SetActive(false);
}

void TutorialManager::AnchorIndicator()
{
    const Rect layer = tutorialIndicatorGB->WorldRect();
    const Vec2 spot = lifted_ ? lifted_->WorldRect().Center() : layer.Center();
    Placement place = tutorialIndicator->Local();
    // The spot becomes a fraction of the layer: on a layer from 0 to 1000, a centre at 250 gives
    // 0.25. Only the anchor changes, so the offset set in SetPanel still applies. With nothing
    // lifted the fraction is the layer's middle.
    place.anchor.min = place.anchor.max = (spot - layer.min) / (layer.max - layer.min);
    tutorialIndicator->SetLocal(place);

    halo->SetActive(lifted_ != nullptr);
    if (lifted_) {
        Placement light = halo->Local();
        light.anchor.min = light.anchor.max = place.anchor.min;
        // Converts world size to the layer's canvas units: a control a fifth as wide as a layer of
        // 1000 gives 200, and the halo is 320 wide in all.
        light.size = lifted_->WorldRect().Size() / layer.Size() * tutorialIndicatorGB->Size() + kHaloMargin;
        halo->SetLocal(light);
    }
}

void TutorialManager::EndStep()
{
    if (!IsRunning())
        return;
    SoundManager::Instance().ClickSound();
    // Needs the step indexes to find the awaited button, so it runs before they are reset.
    ForgetAdvance();
    tutorialButton->Require<Image>().takesTouches = true;
    currentStepIndex = currentTotalIndex = kNone;
    RevertParent();
    const int lesson = std::exchange(currentTutorialIndex, kNone);
    DataManager::Instance().tutorialComplete[lesson] = true;
    tutorialPanel->SetActive(false);
    announcements->SetActive(true);
    // Restores time only if this lesson stopped it, and clears the mark for the next one.
    if (std::exchange(stopTimeScale, false))
        TimeManager::Instance().TimeScaleRestoreController();
    ResetTutorialLock();
    if (std::exchange(heldReceived_, false))
        mainManager->commonItemOpenResultGB->SetActive(true);
    // Comes last, since StartTutorial refuses to begin until the finished lesson's state is
    // cleared, and the new lesson opens the panel again.
    if (lesson == Lesson::Depot)
        StartTutorial(Lesson::Armory, false);
}

} // namespace qw
