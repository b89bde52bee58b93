#pragma once

#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qw {

/// Back to front. Within a layer, a higher order is in front.
QW_ENUM(SortingLayer, Background, Ground, Default, Effects, Overlay, Interface);

/// How a shape is coloured.
struct Paint {
    Color color;
    bool additive = false; ///< Adds light instead of covering.
    float flash = 0;       ///< 1 turns a sprite into its white silhouette.
};

/// One frame as triangles, sorted back to front and grouped into as few draws as that order allows. It knows nothing of
/// the graphics library. Every shape is given in a space of the caller's (y up) together with that space's transform to
/// the world. Clipping is done here, on the geometry, so it never splits a batch.
class DrawList {
public:
    struct Vertex {
        Vec2 position; ///< In pixels from the view's top-left corner.
        Vec2 uv;
        std::array<std::uint8_t, 4> color; ///< Red, green, blue and alpha, premultiplied.
    };

    enum class Blend : std::uint8_t { Normal, Opaque, Silhouette };

    /// Triangles that go to the screen in one draw. Without a page they are plain colour.
    struct Batch {
        Page* page = nullptr;
        Blend blend = Blend::Normal;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Starts a frame that shows `view` of the world on that many pixels.
    void Begin(Rect view, Vec2 pixels, Color background = {0, 0, 0, 1});
    /// Holds for everything added from now on. Shapes of equal layer and order are drawn as they were added.
    void SetOrder(SortingLayer layer, std::int32_t order);

    /// Until the matching PopClip, only what lies inside `area`, and inside the clips pushed before, is drawn.
    void PushClip(const Affine& toWorld, Rect area);
    void PopClip();

    void AddRect(const Affine& toWorld, Rect area, const Paint& paint);
    /// The sprite stretched over `area`. None draws nothing, here and below.
    void AddSprite(Sprite sprite, const Affine& toWorld, Rect area, const Paint& paint);
    /// Nine-sliced. `borderScale` is the length of one art pixel of border in the caller's space. Borders that do not
    /// fit in `area` shrink.
    void AddSliced(Sprite sprite, const Affine& toWorld, Rect area, float borderScale, const Paint& paint);
    /// The part of the sprite over `area` that lies in the triangle fan around `fan[0]`: a radial fill.
    void AddSpriteFan(Sprite sprite, const Affine& toWorld, Rect area, std::span<const Vec2> fan, const Paint& paint);
    /// The part `uv` of a page (0..1 from its top-left corner) stretched over `area`.
    void AddCutout(Page& page, Rect uv, const Affine& toWorld, Rect area, const Paint& paint);

    /// Sorts and batches what was added.
    void End();

    Rect View() const { return view_; }
    /// Screen pixels to the world unit.
    float PixelScale() const { return scale_.x; }
    /// False when nothing of `area` can show, being outside the view or a clip.
    bool MayShow(const Affine& toWorld, Rect area) const;

    Color Background() const { return background_; }
    std::span<const Vertex> Vertices() const { return sorted_; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// Keeps the pixels p with dot(normal, p) >= offset.
    struct HalfPlane {
        Vec2 normal;
        float offset;

        float Depth(Vec2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
    };

    /// Triangles added one after another with the same order, page and blend.
    struct Run {
        std::uint64_t key;
        Batch batch;
        bool hidesAllBehind;
    };

    Vec2 ToPixels(const Affine& toWorld, Vec2 point) const;
    std::array<Corner, 4> Corners(const Affine& toWorld, Rect area, Rect uv) const;
    bool IsOutside(std::span<const Corner> polygon) const;
    bool FillsView(std::span<const Corner> polygon) const;
    std::span<const Corner> Clip(std::span<const Corner> polygon);
    void AddPolygon(Page* page, bool solid, std::span<const Corner> polygon, const Paint& paint);
    void Emit(Page* page, Blend blend, std::span<const Corner> polygon, std::array<std::uint8_t, 4> color);

    Rect view_{};
    Vec2 pixels_{};
    Vec2 scale_{};
    Color background_{};
    std::uint64_t key_ = 0;
    std::vector<HalfPlane> clips_;
    std::vector<Corner> clipped_;
    std::vector<Corner> clipping_;
    std::vector<Vertex> added_;
    std::vector<Run> runs_;
    std::vector<Vertex> sorted_;
    std::vector<Batch> batches_;
};

} // namespace qw
