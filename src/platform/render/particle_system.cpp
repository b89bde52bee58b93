/*
 * Simulates particles without stepping them. Restart only fixes when births start and end, and
 * nothing else happens until Draw. Draw has CatchUp make the births that fell since the last drawn
 * frame, drops the particles whose life is over, and computes the place, turn and colour of the
 * others straight from their age. bornUntil_ carries the progress from one draw to the next.
 */
#include "platform/render/particle_system.h"

#include "platform/content/describe.h"

#include <algorithm>
#include <limits>

namespace qw {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kShortestDuration = 0.01f;
constexpr float kFullCircle = 360;
/// Less drag than this is none: the flight's formula divides by it.
constexpr float kLeastDrag = 0.01f;
/// An emitter that was drawn longer ago than this is not taken to have moved straight from there.
constexpr double kLongestTrail = 0.1;
// ForEachBeat leaves out a time equal to `after`, so Restart sets bornUntil_ this much before the
// start. Otherwise the burst at the start itself would be skipped.
constexpr double kInstant = 1e-6;

using qw::Mix;

float Mix(float from, float to, float t)
{
    return std::lerp(from, to, t);
}

template <class Value>
Value OverLife(const std::vector<Value>& keys, float share, Value neutral)
{
    if (keys.size() < 2)
        return keys.empty() ? neutral : keys.front();
    // The keys lie evenly across 0..1. Of three keys, a share of 0.75 gives place 1.5, halfway
    // between the last two. At a share of 1 the limit on `key` keeps key + 1 inside the list.
    const float place = share * static_cast<float>(keys.size() - 1);
    const std::size_t key = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return Mix(keys[key], keys[key + 1], place - static_cast<float>(key));
}

template <class Value>
Value OneOf(const std::vector<Value>& values, RandomStream& random)
{
    return values.empty() ? Value{} : values[random.Range(0, static_cast<int>(values.size()))];
}

Affine Turned(float degrees, float scale, Vec2 origin)
{
    const Vec2 right = Direction(degrees) * scale;
    return {right, {-right.y, right.x}, origin};
}

/// Calls `action` with each of the times start, start + period, ... that lies after `after` and up to `until`.
void ForEachBeat(double start, double period, double after, double until, const auto& action)
{
    // Begins with the beat at or before `after`, which the test then drops. With start 10, period
    // 0.5, after 10.6 and until 11.5, it begins at 10.5 and calls for 11 and 11.5.
    for (double beat = std::max(0.0, std::floor((after - start) / period)); start + beat * period <= until; ++beat)
        if (const double time = start + beat * period; time > after)
            action(time);
}

} // namespace

QW_DESCRIBE(ParticleSystem)
{
    QW_FIELDS(burst, rate, duration, delay, loop, playOnEnable, realTime);
    QW_FIELDS(shape, area, direction, spread, speed, lifetime, worldSpace);
    QW_FIELDS(gravity, drag, orbit, angle, spin, faceMotion);
    QW_FIELDS(sprites, colors, startColor, startSize, sizeOverLife, alphaOverLife, colorOverLife, additive);
    QW_OPERATIONS(Play, Stop, Clear, IsPlaying);
}

void ParticleSystem::Validate() const
{
    Expect(!sprites.empty(), "at least one sprite");
    Expect(burst >= 0 && rate >= 0 && (burst > 0 || rate > 0), "a burst or a rate above 0");
    Expect(lifetime.x > 0 && lifetime.y > 0, "a lifetime above 0");
    Expect(duration >= kShortestDuration, "a duration of at least 0.01");
    // Bursts of a loop overlap when particles outlive it: a life of 2.5 with a duration of 1 can
    // have 3 bursts in flight.
    const float bursts = loop ? std::ceil(LongestLife() / duration) : 1;
    Expect(static_cast<float>(burst) * bursts + rate * LongestLife() <= kMostParticles,
           "at most 2000 particles at a time");
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        if (system->IsLive())
            system->Restart();
}

void ParticleSystem::Stop()
{
    // An end that has already passed stays. Stopping during the delay puts the end before the
    // start, so nothing is born.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        system->end_ = std::min(system->end_, system->Now());
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->particles_.clear();
        // Births that were due since the last draw count as dealt with, or the next draw would
        // still bring them.
        system->bornUntil_ = system->Now();
    }
}

