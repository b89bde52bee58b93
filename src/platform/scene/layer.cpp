/*
 * Numbers layer names in the order of their first use, with one list for the whole program.
 */
#include "platform/scene/layer.h"

#include "platform/base/content_error.h"
#include "platform/base/strings.h"

#include <algorithm>
#include <deque>
#include <string>

namespace qw {
namespace {

std::deque<std::string>& Names()
{
    // A deque keeps its strings in place as it grows, so views from Name stay valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer Layer::Named(std::string_view name)
{
    const auto index = static_cast<size_t>(std::ranges::find(Names(), name) - Names().begin());
    if (index == Names().size()) {
        // An index must fit one bit of LayerMask.
        Expect(index < kCount, "at most 32 layers");
        Names().emplace_back(name);
    }
    return {static_cast<int>(index)};
}

std::string_view Layer::Name() const
{
    return Names()[index];
}

LayerMask LayerMask::Of(std::string_view names)
{
    LayerMask mask;
    // If "Enemy" is layer 1, "Default Enemy" gives bits 3. Unknown names become new layers here
    // too.
    for (const std::string_view name : Split(names))
        mask.bits |= 1u << Layer::Named(name).index;
    return mask;
}

} // namespace qw
