/*
 * Turns shapes into pixel-space triangles as they arrive and puts them in drawing order at the
 * end. The Add calls map their corners through the caller's transform; AddPolygon then drops what
 * is out of sight, cuts the rest by the open clips and hands it to Emit, which gathers it into
 * runs of one key, page and blend. End sorts the runs, not the triangles, and joins neighbours
 * into batches. Begin has to come first, since the view, scale and order it sets shape whatever is
 * added after it.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qw {
namespace {

constexpr std::size_t kSidesPerClip = 4;
/// A backdrop that ends this close to the view's edge, in pixels, still covers every pixel's centre.
constexpr float kEdgeTolerance = 0.25f;

// Positive when b lies clockwise of a on screen, because pixel y runs down.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// With premultiplied colours, adding light is covering with an alpha of zero, so both share a batch.
std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive)
{
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha * 255));
    };
    // A channel of 1 yields the alpha itself. Red at alpha 0.5 becomes {128, 0, 0, 128}, or {128,
    // 0, 0, 0} when additive.
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

/// The four edges of three slices along one axis.
std::array<float, 4> SliceEdges(float from, float to, float firstBorder, float lastBorder)
{
    return {from, from + firstBorder, to - lastBorder, to};
}

} // namespace

void DrawList::Begin(Rect view, Vec2 pixels, Color background)
{
    view_ = view;
    pixels_ = pixels;
    scale_ = pixels / view.Size();
    background_ = background;
    // The sorted vertices and batches of the last frame are left alone here, and stay readable
    // until End replaces them.
    clips_.clear();
    added_.clear();
    runs_.clear();
    SetOrder(SortingLayer::Default, 0);
}

void DrawList::SetOrder(SortingLayer layer, std::int32_t order)
{
    // Shifts the order to start at zero, so that negative orders sort below positive ones as
    // unsigned numbers: -1 becomes 2147483647 and 0 becomes 2147483648. The rank fills the low 32
    // bits, so the layer above it outweighs any order.
    const auto rank = static_cast<std::uint64_t>(std::int64_t{order} - std::numeric_limits<std::int32_t>::min());
    key_ = static_cast<std::uint64_t>(layer) << 32 | rank;
}

void DrawList::PushClip(const Affine& toWorld, Rect area)
{
    const auto corners = Corners(toWorld, area, {});
    const float turn = Cross(corners[1].position - corners[0].position, corners[3].position - corners[0].position);
    // No turn means the area has no surface on screen, through its size or its transform.
    const bool empty = turn == 0 || area.max.x < area.min.x || area.max.y < area.min.y;
    for (std::size_t i = 0; i < kSidesPerClip; ++i) {
        const Vec2 from = corners[i].position;
        const Vec2 along = corners[(i + 1) % kSidesPerClip].position - from;
        // An unmirrored area runs anticlockwise on screen, so its turn is negative; a mirrored one
        // is positive. Choosing the normal by that sign keeps it pointing into the area either
        // way.
        const Vec2 inward = turn > 0 ? Vec2{-along.y, along.x} : Vec2{along.y, -along.x};
        // The half-plane for an empty area has a depth of -1 everywhere, so nothing passes until
        // it is popped.
        clips_.push_back(empty ? HalfPlane{{0, 0}, 1} : HalfPlane{inward, inward.x * from.x + inward.y * from.y});
    }
}

void DrawList::PopClip()
{
    // Needs a matching PushClip. Clips nest, so the last four sides are those of the innermost
    // one.
    clips_.resize(clips_.size() - kSidesPerClip);
}

void DrawList::AddRect(const Affine& toWorld, Rect area, const Paint& paint)
{
    AddPolygon(nullptr, true, Corners(toWorld, area, {}), paint);
}

void DrawList::AddSprite(Sprite sprite, const Affine& toWorld, Rect area, const Paint& paint)
{
    if (!sprite)
        return;
    const SpriteInfo& info = sprite.Info();
    AddPolygon(info.page, info.backdrop, Corners(toWorld, area, info.uv), paint);
}

void DrawList::AddSliced(Sprite sprite, const Affine& toWorld, Rect area, float borderScale, const Paint& paint)
{
    if (!sprite.HasBorder())
        return AddSprite(sprite, toWorld, area, paint);
    const Vec2 room = area.Size();
    if (room.x <= 0 || room.y <= 0)
        return;

    const SpriteInfo& info = sprite.Info();
    const SpriteBorder& border = info.border;
    const Vec2 rim{border.left + border.right, border.top + border.bottom};
    // Each axis shrinks on its own. Borders of 8 and 8 in a room of 10, at a borderScale of 1, get
    // min(1, 10 / 16) = 0.625 and take 5 each. The floor of 1 avoids dividing by zero where an
    // axis has no border.
    const Vec2 scale = glm::min(Vec2{borderScale}, room / glm::max(rim, Vec2{1}));
    const Vec2 texel = info.uv.Size() / info.size;
    const auto xs = SliceEdges(area.min.x, area.max.x, border.left * scale.x, border.right * scale.x);
    const auto ys = SliceEdges(area.min.y, area.max.y, border.bottom * scale.y, border.top * scale.y);
    const auto us = SliceEdges(info.uv.min.x, info.uv.max.x, border.left * texel.x, border.right * texel.x);
    // Rows go up from the area's bottom while v grows downwards, so v starts at its maximum and
    // the borders are negated.
    const auto vs = SliceEdges(info.uv.max.y, info.uv.min.y, -border.bottom * texel.y, -border.top * texel.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const Rect uv{{us[column], vs[row + 1]}, {us[column + 1], vs[row]}};
            // Slices without extent are skipped, such as the middle one when shrunken borders
            // meet.
            if (cell.min.x < cell.max.x && cell.min.y < cell.max.y)
                AddPolygon(info.page, info.backdrop, Corners(toWorld, cell, uv), paint);
        }
    }
}

void DrawList::AddSpriteFan(Sprite sprite, const Affine& toWorld, Rect area, std::span<const Vec2> fan,
                            const Paint& paint)
{
    if (!sprite || area.max.x <= area.min.x || area.max.y <= area.min.y)
        return;
    const SpriteInfo& info = sprite.Info();
    const auto corner = [&](Vec2 point) {
        const Vec2 share = (point - area.min) / area.Size();
        return Corner{ToPixels(toWorld, point), glm::mix(info.uv.min, info.uv.max, Vec2{share.x, 1 - share.y})};
    };
    // Fan points may lie beyond the area, where their uv would reach neighbours on the page.
    // Clipping cuts the triangles, and their uv with them, back to the sprite.
    PushClip(toWorld, area);
    for (std::size_t i = 2; i < fan.size(); ++i)
        AddPolygon(info.page, false, std::array{corner(fan[0]), corner(fan[i - 1]), corner(fan[i])}, paint);
    PopClip();
}

void DrawList::AddCutout(Page& page, Rect uv, const Affine& toWorld, Rect area, const Paint& paint)
{
    AddPolygon(&page, false, Corners(toWorld, area, uv), paint);
}

void DrawList::End()
{
    // The sort must be stable, so that runs with equal keys stay in the order they were added.
    std::ranges::stable_sort(runs_, {}, &Run::key);
    sorted_.clear();
    batches_.clear();
    for (const Run& run : runs_) {
        // Everything sorted so far lies behind this run and would be painted over, so it is thrown
        // away.
        if (run.hidesAllBehind) {
            sorted_.clear();
            batches_.clear();
        }
        const Batch& part = run.batch;
        // Keys are not compared: once sorted, runs of different orders can share a draw if page
        // and blend agree.
        if (batches_.empty() || batches_.back().page != part.page || batches_.back().blend != part.blend)
            batches_.push_back({part.page, part.blend, static_cast<std::uint32_t>(sorted_.size()), 0});
        batches_.back().count += part.count;
        sorted_.insert(sorted_.end(), added_.begin() + part.first, added_.begin() + part.first + part.count);
    }
}

bool DrawList::MayShow(const Affine& toWorld, Rect area) const
{
    return !IsOutside(Corners(toWorld, area, {}));
}

Vec2 DrawList::ToPixels(const Affine& toWorld, Vec2 point) const
{
    const Vec2 world = toWorld.Point(point);
    return Vec2{world.x - view_.min.x, view_.max.y - world.y} * scale_;
}

std::array<DrawList::Corner, 4> DrawList::Corners(const Affine& toWorld, Rect area, Rect uv) const
{
    return {{{ToPixels(toWorld, area.min), {uv.min.x, uv.max.y}},
             {ToPixels(toWorld, {area.max.x, area.min.y}), uv.max},
             {ToPixels(toWorld, area.max), {uv.max.x, uv.min.y}},
             {ToPixels(toWorld, {area.min.x, area.max.y}), uv.min}}};
}

bool DrawList::IsOutside(std::span<const Corner> polygon) const
{
    Vec2 low = polygon[0].position;
    Vec2 high = low;
    for (const Corner& corner : polygon) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    // Written so that a position that is not a number counts as outside.
    if (!(high.x > 0 && high.y > 0 && low.x < pixels_.x && low.y < pixels_.y))
        return true;
    // Outside means wholly beyond a single side. A polygon that passes a clip's corner may slip
    // through here, and Clip then cuts it down to nothing.
    return std::ranges::any_of(clips_, [&](const HalfPlane& side) {
        return std::ranges::all_of(polygon, [&](const Corner& corner) { return side.Depth(corner.position) <= 0; });
    });
}

bool DrawList::FillsView(std::span<const Corner> polygon) const
{
    const Vec2 low{kEdgeTolerance};
    const Vec2 high = pixels_ - low;
    // Multiplying by the turn makes the test below work for either winding. A flat polygon has a
    // turn of 0 and never fills the view.
    const float turn = Cross(polygon[1].position - polygon[0].position, polygon[2].position - polygon[0].position);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i].position;
        const Vec2 along = polygon[(i + 1) % polygon.size()].position - from;
        for (const Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}})
            if (Cross(along, corner - from) * turn <= 0)
                return false;
    }
    return true;
}

// Cuts a convex polygon by one half-plane after another. The result may point into clipped_, so it
// holds only until the next call.
std::span<const DrawList::Corner> DrawList::Clip(std::span<const Corner> polygon)
{
    for (const HalfPlane& side : clips_) {
        // The usual case copies nothing. An emptied polygon also passes here, as it has no corner
        // to fail.
        if (std::ranges::all_of(polygon, [&](const Corner& corner) { return side.Depth(corner.position) >= 0; }))
            continue;
        clipping_.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % polygon.size()];
            const float fromDepth = side.Depth(from.position);
            const float toDepth = side.Depth(to.position);
            if (fromDepth >= 0)
                clipping_.push_back(from);
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // The point where the edge crosses the side: depths of 3 and -1 give 3 / 4, three
                // quarters of the way. The signs differ, so the divisor is not zero.
                const float share = fromDepth / (fromDepth - toDepth);
                // Rounding must not carry a coordinate off the page.
                const Vec2 uv = glm::clamp(glm::mix(from.uv, to.uv, share), 0.0f, 1.0f);
                clipping_.push_back({glm::mix(from.position, to.position, share), uv});
            }
        }
        // The polygon may already be a view of clipped_, so the next cut has to write to the other
        // buffer while it reads this one.
        clipped_.swap(clipping_);
        polygon = clipped_;
    }
    return polygon;
}

void DrawList::AddPolygon(Page* page, bool solid, std::span<const Corner> polygon, const Paint& paint)
{
    if (paint.color.a <= 0 || IsOutside(polygon))
        return;
    polygon = Clip(polygon);
    if (polygon.size() < 3)
        return;

    // Only a solid shape at full alpha may go without blending, and only such a shape can hide
    // what is behind it.
    const bool opaque = solid && paint.color.a >= 1 && !paint.additive;
    Emit(page, opaque ? Blend::Opaque : Blend::Normal, polygon, Premultiplied(paint.color, paint.additive));
    if (paint.flash > 0) {
        // The silhouette goes over the normal drawing and fades with the paint: a flash of 0.5 at
        // alpha 0.5 covers with 0.25.
        const Color white{1, 1, 1, Clamp01(paint.flash) * paint.color.a};
        Emit(page, Blend::Silhouette, polygon, Premultiplied(white, paint.additive));
    }
}

void DrawList::Emit(Page* page, Blend blend, std::span<const Corner> polygon, std::array<std::uint8_t, 4> color)
{
    // A polygon that fills the view starts a run of its own; in a shared run, End could not drop
    // the triangles added before it.
    const bool hidesAllBehind = blend == Blend::Opaque && FillsView(polygon);
    if (hidesAllBehind || runs_.empty() || runs_.back().key != key_ || runs_.back().batch.page != page ||
        runs_.back().batch.blend != blend)
        runs_.push_back({key_, {page, blend, static_cast<std::uint32_t>(added_.size()), 0}, hidesAllBehind});

    // A fan around the first corner, which works because the polygon is convex. Five corners left
    // by a clip make 3 triangles, or 9 vertices.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Corner& corner : {polygon[0], polygon[i - 1], polygon[i]})
            added_.push_back({corner.position, corner.uv, color});
        runs_.back().batch.count += 3;
    }
}

} // namespace qw
