#include "playtest/inspect.h"

#include "platform/render/camera.h"
#include "platform/render/screenshot.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/geometry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"
#include "platform/ui/touchable.h"
#include "playtest/lesson.h"
#include "playtest/values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace qw {
namespace {

/// In pixels of the 1920 x 1080 canvas, less a little for rounding.
constexpr float kSmallestReadable = 25.5f;
constexpr float kSmallestTouch = 107.5f;
/// Drawn boxes that meet by less than this many pixels only touch, which rounding alone can make.
constexpr float kTouching = 1.0f;
/// How far a label keeps from a badge laid beside it, in pixels.
constexpr float kClearance = 3.0f;
/// Through something at least this opaque, a label cannot be read, so it is not seen.
constexpr float kHidingAlpha = 0.3f;
/// A button shows through a dimmer as a button; only a panel hides it. A see-through picture over a label is a glow,
/// not a badge.
constexpr float kOpaque = 0.9f;
/// Fainter than this, a graphic is not seen at all.
constexpr float kFaintest = 0.05f;
/// Whether an area is covered is tried at this many points across and down.
constexpr int kProbes = 5;
/// How far apart, in pixels, the points are at which a turned picture is looked for.
constexpr float kProbeStep = 1.0f;
/// A picture larger than this many times a label's ink is a backdrop or a glow, not a badge laid on it.
constexpr float kLargestBadge = 4.0f;
/// Two controls of which this share of the smaller lies under the larger show as one behind the other.
constexpr float kDoubledControl = 0.25f;

/// The area, in pixels of the canvas, in which the graphics of a control take a finger.
Vec2 TouchSize(const SceneObject& control)
{
    std::optional<Rect> area;
    const auto add = [&](const Graphic& graphic) {
        if (!graphic.IsLive() || !graphic.takesTouches)
            return;
        const Rect local = graphic.TouchArea();
        const Rect world = graphic.Object().Matrix().Bounds(local);
        area = area ? Rect{glm::min(area->min, world.min), glm::max(area->max, world.max)} : world;
    };
    for (const Graphic* graphic : control.GetAllInChildren<Graphic>())
        add(*graphic);
    return area ? area->Size() * kPixelsPerUnit : Vec2{0.0f};
}

/// Empty if there is none.
std::string FaultOf(const Text& label)
{
    const TextLayout& layout = label.Fitted();
    if (layout.MissingGlyphs() > 0)
        return "lacks a glyph";
    if (layout.Overflows())
        return "overflows its box";
    const float size = layout.FittedSize() * std::abs(label.Object().WorldScale().y) * kPixelsPerUnit;
    return size < kSmallestReadable ? fmt::format("is only {:.0f} px high", size) : "";
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Meets(const Rect& a, const Rect& b)
{
    const Vec2 shared = Intersection(a, b).Size();
    return shared.x > kTouching && shared.y > kTouching;
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return inner.min.x >= outer.min.x - kTouching && inner.min.y >= outer.min.y - kTouching &&
           inner.max.x <= outer.max.x + kTouching && inner.max.y <= outer.max.y + kTouching;
}

/// A rectangle of an object's space on the screen, in pixels of the canvas.
Rect OnScreen(const SceneObject& object, const Rect& local)
{
    const Affine& matrix = object.Matrix();
    Rect screen{Vec2{kUnbounded}, Vec2{-kUnbounded}};
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = WorldToScreen(matrix.Point(corner));
        screen = {glm::min(screen.min, point), glm::max(screen.max, point)};
    }
    return screen;
}

/// A graphic as the player sees it.
struct Seen {
    const Graphic* graphic = nullptr;
    const Text* label = nullptr;
    Rect local;           ///< What it draws, in its object's space.
    Rect area;            ///< The box around that on the screen.
    Rect clip;            ///< The part of the screen that the masks above it leave.
    float alpha = 1;      ///< Its own and its groups'.
    bool control = false; ///< It is the face of something a finger works.
    bool additive = false;
    const Canvas* canvas = nullptr;                    ///< The screen or world canvas that it is part of.
    std::pair<std::pair<SortingLayer, int>, int> turn; ///< When it is drawn.

