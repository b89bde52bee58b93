#pragma once

#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace qw {

/// A component that sizes its own object or places that object's children, at the end of every frame.
class Arranger : public Component {
    QW_COMPONENT(Arranger, Component)

    /// Runs the object's arrangers now, hidden or not, for code that cannot wait for the frame's end.
    static void ArrangeNow(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Arrange() = 0;

private:
    friend class LayoutSystem;

    bool done_ = false;
};

class ScrollView;

/// Keeps the canvases on the camera, runs the live arrangers, outer ones first, and then settles the scroll views.
class LayoutSystem : public System {
public:
    LayoutSystem() : System(Phase::Layout) {}

    void Run() override;

    /// The live ones, which list themselves.
    std::vector<ScrollView*> scrollViews;

private:
    friend class Arranger;

    std::vector<Arranger*> arrangers_;
};

} // namespace qw
