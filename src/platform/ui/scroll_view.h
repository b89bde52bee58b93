#pragma once

#include "platform/ui/touchable.h"

#include <functional>

namespace qw {

/// Slides `content` behind the window that its parent, the viewport, makes with a Mask. It follows a drag, glides on
/// after it, springs back from its ends and takes the wheel, all in real time. The content's place is its only state,
/// so code may also move the content itself.
class ScrollView : public Touchable {
    QW_COMPONENT(ScrollView, Touchable)

    Handle<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;

    /// How far it has been scrolled from the content's top left corner, rightwards and downwards.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    Vec2 ViewportSize() const { return content->Parent()->Size(); }

    // These stop at the ends. They hold for the content as it is at the frame's end, or when the view is next shown.
    void SetOffset(Vec2 offset);
    /// From 0 at the left and the top to 1 at the right and the bottom.
    void SetProgress(Vec2 progress);
    void ScrollToStart() { SetOffset(Vec2{0.0f}); }
    /// Brings something inside the content as near to the middle of the viewport as it can come.
    void ScrollTo(SceneObject& target);

    void Validate() const override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Keeps the content between its ends, once the layouts have given it its size.
    void Settle();

    bool Catch() override;
    bool TakesDrag(Vec2 travel) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { motion_ = Motion::Gliding; }
    bool OnWheel(float notches) override;
    void OnEnable() override;

private:
    enum class Motion { Resting, Dragged, Gliding };

    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2{0.0f}, MaxOffset()); }
    /// The change of offset that a finger's movement asks for.
    Vec2 ToOffset(Vec2 screenMovement) const;
    void MoveTo(Vec2 offset);
    void Request(std::function<Vec2()> offset);

    Motion motion_ = Motion::Resting;
    Vec2 velocity_{0.0f};
    Vec2 pulledTo_{0.0f}; ///< Where the drag would have it, but for the ends.
    std::function<Vec2()> requested_;
};

} // namespace qw
