/*
 * Ties each track of a controller's clips to a value on the rig, then writes poses through those
 * ties. Construction finds or adds a dial for each number and a switch for each sprite or active
 * flag, shared by all states that move it. Posing resets them all, gathers the state's tracks,
 * blends the dials with the remembered pose and writes the result. The ties point into the clips'
 * tracks, so the clips must outlive the puppet.
 */
#include "platform/animation/puppet.h"

#include "platform/base/strings.h"
#include "platform/content/describe.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

// Less than this is the rounding of a trip through world space, not somebody's wish.
constexpr float kSmallestOutsideChange = 1e-4f;

SceneObject* FindPart(SceneObject& rig, std::string_view path)
{
    SceneObject* part = &rig;
    // Each name is looked up from the part found before it, and one miss makes the whole path
    // null.
    for (const std::string_view name : Split(path, "/"))
        part = part ? part->FindDescendant(name) : nullptr;
    return part;
}

// Going by described fields lets a clip drive sprites, images, texts and groups alike.
template <class T>
T* FindField(const SceneObject& part, std::string_view name)
{
    // A field of the right name but another type is passed over, which is what makes the cast
    // valid.
    for (const auto& component : part.Components())
        if (const FieldInfo* field = component->Type().FindField(name); field && &field->type() == &TypeOf<T>())
            return static_cast<T*>(field->address(component.get()));
    return nullptr;
}

template <class T>
T* RequireField(const SceneObject& part, std::string_view name)
{
    T* field = FindField<T>(part, name);
    if (!field)
        throw ContentError(fmt::format("\"{}\" has nothing of that name to animate", part.name));
    return field;
}

} // namespace

Puppet::Puppet(SceneObject& rig, const Controller& controller)
{
    for (const Controller::State& state : controller.states) {
        // Added even for a state without tracks, so that the lists keep the indices of the
        // controller's states. The tie methods append to the last one.
        tiesByState_.emplace_back();
        for (const Track& track : state.clip->tracks)
            Locating(track.where, track.attribute, [&] { TieTrack(rig, track); });
    }
}

void Puppet::TieTrack(SceneObject& rig, const Track& track)
{
    SceneObject* part = FindPart(rig, track.part);
    // Only the part is optional: if it exists but lacks the field, the track still throws.
    if (!part && track.optional)
        return;
    if (!part)
        throw ContentError(fmt::format("\"{}\" has no part \"{}\"", rig.Path(), track.part));

    switch (track.channel) {
    case Channel::Red:
    case Channel::Green:
    case Channel::Blue:
    case Channel::Alpha:
        Expect(TieColors(*part, track), fmt::format("something coloured in \"{}\"", part->name));
        break;
    case Channel::Field: TieDial(*part, track, RequireField<float>(*part, track.attribute)); break;
    case Channel::Active:
        Expect(part != &rig, "a part below the animator; for its own object call \"Deactivate\"");
        TieSwitch(*part, track, nullptr);
        break;
    case Channel::Sprite: TieSwitch(*part, track, RequireField<Sprite>(*part, "sprite")); break;
    default: TieDial(*part, track, nullptr);
    }
}

bool Puppet::TieColors(SceneObject& part, const Track& track)
{
    // A group fades what is below it by itself.
    if (float* groupAlpha = track.channel == Channel::Alpha ? FindField<float>(part, "alpha") : nullptr) {
        // Stops here, as colours tied further down would be faded a second time.
        TieDial(part, track, groupAlpha);
        return true;
    }
    // Relies on the four colour channels following one another in this order in `Channel`.
    constexpr std::array kChannels{&Color::r, &Color::g, &Color::b, &Color::a};
    Color* color = FindField<Color>(part, "color");
    if (color)
        TieDial(part, track, &(color->*kChannels[Index(track.channel) - Index(Channel::Red)]));
    bool tied = color != nullptr;
    // Every child must be visited, so this is `|=` and not a short-circuiting `||`.
    for (SceneObject* child : part.Children())
        tied |= TieColors(*child, track);
    return tied;
}

void Puppet::TieDial(SceneObject& part, const Track& track, float* field)
{
    const auto known = std::ranges::find_if(dials_, [&](const Dial& dial) {
        return dial.part == &part && dial.channel == track.channel && dial.field == field;
    });
    // For a dial not yet known, the distance to the end is the index it gets when it is added
    // below. It must be taken first, since adding may invalidate `known`.
    tiesByState_.back().push_back({&track, static_cast<size_t>(known - dials_.begin())});
    if (known != dials_.end())
        return;
    Dial& dial = dials_.emplace_back(Dial{&part, track.channel, field});
    // Equal at the start, so that the first write sees no outside change.
    dial.rest = dial.written = dial.Read();
    dial.value = dial.remembered = Neutral(track.channel);
}

