/*
 * Does the layout pass: canvases follow the camera, then the listed arrangers run from the root
 * down, and the scroll views settle last, when sizes and places are known. Arrangers enter and
 * leave the LayoutSystem's list as they are enabled and disabled, and done_ lets the pass skip
 * those that have already run.
 */
#include "platform/ui/arranger.h"

#include "platform/content/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace qw {

namespace {

int DepthOf(const SceneObject& object)
{
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

} // namespace

QW_DESCRIBE(Arranger) {}

void Arranger::ArrangeNow(const SceneObject& object)
{
    for (const auto& component : object.Components()) {
        if (auto* arranger = component->IsEnabled() ? dynamic_cast<Arranger*>(component.get()) : nullptr) {
            arranger->done_ = true;
            arranger->Arrange();
        }
    }
}

void Arranger::OnEnable()
{
    World::Current().Use<LayoutSystem>().arrangers_.push_back(this);
}

void Arranger::OnDisable()
{
    std::erase(World::Current().Use<LayoutSystem>().arrangers_, this);
}

void LayoutSystem::Run()
{
    for (Canvas* canvas : PointerRouter::Current().canvases)
        canvas->FollowCamera();

    std::vector<std::pair<int, Arranger*>> byDepth;
    for (Arranger* arranger : arrangers_) {
        arranger->done_ = false;
        byDepth.emplace_back(DepthOf(arranger->Object()), arranger);
    }
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Arranger*>::first);
    // ArrangeNow runs all the enabled arrangers of an object, so its further entries are skipped
    // here, as is an object that an outer arranger has already arranged.
    for (const auto& [depth, arranger] : byDepth)
        if (!arranger->done_)
            Arranger::ArrangeNow(arranger->Object());

    for (ScrollView* view : scrollViews)
        view->Settle();
}

} // namespace qw