    const SceneObject& Object() const { return graphic->Object(); }
    bool IsNumber() const
    {
        const std::string_view shown = label->Shown();
        return shown.find_first_of("0123456789") != std::string_view::npos &&
               shown.find_first_not_of("0123456789.,:/+-%x ") == std::string_view::npos;
    }
};

bool IsControl(const SceneObject& object)
{
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && component->Type().IsA(Touchable::StaticType()) &&
               static_cast<const Touchable&>(*component).IsTappable();
    });
}

/// Walks the canvases as they are painted, back to front.
class Survey {
public:
    Survey()
    {
        for (const Canvas* canvas : PointerRouter::Current().canvases)
            if (!canvas->IsNested())
                Walk(*canvas, canvas->Object(), {canvas->sortingLayer, canvas->order}, 1.0f,
                     {Vec2{-kUnbounded}, Vec2{kUnbounded}});
        std::ranges::stable_sort(seen, {}, &Seen::turn);
    }

    std::vector<Seen> seen;

private:
    void Walk(const Canvas& canvas, const SceneObject& object, std::pair<SortingLayer, int> depth, float alpha,
              Rect clip)
    {
        if (const Canvas* canvas = GetEnabled<Canvas>(object); canvas && canvas->IsNested())
            depth = {canvas->sortingLayer, canvas->order};
        bool clips = false;
        for (const auto& component : object.Components()) {
            if (!component->IsLive())
                continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()))
                alpha *= Clamp01(group->alpha);
            clips |= dynamic_cast<const Mask*>(component.get()) != nullptr;
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
                Add(canvas, *graphic, depth, alpha, clip);
        }
        if (alpha < kFaintest)
            return;
        if (clips)
            clip = Intersection(clip, OnScreen(object, object.LocalRect()));
        for (const SceneObject* child : object.Children())
            if (child->IsActive())
                Walk(canvas, *child, depth, alpha, clip);
    }

    void Add(const Canvas& canvas, const Graphic& graphic, std::pair<SortingLayer, int> depth, float alpha, Rect clip)
    {
        Seen entry{.graphic = &graphic,
                   .clip = clip,
                   .alpha = alpha * graphic.color.a,
                   .canvas = &canvas,
                   .turn = {depth, next_++}};
        std::optional<Rect> drawn;
        if (const auto* label = dynamic_cast<const Text*>(&graphic)) {
            entry.label = label;
            drawn = label->InkArea();
        } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            drawn = image->DrawnArea();
            entry.additive = image->additive;
            entry.control = IsControl(graphic.Object());
        }
        if (!drawn || entry.alpha < kFaintest)
            return;
        entry.local = *drawn;
        entry.area = OnScreen(graphic.Object(), *drawn);
        const Rect shown = Intersection(entry.area, clip);
        if (shown.Size().x > 0 && shown.Size().y > 0)
            seen.push_back(entry);
    }

    int next_ = 0;
};

/// Whether the one object lies on the other or under it, as a label on its button does.
bool Related(const SceneObject& a, const SceneObject& b)
{
    return a.IsWithin(b) || b.IsWithin(a);
}

/// Faults of the labels, badges and controls that lie on one another.
class OverlapCheck {
public:
    explicit OverlapCheck(const std::vector<Seen>& seen) : seen_(seen), hand_(LessonHand()) {}

    std::vector<std::string> Faults()
    {
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            const Seen& item = seen_[i];
            if (item.label && !HiddenAbove(i, item.area, kHidingAlpha))
                CheckLabel(i);
            else if (item.control && !HiddenAbove(i, item.area, kOpaque))
                CheckControl(i);
        }
        return std::move(faults_);
    }

