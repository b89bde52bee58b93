#pragma once

#include "platform/content/type_info.h"
#include "platform/scene/component.h"

namespace qw {

class DrawList;

/// What the objects above a widget do to its picture. It changes nothing in the scene, so neither layouts nor touches
/// notice a button sinking or a popup popping in.
struct Look {
    Affine warp; ///< From the world to the world.
    Color tint;

    Affine ToWorld(const SceneObject& object) const { return warp * object.Matrix(); }
    void ScaleAbout(Vec2 point, Vec2 scale)
    {
        warp = warp * Affine{{scale.x, 0.0f}, {0.0f, scale.y}, point * (1.0f - scale)};
    }
};

/// A component that its canvas draws, in sibling order.
class Widget : public Component {
    QW_COMPONENT(Widget, Component)

    /// Changes the look of its object and of all below it.
    virtual void Affect(Look&) const {}
    virtual void Draw(DrawList&, const Look&) const {}
    virtual bool ClipsChildren() const { return false; }
};

/// The object's first enabled component that is a T; none if there is none.
template <class T>
T* GetEnabled(const SceneObject& object)
{
    for (const auto& component : object.Components())
        if (component->IsEnabled() && component->Type().IsA(T::StaticType()))
            return static_cast<T*>(component.get());
    return nullptr;
}

} // namespace qw
