#pragma once

#include "platform/scene/component.h"

namespace qw {

class Button;
class CommonItemSlot;
class Image;
class Text;

/// One day of a daily pack's calendar: its items, and the button that claims them.
class DailyPackSlot : public Component {
    QW_COMPONENT(DailyPackSlot, Component)

    static constexpr size_t kItemsPerDay = 4;

    Handle<Text> dayText;
    std::array<Handle<CommonItemSlot>, kItemsPerDay> commonItemSlot;
    Handle<Button> getButton;
    Handle<Image> getButtonImage;
    Handle<Text> getButtonText;

    void ShowState(bool due, bool claimed);

    void OnDestroy() override;
};

} // namespace qw
