#pragma once

#include "platform/scene/event.h"
#include "platform/ui/text.h"
#include "platform/ui/touchable.h"

namespace qw {

/// A line that the player types. A tap gives it the keyboard; the enter key or a touch elsewhere takes it away.
class TextInput : public Touchable {
    QW_COMPONENT(TextInput, Touchable)

    std::string text;
    /// In characters.
    int maxLength = 32;
    Handle<Text> label;
    /// Seen while the field is empty and idle.
    Handle<Text> placeholder;
    Event onChange, onSubmit;
    /// When a tap gives it the keyboard.
    Event onFocus;

    bool HasFocus() const { return focused_; }
    void SetFocus(bool focused);

    bool TakesPresses() const override { return true; }
    void OnClick() override;
    void OnDisable() override { SetFocus(false); }
    void Update() override;
    void LateUpdate() override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    void Edit(std::string_view typed);

    bool focused_ = false;
};

} // namespace qw