void Puppet::TieSwitch(SceneObject& part, const Track& track, Sprite* sprite)
{
    const auto known = std::ranges::find_if(
        switches_, [&](const Switch& other) { return other.part == &part && other.sprite == sprite; });
    tiesByState_.back().push_back({&track, static_cast<size_t>(known - switches_.begin())});
    if (known == switches_.end())
        switches_.push_back({&part, sprite});
}

void Puppet::Pose(size_t state, float time, float weight)
{
    Clear();
    // Several tracks on one dial add up or multiply. Dials that this state does not move stay
    // neutral and so return to rest.
    for (const auto& [track, index] : tiesByState_[state]) {
        const float value = track->curve.At(time);
        if (IsSwitch(track->channel)) {
            switches_[index].track = track;
            // Truncates, so 1.9 still selects key 1.
            switches_[index].key = static_cast<int>(value);
        } else {
            float& total = dials_[index].value;
            total = Multiplies(track->channel) ? total * value : total + value;
        }
    }
    if (weight < 1.0f) {
        for (Dial& dial : dials_) {
            // With 10 remembered, 30 wanted and a weight of 0.25, the gap of -20 counts for three
            // quarters and gives 15. Rotation goes the shorter way: from 350 to 10 the gap is -20,
            // not 340. Switches are not blended but change at once.
            const float gap = dial.remembered - dial.value;
            dial.value += (dial.channel == Channel::Rotation ? std::remainder(gap, 360.0f) : gap) * (1.0f - weight);
        }
    }
    Write();
}

void Puppet::RememberPose()
{
    // Takes the value after blending, so a blend that is interrupted goes on from the pose being
    // shown.
    for (Dial& dial : dials_)
        dial.remembered = dial.value;
}

void Puppet::Rest()
{
    Clear();
    Write();
}

void Puppet::Clear()
{
    for (Dial& dial : dials_)
        dial.value = Neutral(dial.channel);
    // A key below 0 means that no track holds the switch.
    for (Switch& each : switches_)
        each.key = -1;
}

void Puppet::Write()
{
    // Once the part is gone, `field` must not be touched, for it points into one of its
    // components.
    for (Dial& dial : dials_)
        if (dial.part)
            dial.Write();
    for (Switch& each : switches_)
        if (each.part)
            each.Write();
}

float Puppet::Dial::Read() const
{
    const Placement& local = part->Local();
    switch (channel) {
    case Channel::X: return local.pos.x;
    case Channel::Y: return local.pos.y;
    case Channel::Rotation: return local.rotation;
    case Channel::ScaleX: return local.scale.x;
    case Channel::ScaleY: return local.scale.y;
    default: return *field;
    }
}

void Puppet::Dial::Write()
{
    // The whole found value becomes the rest, offset included: at rest 5 with offset 2, 7 was
    // written; if code then sets 10, the same offset gives 12.
    if (const float found = Read(); std::abs(found - written) > kSmallestOutsideChange)
        rest = found;
    written = Multiplies(channel) ? rest * value : rest + value;

    SceneObject& object = *part;
    switch (channel) {
    // Each axis has its own dial, so the other coordinate is read afresh and passed through.
    case Channel::X: object.SetLocalPosition({written, object.LocalPosition().y}); break;
    case Channel::Y: object.SetLocalPosition({object.LocalPosition().x, written}); break;
    case Channel::Rotation: object.SetLocalRotation(written); break;
    case Channel::ScaleX: object.SetLocalScale({written, object.LocalScale().y}); break;
    case Channel::ScaleY: object.SetLocalScale({object.LocalScale().x, written}); break;
    default: *field = written;
    }
}

void Puppet::Switch::Write()
{
    const bool wasHeld = std::exchange(held, key >= 0);
    // Neither held now nor before: others own the value. On the first held write the current value
    // is saved, and on release it is put back once.
    if (!held && !wasHeld)
        return;
    if (sprite) {
        // Saved only on the change to held, since later the sprite found here would be the clip's
        // own.
        restSprite = wasHeld ? restSprite : *sprite;
        *sprite = held ? track->sprites.at(key) : restSprite;
    } else {
        restActive = wasHeld ? restActive : part->IsActiveSelf();
        part->SetActive(held ? key != 0 : restActive);
    }
}

} // namespace qw
