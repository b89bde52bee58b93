#include "playtest/inspect.h"

#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/text.h"
#include "playtest/values.h"

#include <fmt/format.h>

#include <optional>
#include <set>

namespace qw {
namespace {

/// In pixels of the 1920 x 1080 canvas, less a little for rounding.
constexpr float kSmallestReadable = 25.5f;
constexpr float kSmallestTouch = 107.5f;

/// The area, in pixels of the canvas, in which the graphics of a control take a finger.
Vec2 TouchSize(const SceneObject& control)
{
    std::optional<Rect> area;
    const auto add = [&](const Graphic& graphic) {
        if (!graphic.IsLive() || !graphic.takesTouches)
            return;
        const Rect local = graphic.TouchArea();
        const Rect world = graphic.Object().Matrix().Bounds(local);
        area = area ? Rect{glm::min(area->min, world.min), glm::max(area->max, world.max)} : world;
    };
    for (const Graphic* graphic : control.GetAllInChildren<Graphic>())
        add(*graphic);
    return area ? area->Size() * kPixelsPerUnit : Vec2{0.0f};
}

/// Empty if there is none.
std::string FaultOf(const Text& label)
{
    const TextLayout& layout = label.Fitted();
    if (layout.MissingGlyphs() > 0)
        return "lacks a glyph";
    if (layout.Overflows())
        return "overflows its box";
    const float size = layout.FittedSize() * std::abs(label.Object().WorldScale().y) * kPixelsPerUnit;
    return size < kSmallestReadable ? fmt::format("is only {:.0f} px high", size) : "";
}

} // namespace

std::vector<std::string> InspectTouchTargets()
{
    std::vector<std::string> faults;
    for (const SceneObject* control : ListTappable()) {
        const Vec2 size = TouchSize(*control);
        if (size.x < kSmallestTouch || size.y < kSmallestTouch)
            faults.push_back(
                fmt::format("{} takes a finger in only {:.0f} x {:.0f} px", control->Path(), size.x, size.y));
    }
    return faults;
}

std::vector<std::string> InspectLabels(std::span<const std::string> mayBeEmpty)
{
    std::set<const SceneObject*> excused;
    for (const std::string& path : mayBeEmpty)
        std::ranges::copy(ObjectsAt(path), std::inserter(excused, excused.end()));

    std::vector<std::string> faults;
    for (const Text* label : World::Current().Tree().Root().GetAllInChildren<Text>()) {
        if (!label->IsLive())
            continue;
        const SceneObject& object = label->Object();
        if (label->Shown().empty()) {
            if (!excused.contains(&object))
                faults.push_back(object.Path() + " is empty");
        } else if (const std::string fault = FaultOf(*label); !fault.empty()) {
            faults.push_back(fmt::format("{} {} ({:.0f} x {:.0f}): {}", object.Path(), fault, object.Size().x,
                                         object.Size().y, label->Shown()));
        }
    }
    return faults;
}

} // namespace qw
