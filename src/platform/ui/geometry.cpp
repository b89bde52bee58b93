/*
 * Converts points between the screen, the world and an object's own space, and moves or sizes an
 * object only when it is off by more than a hundredth.
 */
#include "platform/ui/geometry.h"

#include "platform/render/camera.h"

namespace qw {

namespace {

constexpr float kCloseEnough = 0.01f;

} // namespace

Vec2 ScreenToWorld(Vec2 point)
{
    return Camera::MainView().min + point / kPixelsPerUnit;
}

Vec2 WorldToScreen(Vec2 point)
{
    return (point - Camera::MainView().min) * kPixelsPerUnit;
}

Vec2 ScreenCenter(const SceneObject& object)
{
    return WorldToScreen(object.WorldRect().Center());
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 point)
{
    // A matrix with a zero determinant has no inverse, so this is tested first.
    if (object.Matrix().Determinant() == 0.0f)
        return std::nullopt;
    return object.Matrix().Inverse().Point(ScreenToWorld(point));
}

Rect RectInParent(const SceneObject& object)
{
    const Placement& local = object.Local();
    const Rect frame = object.Parent() ? object.Parent()->LocalRect() : Rect{};
    // The pivot picks a point between the two anchors: with anchors at 0 and 1 and a pivot of 0.5,
    // a frame from 0 to 200 gives 100, to which the position is added.
    const Vec2 origin =
        frame.min + glm::mix(local.anchor.min, local.anchor.max, local.pivot) * frame.Size() + local.pos;
    const Rect own = object.LocalRect();
    return {origin + own.min, origin + own.max};
}

void CenterInParent(SceneObject& object, Vec2 center)
{
    const Vec2 shift = center - RectInParent(object).Center();
    if (glm::length(shift) > kCloseEnough)
        object.SetLocalPosition(object.LocalPosition() + shift);
}

void Resize(SceneObject& object, Vec2 size)
{
    if (glm::distance(object.Size(), size) > kCloseEnough)
        object.SetSize(size);
}

} // namespace qw
