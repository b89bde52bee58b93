#include "playtest/inspect.h"

#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "playtest/values.h"

#include <fmt/format.h>

#include <set>

namespace qw {
namespace {

/// In pixels of the 1920 x 1080 canvas, less a little for rounding.
constexpr float kSmallestReadable = 25.5f;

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
