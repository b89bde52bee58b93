/*
 * Fills a draw list by walking the current world from its root, each object before its children,
 * between the list's Begin and End.
 */
#include "platform/render/drawable.h"

#include "platform/content/describe.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"

namespace qw {
namespace {

void CollectBelow(const SceneObject& parent, DrawList& list)
{
    for (const SceneObject* object : parent.Children()) {
        // An inactive object hides everything below it too.
        if (!object->IsActive())
            continue;
        bool childrenDrawn = false;
        for (const auto& component : object->Components()) {
            if (auto* drawable = component->IsLive() ? dynamic_cast<Drawable*>(component.get()) : nullptr) {
                // Set anew for each drawable, because the list keeps whatever order was set last.
                list.SetOrder(drawable->sortingLayer, drawable->order);
                drawable->Draw(list);
                childrenDrawn |= drawable->DrawsChildren();
            }
        }
        // One component that draws the children is enough; walking on would add them twice.
        if (!childrenDrawn)
            CollectBelow(*object, list);
    }
}

} // namespace

QW_DESCRIBE(Drawable)
{
    QW_FIELDS(sortingLayer, order);
}

void CollectScene(DrawList& list, Vec2 pixels)
{
    const Camera* camera = Camera::Main();
    list.Begin(Camera::MainView(), pixels, camera ? camera->background : Camera::kDefaultBackground);
    CollectBelow(World::Current().Tree().Root(), list);
    list.End();
}

} // namespace qw
