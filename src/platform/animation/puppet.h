#pragma once

#include "platform/animation/controller.h"
#include "platform/scene/scene_object.h"

namespace qw {

/// The strings between a controller's clips and one rig: every value that any of the clips moves, with its rest value.
/// A value that somebody else has written since the last pose becomes the new rest value, so code may place, scale and
/// tint what is animated.
class Puppet {
public:
    /// Throws a ContentError if the rig lacks what a track needs.
    Puppet(SceneObject& rig, const Controller& controller);

    /// Takes the pose of a state at `time`, from 0 to 1. A `weight` below 1 mixes it with the remembered pose.
    void Pose(size_t state, float time, float weight);
    void RememberPose();
    void Rest();

private:
    /// One number of the rig.
    struct Dial {
        Handle<SceneObject> part;
        Channel channel;
        float* field; ///< None for position, rotation and scale.
        float rest = 0.0f, written = 0.0f;
        float value = 0.0f, remembered = 0.0f; ///< Relative to rest.

        float Read() const;
        void Write();
    };

    /// A part's sprite, or else whether it is shown. Between clips that key it, it is left to others.
    struct Switch {
        Handle<SceneObject> part;
        Sprite* sprite;
        Sprite restSprite;
        bool restActive = true;
        bool held = false;
        const Track* track = nullptr;
        int key = -1;

        void Write();
    };

    /// Ties a track to the dial or switch of that index.
    struct Tie {
        const Track* track;
        size_t index;
    };

    void TieTrack(SceneObject& rig, const Track& track);
    bool TieColors(SceneObject& part, const Track& track);
    void TieDial(SceneObject& part, const Track& track, float* field);
    void TieSwitch(SceneObject& part, const Track& track, Sprite* sprite);
    void Clear();
    void Write();

    std::vector<Dial> dials_;
    std::vector<Switch> switches_;
    std::vector<std::vector<Tie>> tiesByState_;
};

} // namespace qw
