/*
 * Turns a frame part transparent while another popup that has a listed part is drawn over its own.
 * Parts are in a list shared through the World while enabled, and Affect asks IsCovered afresh, so
 * closing the upper popup brings the lower one's parts back.
 */
#include "platform/ui/popup_chrome.h"

#include "platform/content/describe.h"
#include "platform/scene/world.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pop_in.h"

#include <vector>

namespace qw {

namespace {

/// The frames on show, which list themselves.
struct ShownChrome {
    std::vector<const PopupChrome*> parts;
};

} // namespace

QW_DESCRIBE(PopupChrome) {}

void PopupChrome::OnEnable()
{
    World::Current().Use<ShownChrome>().parts.push_back(this);
}

void PopupChrome::OnDisable()
{
    std::erase(World::Current().Use<ShownChrome>().parts, this);
}

void PopupChrome::Affect(Look& look) const
{
    // Hiding by alpha keeps the part enabled and so in the list; disabling it would take it out.
    if (IsCovered())
        look.tint.a = 0.0f;
}

bool PopupChrome::IsCovered() const
{
    const SceneObject* own = Popup();
    if (!own)
        return false;
    for (const PopupChrome* part : World::Current().Use<ShownChrome>().parts) {
        const SceneObject* other = part->Popup();
        // `other != own` keeps the parts of one popup from hiding each other.
        if (other && other != own && DrawsOver(*other, *own))
            return true;
    }
    return false;
}

const SceneObject* PopupChrome::Popup() const
{
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (GetEnabled<PopIn>(*object))
            return object;
    return nullptr;
}

} // namespace qw
