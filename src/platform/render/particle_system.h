#pragma once

#include "platform/base/random_stream.h"
#include "platform/render/drawable.h"

#include <optional>

namespace qw {

/// Where particles are born: anywhere in an ellipse, on its rim, or anywhere in a box.
QW_ENUM(EmitterShape, Disc, Ring, Box);

/// Sparks, smoke and confetti. A particle's whole flight follows from its birth and its age, and births are worked out
/// only when a frame is drawn, so an effect needs no updates. It has random numbers of its own and never affects play.
/// Each Vec2 below but `area` is a range to pick from.
class ParticleSystem : public Drawable {
    QW_COMPONENT(ParticleSystem, Drawable)

    // When particles are born
    int burst = 0;  ///< At the start, and again with every loop.
    float rate = 0; ///< Each second of the duration.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    bool realTime = false;

    // How they set out
    EmitterShape shape = EmitterShape::Disc;
    Vec2 area{0.0f}; ///< The shape's width and height.
    /// They fly within a fan of `spread` degrees around `direction`. With the full circle, away from the centre.
    float direction = 90;
    float spread = 360;
    Vec2 speed{0.0f};
    Vec2 lifetime{1.0f};
    /// Left behind where they were born, instead of moving with the object.
    bool worldSpace = false;

    // How they fly
    float gravity = 0; ///< Always down the screen.
    float drag = 0;
    float orbit = 0; ///< Degrees a second around the centre.
    Vec2 angle{0.0f};
    Vec2 spin{0.0f};
    bool faceMotion = false;

    // How they look
    std::vector<Sprite> sprites; ///< Each particle picks one of these, and one of the `colors`.
    std::vector<Color> colors;
    Color startColor;     ///< Tints those born from now on.
    Vec2 startSize{1.0f}; ///< Times the sprite's own.
    /// Values spread evenly from birth to death, which multiply the above.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;
    bool additive = false;

    // These three act on the systems on the children too, so an effect is played by its top object.

    /// Starts from the beginning. Particles in flight fly on.
    void Play();
    /// No more are born.
    void Stop();
    /// Removes those in flight.
    void Clear();

    /// Whether particles are still to be born, or may be in flight.
    bool IsPlaying() const;

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        double birth;
        float lifetime;
        Affine space;
        Vec2 start;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        Color color;
        Sprite sprite;
    };

    double Now() const;
    float LongestLife() const { return std::max(lifetime.x, lifetime.y); }
    void Restart();
    void CatchUp(double now);
    void Bear(double birth, const Affine& space);
    float Pick(Vec2 range) { return random_.Range(range.x, range.y); }
    void Draw(DrawList& list, const Particle& particle, float age) const;

    RandomStream random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    double start_ = 0;
    double end_ = 0;
    /// Births up to and including this time have been dealt with.
    double bornUntil_ = 0;
    std::optional<Vec2> lastOrigin_;
};

} // namespace qw
