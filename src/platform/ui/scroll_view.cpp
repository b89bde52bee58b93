/*
 * Moves `content` inside its parent and reads the offset back from where it lies. Code and the
 * wheel go through Request, which stops any motion; a finger goes through OnBeginDrag, OnDrag and
 * OnEndDrag, after which LateUpdate glides until the content rests. Settle must come after the
 * layouts: it repeats the last request against the final sizes, or else clamps resting content.
 */
#include "platform/ui/scroll_view.h"

#include "platform/content/describe.h"
#include "platform/ui/arranger.h"
#include "platform/ui/geometry.h"

#include <utility>

namespace qw {

namespace {

// Rates are shares a second, speeds pixels a second.
constexpr float kFriction = 3.0f;
constexpr float kEndFriction = 30.0f;
constexpr float kSpring = 14.0f;
constexpr float kVelocityTracking = 25.0f;
constexpr float kRestSpeed = 20.0f;
constexpr float kCatchSpeed = 300.0f;
constexpr float kMaxSpeed = 6000.0f;
constexpr float kRestDistance = 0.5f;
constexpr float kMaxOverpull = 160.0f;
constexpr float kWheelStep = 140.0f;

/// What is left after this frame of something that dies away at `rate`.
float Decay(float rate)
{
    return std::exp(-rate * Time::RealDelta());
}

} // namespace

QW_DESCRIBE(ScrollView)
{
    QW_FIELDS(content, horizontal, vertical);
    QW_OPERATIONS(ScrollToStart);
}

Vec2 ScrollView::Offset() const
{
    const Rect viewport = content->Parent()->LocalRect();
    const Rect rect = RectInParent(*content);
    // y points up, so content moved 100 up has a y offset of 100.
    return Vec2{viewport.min.x - rect.min.x, rect.max.y - viewport.max.y} * Axes();
}

Vec2 ScrollView::MaxOffset() const
{
    return glm::max(content->Size() - ViewportSize(), 0.0f) * Axes();
}

void ScrollView::SetOffset(Vec2 offset)
{
    Request([offset] { return offset; });
}

void ScrollView::SetProgress(Vec2 progress)
{
    Request([this, progress] { return progress * MaxOffset(); });
}

void ScrollView::ScrollTo(SceneObject& target)
{
    // The target is held by a Handle and tested on each run, since it may be gone by the time
    // Settle calls this.
    Request([this, target = Handle(&target)] {
        if (!target || !target->IsWithin(*content))
            return Offset();
        Vec2 center = target->LocalRect().Center();
        for (const SceneObject* step = target; step != content; step = step->Parent())
            center = center * step->LocalScale() + RectInParent(*step).min - step->LocalRect().min;
        const Rect rect = content->LocalRect();
        return Vec2{center.x - rect.min.x, rect.max.y - center.y} - ViewportSize() * 0.5f;
    });
}

void ScrollView::Request(std::function<Vec2()> offset)
{
    // Leaving Dragged makes OnDrag ignore the rest of a drag under way.
    motion_ = Motion::Resting;
    velocity_ = Vec2{0.0f};
    // MaxOffset reads the content's size, so the layout must be brought up to date before the
    // clamp.
    Arranger::ArrangeNow(*content);
    MoveTo(Clamped(offset()));
    requested_ = std::move(offset);
}

void ScrollView::MoveTo(Vec2 offset)
{
    const Vec2 shift = (offset - Offset()) * Axes();
    CenterInParent(*content, RectInParent(*content).Center() + Vec2{-shift.x, shift.y});
}

void ScrollView::Validate() const
{
    Expect(content != &Object() && content->IsWithin(Object()), "content that lies inside the scroll view");
}

void ScrollView::OnEnable()
{
    World::Current().Use<LayoutSystem>().scrollViews.push_back(this);
}

void ScrollView::OnDisable()
{
    std::erase(World::Current().Use<LayoutSystem>().scrollViews, this);
    motion_ = Motion::Resting;
    // `requested_` stays, so a request made while hidden is still there for the next Settle.
    velocity_ = Vec2{0.0f};
}

void ScrollView::LateUpdate()
{
    if (motion_ != Motion::Gliding)
        return;
    const Vec2 offset = Offset() + velocity_ * Time::RealDelta();
    const Vec2 beyond = offset - Clamped(offset);
    for (const int axis : {0, 1})
        velocity_[axis] *= Decay(beyond[axis] == 0.0f ? kFriction : kEndFriction);
    // At 60 frames a second Decay(kSpring) is about 0.79, so of 100 pixels past an end 79 are left
    // after one frame.
    MoveTo(offset - beyond * (1.0f - Decay(kSpring)));
    if (glm::length(velocity_) < kRestSpeed && glm::length(beyond) < kRestDistance)
        motion_ = Motion::Resting;
}

void ScrollView::Settle()
{
    // A request is used once. Without one, dragged or gliding content is left alone, or the clamp
    // would undo its overpull.
    if (const auto requested = std::exchange(requested_, {}))
        MoveTo(Clamped(requested()));
    else if (motion_ == Motion::Resting)
        MoveTo(Clamped(Offset()));
}

bool ScrollView::Catch()
{
    // The glide loses its speed but stays Gliding, so content caught past an end still springs
    // back.
    return motion_ == Motion::Gliding && glm::length(std::exchange(velocity_, Vec2{0.0f})) > kCatchSpeed;
}

Vec2 ScrollView::ToOffset(Vec2 screenMovement) const
{
    const SceneObject& viewport = *content->Parent();
    const auto from = ScreenToLocal(viewport, Vec2{0.0f});
    const auto to = ScreenToLocal(viewport, screenMovement);
    const Vec2 movement = from && to ? *to - *from : Vec2{0.0f};
    return Vec2{-movement.x, movement.y} * Axes();
}

bool ScrollView::TakesDrag(Vec2 travel) const
{
    return glm::length(travel * Axes()) > kDragThreshold;
}

void ScrollView::OnBeginDrag(const Pointer&)
{
    motion_ = Motion::Dragged;
    velocity_ = Vec2{0.0f};
    pulledTo_ = Offset();
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    if (motion_ != Motion::Dragged)
        return;
    const Vec2 before = Offset();
    pulledTo_ += ToOffset(pointer.delta);
    const Vec2 beyond = pulledTo_ - Clamped(pulledTo_);
    // The pull past an end nears 160 but does not reach it: 320 pixels beyond show as 320 * 160 /
    // 640 = 80. It is worked out from `pulledTo_`, so the resistance does not pile up from frame
    // to frame.
    MoveTo(Clamped(pulledTo_) + beyond * kMaxOverpull / (glm::abs(beyond) + 2.0f * kMaxOverpull));
    if (Time::RealDelta() > 0.0f) {
        const Vec2 velocity = glm::clamp((Offset() - before) / Time::RealDelta(), -kMaxSpeed, kMaxSpeed);
        // At 60 frames a second about a third of the new speed is blended in, which evens out a
        // jerky last frame.
        velocity_ = glm::mix(velocity, velocity_, Decay(kVelocityTracking));
    }
}

bool ScrollView::OnWheel(float notches)
{
    if (MaxOffset() == Vec2{0.0f})
        return false;
    SetOffset(Offset() - notches * kWheelStep * (vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f}));
    return true;
}

} // namespace qw