bool ParticleSystem::IsPlaying() const
{
    return playing_ && Now() < end_ + LongestLife();
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable()
{
    playing_ = false;
    particles_.clear();
}

double ParticleSystem::Now() const
{
    return realTime ? Time::RealNow() : Time::Now();
}

void ParticleSystem::Restart()
{
    // The slot makes systems that start in the same frame differ.
    random_ = RandomStream(Time::FrameNumber() << 32 | Slot());
    playing_ = true;
    start_ = Now() + delay;
    end_ = loop ? std::numeric_limits<double>::infinity() : start_ + (rate > 0 ? duration : 0);
    bornUntil_ = start_ - kInstant;
    // Otherwise the first births would trail from where the object was drawn in the previous run.
    lastOrigin_.reset();
}

void ParticleSystem::CatchUp(double now)
{
    const Affine& matrix = Object().Matrix();
    const double since = bornUntil_;
    const bool trailing = lastOrigin_ && now - since < kLongestTrail;
    // A fast emitter leaves an even trail, not a clump at each frame's position.
    const auto bear = [&](double birth) {
        // Births lie after `since` and no later than `now`, so the divisor is above 0. Drawn at
        // 1.00 and now at 1.04, a birth at 1.01 gets a quarter of the way.
        const auto share = static_cast<float>((birth - since) / (now - since));
        Bear(birth, {matrix.x, matrix.y, trailing ? glm::mix(*lastOrigin_, matrix.origin, share) : matrix.origin});
    };

    // Anything born earlier would be dead by now, so a long time without drawing does not cause a
    // flood of births.
    const double after = std::max(since, now - LongestLife());
    const double until = std::min(now, end_);
    // Without a loop, the limit leaves only the beat at the start itself.
    ForEachBeat(start_, duration, after, loop ? until : std::min(until, start_), [&](double birth) {
        for (int i = 0; i < burst; ++i)
            bear(birth);
    });
    if (rate > 0)
        ForEachBeat(start_, 1.0 / rate, after, until, bear);
    bornUntil_ = std::max(since, now);
    lastOrigin_ = matrix.origin;
}

void ParticleSystem::Bear(double birth, const Affine& space)
{
    float outward = random_.Range(0.0f, kFullCircle);
    Vec2 start = Direction(outward) * area / 2.0f;
    if (shape == EmitterShape::Disc) {
        // The root spreads them evenly over the area. Without it they would crowd at the centre.
        start *= std::sqrt(random_.Value());
    } else if (shape == EmitterShape::Box) {
        start = Vec2{random_.Value() - 0.5f, random_.Value() - 0.5f} * area;
        // The exact centre has no direction, as in a box of no size, so the random one stays.
        outward = start == Vec2{0.0f} ? outward : AngleOf(start);
    }
    const float heading = spread >= kFullCircle ? outward : direction + (random_.Value() - 0.5f) * spread;
    particles_.push_back({birth, Pick(lifetime), space, start, Direction(heading) * Pick(speed), Pick(angle),
                          Pick(spin), Pick(startSize), OneOf(colors, random_) * startColor, OneOf(sprites, random_)});
}

void ParticleSystem::Draw(DrawList& list)
{
    const double now = Now();
    if (playing_)
        CatchUp(now);
    // Comes after CatchUp, which may bring particles whose own, shorter life is over already.
    std::erase_if(particles_, [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    for (const Particle& particle : particles_)
        Draw(list, particle, static_cast<float>(now - particle.birth));
}

void ParticleSystem::Draw(DrawList& list, const Particle& particle, float age) const
{
    // How far a speed of 1, and an acceleration of 1, have carried it against the drag.
    const bool dragged = drag >= kLeastDrag;
    // With a drag of 2 and an age of 1, coasted is about 0.43 and fallen about 0.28, against 1 and
    // 0.5 without drag.
    const float coasted = dragged ? -std::expm1(-drag * age) / drag : age;
    const float fallen = dragged ? (age - coasted) / drag : age * age / 2;

    const Affine space = (worldSpace ? particle.space : Object().Matrix()) * Turned(orbit * age, 1, {0, 0});
    const float scale = std::max(glm::length(space.x), glm::length(space.y));
    // Added after the object's matrix, so a turned object does not turn its gravity.
    const Vec2 pull{0, -gravity * scale};
    const Vec2 launch = space.Vector(particle.velocity);
    const Vec2 position = space.Point(particle.start) + launch * coasted + pull * fallen;
    // The speed at this age: with drag, 1 - drag * coasted is the part of the launch speed that is
    // left.
    const float facing = faceMotion ? AngleOf(launch * (1 - drag * coasted) + pull * coasted) : 0;

    const float share = Clamp01(age / particle.lifetime);
    Color color = particle.color * OverLife(colorOverLife, share, Color::White());
    color.a *= OverLife(alphaOverLife, share, 1.0f);
    const Affine toWorld = Turned(facing + particle.angle + particle.spin * age,
                                  scale * particle.size * OverLife(sizeOverLife, share, 1.0f), position);
    list.AddSprite(particle.sprite, toWorld, particle.sprite.Bounds(), {color, additive});
}

} // namespace qw
