#pragma once

#include "platform/render/sprite_renderer.h"

#include <vector>

namespace qw {

/// What a unit standing at height `y` adds to its drawing order, so that lower ones are drawn in front.
int SortingOrderAtHeight(float y);

/// The sprites of one figure, remembered with their authored drawing orders so that they can be sorted and tinted as
/// one.
class BodySprites {
public:
    /// Takes every sprite in and below `body`. For creation hooks, while the orders are still the authored ones.
    void Collect(const SceneObject& body);

    void SortAtHeight(float y) const;
    void SetColor(Color color) const;

    SpriteRenderer& First() const { return *sprites_.at(0); }
    auto begin() const { return sprites_.begin(); }
    auto end() const { return sprites_.end(); }

private:
    std::vector<Handle<SpriteRenderer>> sprites_;
    std::vector<int> initSortingOrder_;
};

} // namespace qw