private:
    /// Whether what is drawn after `index` and before `until` covers all of `area`, one graphic or several together.
    bool Covered(std::size_t index, std::size_t until, const Rect& area, float alpha) const
    {
        std::vector<Rect> covers;
        for (std::size_t j = index + 1; j < until; ++j) {
            const Seen& above = seen_[j];
            if (!above.label && !above.additive && above.alpha >= alpha && Meets(Visible(above), area))
                covers.push_back(Visible(above));
        }
        for (int row = 0; row < kProbes; ++row)
            for (int column = 0; column < kProbes; ++column) {
                const Vec2 share = (Vec2{column, row} + 0.5f) / float{kProbes};
                const Vec2 point = area.min + area.Size() * share;
                if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Contains(point); }))
                    return false;
            }
        return true;
    }

    bool HiddenAbove(std::size_t index, const Rect& area, float alpha) const
    {
        return Covered(index, seen_.size(), area, alpha);
    }

    /// Whether a graphic, turned as it may be, draws anywhere in a part of the screen.
    static bool Reaches(const Seen& item, const Rect& area)
    {
        for (float y = area.min.y; y <= area.max.y; y += kProbeStep)
            for (float x = area.min.x; x <= area.max.x; x += kProbeStep)
                if (const auto local = ScreenToLocal(item.Object(), {x, y}); local && item.local.Contains(*local))
                    return true;
        return false;
    }

    static Rect Visible(const Seen& item) { return Intersection(item.area, item.clip); }
    static float Area(const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); }

    void CheckLabel(std::size_t index)
    {
        const Seen& label = seen_[index];
        const Rect ink = Visible(label);
        const bool whole = ink == label.area;
        if (whole && !Holds({Vec2{0.0f}, Camera::kScreenSize}, ink) && Meets({Vec2{0.0f}, Camera::kScreenSize}, ink))
            Report(label, "runs off the screen");
        if (label.IsNumber())
            CheckFrame(label);

        // Dark outlines that meet read as one blot, so a badge keeps a little way off.
        const Rect near{ink.min - kClearance, ink.max + kClearance};
        for (std::size_t j = index + 1; j < seen_.size(); ++j) {
            const Seen& other = seen_[j];
            const Rect area = Visible(other);
            if (Related(label.Object(), other.Object()))
                continue;
            // Copies of one label, such as numbers that fly up from hits, may cross one another.
            if (other.label) {
                if (Meets(ink, area) && other.Object().Path() != label.Object().Path() &&
                    !Covered(index, j, Intersection(ink, area), kHidingAlpha))
                    Report(label, "is covered by the label " + other.Object().Path());
            } else if (IsBadge(label, other) && Meets(near, area) && !Holds(area, ink) &&
                       Area(area) <= kLargestBadge * Area(ink) && Reaches(other, Intersection(near, area)) &&
                       !Covered(index, j, Intersection(near, area), kHidingAlpha)) {
                Report(label,
                       fmt::format("meets {} {}", other.control ? "the control" : "the badge", other.Object().Path()));
            }
        }
        // A label laid over a control below it that is not its own.
        for (std::size_t j = 0; j < index; ++j) {
            const Seen& below = seen_[j];
            if (below.control && Meets(ink, Visible(below)) && !Related(label.Object(), below.Object()) &&
                !Holds(Visible(below), ink) && !Covered(j, index, Intersection(ink, Visible(below)), kOpaque))
                Report(label, "lies on the control " + below.Object().Path());
        }
    }

    /// A number stays inside the frame of the tile that it is laid on.
    void CheckFrame(const Seen& label)
    {
        for (const SceneObject* tile = label.Object().Parent(); tile; tile = tile->Parent()) {
            const Image* image = GetEnabled<Image>(*tile);
            const Sprite sprite = image ? image->ShownSprite() : Sprite{};
            if (!sprite)
                continue;
            const SpriteBorder& frame = sprite.Frame();
            if (frame.left + frame.top + frame.right + frame.bottom <= 0)
                continue;
            const Rect drawn = *image->DrawnArea();
            const Vec2 scale = drawn.Size() / sprite.Size();
            const Rect inside{drawn.min + Vec2{frame.left, frame.bottom} * scale,
                              drawn.max - Vec2{frame.right, frame.top} * scale};
            if (!Holds(OnScreen(*tile, inside), label.area))
                Report(label, "leaves the frame of " + tile->Path());
            return;
        }
    }

    void CheckControl(std::size_t index)
    {
        const Rect control = Visible(seen_[index]);
        for (std::size_t j = index + 1; j < seen_.size(); ++j) {
            const Seen& other = seen_[j];
            if (!other.control || Related(seen_[index].Object(), other.Object()))
                continue;
            const Rect shared = Intersection(control, Visible(other));
            if (Area(shared) >= kDoubledControl * std::min(Area(control), Area(Visible(other))) &&
                !Holds(Visible(other), control) && !Holds(control, Visible(other)) &&
                !Covered(index, j, shared, kOpaque))
                faults_.push_back(
                    fmt::format("{} shows behind the control {}", seen_[index].Object().Path(), other.Object().Path()));
        }
    }

    void Report(const Seen& label, const std::string& fault)
    {
        faults_.push_back(fmt::format("{} {}: {}", label.Object().Path(), fault, label.label->Shown()));
    }

    /// Whether a picture drawn over a label is a badge laid on it. A figure or a panel of another layer, such as the
    /// guide with his bubble, covers the screen; so does the guide's hand, which lies on what it points at.
    bool IsBadge(const Seen& label, const Seen& picture) const
    {
        return !picture.additive && picture.alpha >= kOpaque && picture.canvas == label.canvas &&
               !(hand_ && picture.Object().IsWithin(*hand_));
    }

    const std::vector<Seen>& seen_;
    const SceneObject* hand_;
    std::vector<std::string> faults_;
};

