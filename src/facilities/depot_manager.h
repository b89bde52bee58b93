#pragma once

#include "core/record_indexes.h"
#include "platform/scene/component.h"

#include <array>

namespace qw {

class Button;
class CommonItemSlot;
class GameManager;
class Image;
class MainManager;
class Text;

/// The depot, where the player opens batteries, ores, bags and crates, and where the supply ship leaves what the
/// colonies produce. Each section below names the source file that holds it.
class DepotManager : public Component {
    QW_COMPONENT(DepotManager, Component)

    /// What the tutorial's parcel shows, and the lesson after it grants.
    static constexpr int kTutorialArrow = 1;

    // The shelves and the item popup: depot_manager.cpp

    Handle<MainManager> mainManager;
    Handle<GameManager> gameManager;
    Handle<SceneObject> depotItemGridlayout;
    Handle<Text> depotTitleText;
    Handle<SceneObject> colonyBoxSlotGB, tutorialBoxGB;
    /// Stands in for empty shelves.
    Handle<SceneObject> emptyNote;
    Handle<SceneObject> getItemPopupGB;
    Handle<Text> getItemPopupTitleText, getItemPopupCountText, getItemPopupDescText;
    Handle<Image> getItemPopupMainImage;
    Handle<Button> getItemPopupOpenButton, getItemPopupMultiOpenButton;
    Handle<Text> getItemPopupOpenButtonText, getItemPopupMultiOpenButtonText;

    void InitDepotPanel();
    void PutEveryItemSlot();
    void SetBoxForTutorial();
    /// Only shows the arrow: the lesson has granted it already.
    void ClickTutorialBox();
    /// Makes a slot of the grid open the item popup.
    void AddOpenItemDepotEvent(CommonItemSlot& slot, int itemID, int amount);
    void OpenCommonItemDepot(int itemID, int amount);
    void SetItemPopupGB(int itemID, int amount);
    void CloseCommonItemDepot();

    void OnCreate() override;
    void OnStart() override;

    // What the items hold: depot_openings.cpp

    /// Plays over the rewards as they appear: the item rattles and bursts.
    Handle<SceneObject> openingEffect;
    Handle<Image> openingImage;

    void OpenItem(int itemID);
    void OpenMultiItem(int itemID, int multiIndex);
    static int ReturnTierFromArrowCrate(int crateIndex);
    static int ReturnTierFromRuneCrate(int crateIndex);

    // The colony box and the supply ship: colony_box.cpp

    template <class T>
    using PerResource = std::array<Handle<T>, DepotResource::Count>;

    Handle<SceneObject> colonyResourcePopupGB;
    Handle<Text> colonyResourceTitleText, colonyResourceButtonText;
    PerResource<Text> colonyResourceGuageTitleText, colonyResourceGuageAmountText;
    PerResource<Image> colonyResourceGuageImage;
    Handle<SceneObject> dropship;
    /// In the colony box, and over the depot in the lobby.
    Handle<Text> dropshipTimerText, dropshipLobbyTimerText;

    /// One period's production: a twelfth of the hourly output, however short the lab has made the period.
    void GetRewardFromColonyPerFiveMin();
    /// Produces for an absence, between two readings of the play clock.
    void AddResourceToColonyWhenFirstConnect(float prevTime, float currentTime);
    /// The period, in seconds.
    float CalculateDropshipComeTime() const;
    /// The ship is only a notice; the box fills without it.
    void DropshipCome();
    void DeactiveDropship();
    void SetDropshipTimer();
    /// Takes a `DepotResource`.
    float ReturnMaxOfColonyResourceInBox(int resourceType) const;
    void OpenColonyBox();
    void SetColonyBox();
    void ClickGetColonyReward();
    void CloseColonyBox();

private:
    // depot_manager.cpp
    /// The record's counter of an item that the depot opens; none for any other.
    static int* FindStock(int itemID);

    // depot_openings.cpp
    static void DescribeOpenings(TypeInfo& type);
    /// Raises the alert if there is not.
    bool CheckRoomFor(int itemID, int count);
    void Unpack(int itemID, int count);
    void OpenArrowCrates(int crateIndex, int count);
    void OpenRuneCrates(int crateIndex, int count);

    // colony_box.cpp
    static void DescribeColonyBox(TypeInfo& type);
};

} // namespace qw
