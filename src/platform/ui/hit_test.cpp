/*
 * Finds what a finger would touch by walking the widget trees in drawing order. TopmostAt runs
 * Search over each canvas that is not nested and keeps the hit with the greatest depth, then the
 * later place in the scene. FindTouchPoint goes the other way: it tries points on an object and
 * asks TopmostAt whether a touch there would reach it, and ListTappable rests on that. Nothing is
 * stored between calls.
 */
#include "platform/ui/hit_test.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/geometry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/pointer_router.h"

#include <algorithm>

namespace qw {

namespace {

/// The places in a rectangle at which a finger is tried, as shares of its size from its centre.
constexpr std::array<float, 3> kProbes{0.0f, -0.35f, 0.35f};

struct Hit {
    SceneObject* object = nullptr;
    std::pair<SortingLayer, int> depth{};
};

bool Contains(const SceneObject& object, Rect area, Vec2 point)
{
    const auto local = ScreenToLocal(object, point);
    return local && area.Contains(*local);
}

bool TakesTouchAt(const SceneObject& object, Vec2 point)
{
    // A graphic decides for its whole object: if it is disabled or lets touches through, a
    // touchable beside it does not take them instead.
    if (const Graphic* graphic = object.Get<Graphic>())
        return graphic->IsEnabled() && graphic->takesTouches && Contains(object, graphic->TouchArea(), point);
    return GetEnabled<Touchable>(object) && Contains(object, object.LocalRect(), point);
}

/// Goes back to front, so of two hits at one depth the later is kept.
void Search(SceneObject& object, Vec2 point, std::pair<SortingLayer, int> depth, Hit& best)
{
    if (const CanvasGroup* group = GetEnabled<CanvasGroup>(object); group && !group->takesTouches)
        return;
    // A nested canvas replaces the depth instead of adding to it. The depth is passed by value, so
    // siblings keep their parent's.
    if (const Canvas* canvas = GetEnabled<Canvas>(object))
        depth = {canvas->sortingLayer, canvas->order};
    if ((!best.object || depth >= best.depth) && TakesTouchAt(object, point))
        best = {&object, depth};
    // Tested after the object itself, since a mask limits its children and not its own graphic,
    // whose touch area may reach past the rectangle.
    if (GetEnabled<Mask>(object) && !Contains(object, object.LocalRect(), point))
        return;
    for (SceneObject* child : object.Children())
        if (child->IsActive())
            Search(*child, point, depth, best);
}

/// Sorts as the scene does.
std::vector<size_t> PlaceInScene(const SceneObject& object)
{
    // The sibling indices from the root down, such as {0, 2} for a root's third child. Vectors
    // compare item by item and a prefix is the smaller, so a child at {0, 2, 1} lies over its
    // parent.
    std::vector<size_t> place = object.Parent() ? PlaceInScene(*object.Parent()) : std::vector<size_t>{};
    place.push_back(object.SiblingIndex());
    return place;
}

/// The sorting layer and order of the canvas that draws the object.
std::pair<SortingLayer, int> DepthOf(const SceneObject& object)
{
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const Canvas* canvas = GetEnabled<Canvas>(*above))
            return {canvas->sortingLayer, canvas->order};
    return {};
}

void CollectTappable(SceneObject& object, std::vector<SceneObject*>& found)
{
    const bool answers = std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && component->Type().IsA(Touchable::StaticType()) &&
               static_cast<const Touchable&>(*component).IsTappable();
    });
    // The search may walk the canvases nine times, so it is left out for objects that do not
    // answer.
    if (answers && FindTouchPoint(object))
        found.push_back(&object);
    for (SceneObject* child : object.Children())
        if (child->IsActive())
            CollectTappable(*child, found);
}

} // namespace

SceneObject* TopmostAt(Vec2 point)
{
    Hit best;
    for (const Canvas* canvas : PointerRouter::Current().canvases) {
        // Nested canvases are skipped because Search reaches them from the outer one.
        Hit hit;
        if (!canvas->IsNested())
            Search(canvas->Object(), point, {}, hit);
        if (!hit.object)
            continue;
        if (!best.object || hit.depth > best.depth ||
            (hit.depth == best.depth && PlaceInScene(*hit.object) > PlaceInScene(*best.object)))
            best = hit;
    }
    return best.object;
}

std::optional<Vec2> FindTouchPoint(const SceneObject& object)
{
    if (!object.IsActive())
        return std::nullopt;
    // A button is not reached through another one that lies on it.
    const bool isPressable = PressTargetOf(&object) == &object;
    const Rect rect = object.WorldRect();
    // The centre comes first. On an object of 200 by 100 pixels the other points lie 70 to the
    // side, 35 up or down, or both.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = WorldToScreen(rect.Center() + rect.Size() * Vec2{x, y});
            const SceneObject* hit = Rect{Vec2{0.0f}, Camera::kScreenSize}.Contains(point) ? TopmostAt(point) : nullptr;
            // A pressable object must be the one that the touch would press, for a button inside
            // it takes its own presses. For others a hit on anything within will do.
            if (hit && (isPressable ? PressTargetOf(hit) == &object : hit->IsWithin(object)))
                return point;
        }
    }
    return std::nullopt;
}

bool DrawsOver(const SceneObject& front, const SceneObject& back)
{
    const auto frontDepth = DepthOf(front), backDepth = DepthOf(back);
    return frontDepth != backDepth ? frontDepth > backDepth : PlaceInScene(front) > PlaceInScene(back);
}

std::vector<SceneObject*> ListTappable()
{
    std::vector<SceneObject*> found;
    for (const Canvas* canvas : PointerRouter::Current().canvases)
        if (!canvas->IsNested())
            CollectTappable(canvas->Object(), found);
    return found;
}

} // namespace qw
