#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"
#include "tables/facility_info.h"

#include <array>
#include <vector>

namespace qw {

class Image;
class MainManager;
class Text;

/// The prize wheel. Its eight panels carry one set of items for a day; a spin costs a ticket or a video and wins the
/// panel that stops under the pointer, and every tenth spin adds a bonus.
class SpinhouseManager : public Component {
    QW_COMPONENT(SpinhouseManager, Component)

    /// One eighth of the wheel, with today's prize.
    struct WheelPanel {
        QW_RECORD(WheelPanel)

        int positionIndex = 0;
        /// Holds the panel's item slot.
        Handle<SceneObject> parentTransform;
        int itemIndex = 0;
        int itemAmount = 0;
    };

    static constexpr int kPanelCount = 8;
    /// The bonuses before the last, which have markers on the gauge.
    static constexpr int kMarkerCount = 2;

    Handle<MainManager> mainManager;
    /// The item sets, which take turns by the wheel clock's day.
    std::vector<SpinhouseItemInfo> spinhouseItemInfo;
    Handle<Text> timerText;
    Handle<SceneObject> clockTick;
    Handle<SceneObject> wheel;
    /// Of the pointer as a spin begins, in degrees a second.
    float rotateSpeed = 750;
    float oneBlockAngle = 45;
    /// The pointer, which swings between this angle and its negation.
    Handle<SceneObject> selector;
    float selectorAngle = -20;
    bool positiveRotate = false;
    WheelPanel yellowPanel;
    std::array<WheelPanel, 2> purplePanel, redPanel;
    std::array<WheelPanel, 3> greenPanel;
    Handle<Text> titleText, adsTicketButtonText, normalTickButtonText, normalTickPriceText, resetButtonText,
        resetPriceText;
    Handle<Text> spinhousePlayCountText;
    Handle<Image> spinhousePlayGuageImage;
    std::array<Handle<Image>, kMarkerCount> spinhouseBonusImage;
    std::array<Sprite, kMarkerCount> spinhouseBonusSprite;
    Sprite spinhouseBonusGetSprite;
    int spinhousePlayMaxCount = 30;
    int resetRubyPrice = 20;
    /// Video spins a day.
    int maxAdsCount = 3;

    void InitSpinhousePanel();
    /// Puts today's set on the panels.
    void SetSpinhouseData();
    void PutSpinhouseItem();
    void ResetSpinhouseItem();
    void ResetSpinhouseText();
    void SetSpinhouseTimer(float clock);
    int ReturnRotationIndex(float clock) const;

    void AdsPick();
    void TicketPick();
    /// Buys the next set, by moving the wheel clock on to its next day.
    void ResetPanel();

    /// One spin that has been paid for.
    void ActivateWheel();
    /// Draws the position at which a spin ends.
    static int WheelPanelProbability();
    Routine RotateWheel(int position);
    /// None for a position that the wheel lacks.
    WheelPanel* ReturnPanelFromPanelIndex(int position);
    void GetSpinhouseBonusItem();
    void GetEveryItemFromPanel();

    void Validate() const override;
    void OnCreate() override;
    /// A spin that has been paid for ends at once when the game is put away or quits, so that its prize is saved.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// The best prize first.
    std::array<WheelPanel*, kPanelCount> Panels();
    void SwingPointer(float degrees);
    void EndSpin();
    void Refuse(std::string_view reason);
    /// Both prices, after the wallet has changed.
    void TintPrices();

    RoutineHandle spin_;
    /// Where the spin under way will stop; none between spins.
    int spinPosition_ = kNone;
};

} // namespace qw