/// Of a colour given by sRGB channels from 0 to 1.
double RelativeLuminance(double red, double green, double blue)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

} // namespace

double ContrastBehind(Text& label)
{
    const std::optional<Rect> ink = label.InkArea();
    if (!ink)
        throw std::runtime_error(label.Object().Path() + " shows nothing");
    const Rect area = Intersection(OnScreen(label.Object(), *ink), {Vec2{0.0f}, Camera::kScreenSize});

    const Color color = label.color;
    label.color.a = 0;
    const Bitmap screen = TakeScreenshot();
    label.color = color;

    double behind = 0;
    int count = 0;
    // The screenshot runs from the top down.
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x, ++count) {
            const std::uint32_t pixel = screen.At(x, screen.height - 1 - y);
            behind += RelativeLuminance(((pixel >> 16) & 0xff) / 255.0, ((pixel >> 8) & 0xff) / 255.0,
                                        (pixel & 0xff) / 255.0);
        }
    if (count == 0)
        throw std::runtime_error(label.Object().Path() + " is off the screen");
    const double letters = RelativeLuminance(color.r, color.g, color.b);
    behind /= count;
    return (std::max(letters, behind) + 0.05) / (std::min(letters, behind) + 0.05);
}

std::vector<std::string> InspectOverlaps()
{
    const Survey survey;
    return OverlapCheck(survey.seen).Faults();
}

std::vector<std::string> InspectTouchTargets()
{
    std::vector<std::string> faults;
    for (const SceneObject* control : ListTappable()) {
        const Vec2 size = TouchSize(*control);
        if (size.x < kSmallestTouch || size.y < kSmallestTouch)
            faults.push_back(
                fmt::format("{} takes a finger in only {:.0f} x {:.0f} px", control->Path(), size.x, size.y));
    }
    return faults;
}

std::vector<std::string> InspectLabels(std::span<const std::string> mayBeEmpty)
{
    std::set<const SceneObject*> excused;
    for (const std::string& path : mayBeEmpty)
        std::ranges::copy(ObjectsAt(path), std::inserter(excused, excused.end()));

    std::vector<std::string> faults;
    for (const Text* label : World::Current().Tree().Root().GetAllInChildren<Text>()) {
        if (!label->IsLive())
            continue;
        const SceneObject& object = label->Object();
        if (label->Shown().empty()) {
            if (!excused.contains(&object))
                faults.push_back(object.Path() + " is empty");
        } else if (const std::string fault = FaultOf(*label); !fault.empty()) {
            faults.push_back(fmt::format("{} {} ({:.0f} x {:.0f}): {}", object.Path(), fault, object.Size().x,
                                         object.Size().y, label->Shown()));
        }
    }
    return faults;
}

} // namespace qw
