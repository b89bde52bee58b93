#pragma once

#include "platform/scene/component.h"

namespace qw {

/// The player's view of the world: always 19.2 x 10.8 units, upright, centred on its object. Screen points are in the
/// interface's pixels, from (0, 0) at the lower left to (1920, 1080), whatever the size of the window.
class Camera : public Component {
    QW_COMPONENT(Camera, Component)

    static constexpr Vec2 kScreenSize{1920.0f, 1080.0f};
    static constexpr Color kDefaultBackground = Color::FromBytes(0x3a, 0x1f, 0x26);

    /// Shows wherever nothing is drawn.
    Color background = kDefaultBackground;

    /// The live camera that was enabled last; none if there is none.
    static Camera* Main();
    /// What the main camera sees. Without one, the view is centred on the origin.
    static Rect MainView();

    Rect View() const;
    Vec2 ScreenToWorldPoint(Vec2 point) const { return View().min + point / kPixelsPerUnit; }
    Vec2 WorldToScreenPoint(Vec2 point) const { return (point - View().min) * kPixelsPerUnit; }

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace qw
