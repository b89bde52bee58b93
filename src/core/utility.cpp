/*
 * Fills a vector made as long as the child list, so copying needs no growth and leftover slots
 * stay null.
 */
#include "core/utility.h"

#include <algorithm>

namespace qw::Utility {

std::vector<SceneObject*> GetFirstChildren(const SceneObject& parent)
{
    std::vector<SceneObject*> children(parent.Children().size());
    std::ranges::copy_if(parent.Children(), children.begin(), &SceneObject::IsActive);
    return children;
}

} // namespace qw::Utility
