// SceneObject: its place in its parent and in the world.

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace qw {
namespace {

// With `squashes` the result is the cosine itself, so 60 degrees gives 0.5 and 120 gives -0.5.
// Without it only the side that faces the viewer counts: 60 gives 1 and 120 gives -1.
float TiltFactor(float degrees, bool squashes)
{
    const float cosine = std::cos(Radians(degrees));
    return squashes ? cosine : (cosine < 0.0f ? -1.0f : 1.0f);
}

// Rotations turn the other way inside a mirrored object.
float Handedness(const SceneObject& object)
{
    return object.Matrix().Determinant() < 0.0f ? -1.0f : 1.0f;
}

} // namespace

void SceneObject::SetLocal(const Placement& placement)
{
    local_ = placement;
    Moved();
}

void SceneObject::SetLocalPosition(Vec2 position)
{
    // The exchange stores the new value and yields the old one, so setting an unchanged position
    // does not walk the children.
    if (std::exchange(local_.pos, position) != position)
        Moved();
}

void SceneObject::SetLocalRotation(float degrees)
{
    if (std::exchange(local_.rotation, degrees) != degrees)
        Moved();
}

void SceneObject::SetLocalScale(Vec2 scale)
{
    if (std::exchange(local_.scale, scale) != scale)
        Moved();
}

void SceneObject::SetTilt(Vec2 degrees)
{
    if (std::exchange(local_.tilt, degrees) != degrees)
        Moved();
}

Vec2 SceneObject::Size() const
{
    if (stale_)
        Recompute();
    return size_;
}

void SceneObject::SetSize(Vec2 size)
{
    // Only the part beyond the anchor span is stored, and Recompute adds the span again. With a
    // span of 100, a size of 130 is kept as 30; if the span grows to 150, the size becomes 180.
    const Vec2 beyondAnchor = size - AnchorSpan();
    if (std::exchange(local_.size, beyondAnchor) != beyondAnchor)
        Moved();
}

void SceneObject::SetPosition(Vec2 position)
{
    // A parent whose scale has collapsed to zero has no inverse, so the position then stays as it
    // was. AnchorPoint is subtracted because Recompute adds it.
    if (!parent_)
        SetLocalPosition(position);
    else if (const Affine& outer = parent_->Matrix(); outer.Determinant() != 0.0f)
        SetLocalPosition(outer.Inverse().Point(position) - AnchorPoint());
}

float SceneObject::Rotation() const
{
    // A mirrored parent at 30 degrees with a local rotation of 10 gives 30 - 10 = 20.
    return parent_ ? parent_->Rotation() + Handedness(*parent_) * local_.rotation : local_.rotation;
}

void SceneObject::SetRotation(float degrees)
{
    // The factor is 1 or -1 and so undoes itself: for 20 degrees under that parent, -1 * (20 - 30)
    // gives back 10.
    SetLocalRotation(parent_ ? Handedness(*parent_) * (degrees - parent_->Rotation()) : degrees);
}

Vec2 SceneObject::Right() const
{
    const Vec2 direction = Direction(Rotation());
    return local_.tilt.y == 0.0f ? direction : direction * TiltFactor(local_.tilt.y, false);
}

Vec2 SceneObject::AnchorSpan() const
{
    return parent_ ? parent_->Size() * (local_.anchor.max - local_.anchor.min) : Vec2{0.0f};
}

Vec2 SceneObject::AnchorPoint() const
{
    if (!parent_ || parent_->Size() == Vec2{0.0f})
        return Vec2{0.0f};
    // Both points are fractions of the parent's size. With a width of 200, anchors 0 and 1, pivot
    // 0.25 and a parent pivot of 0.5, x is 200 * (0.25 - 0.5) = -50.
    return parent_->Size() * (glm::mix(local_.anchor.min, local_.anchor.max, local_.pivot) - parent_->local_.pivot);
}

void SceneObject::Recompute() const
{
    // Must come first, since the tilt below depends on `size_`. AnchorSpan asks for the parent's
    // size, which brings a stale parent up to date before its child.
    size_ = local_.size + AnchorSpan();

    Vec2 scale = local_.scale;
    if (local_.tilt != Vec2{0.0f}) {
        const bool squashes = size_ != Vec2{0.0f};
        scale *= Vec2{TiltFactor(local_.tilt.y, squashes), TiltFactor(local_.tilt.x, squashes)};
    }
    const Vec2 right = local_.rotation == 0.0f ? Vec2{1.0f, 0.0f} : Direction(local_.rotation);
    const Affine own{right * scale.x, Vec2{-right.y, right.x} * scale.y, AnchorPoint() + local_.pos};
    matrix_ = parent_ ? parent_->Matrix() * own : own;
    stale_ = false;
}

void SceneObject::Moved()
{
    // An object that is stale already has passed the word to its children, so the walk ends here.
    // The flag is set before OnMoved, so a component that moves the object again without reading
    // it does not start a second round.
    if (std::exchange(stale_, true))
        return;
    if (watchesMoves_)
        for (const auto& component : components_)
            component->OnMoved();
    for (SceneObject* child : children_)
        child->Moved();
}

} // namespace qw
