/*
 * Paints a canvas by walking its objects from parent to child, and keeps screen canvases over the
 * camera's view. A Look is handed down by value, so what a widget changes in it reaches its own
 * object and those below, but not its siblings. Widgets are drawn as they are reached, while other
 * drawables wait as guests until the next widget, the end of a clip or a change of canvas. That
 * keeps both kinds in order from back to front.
 */
#include "platform/ui/canvas.h"

#include "platform/content/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/arranger.h"
#include "platform/ui/geometry.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace qw {

namespace {

/// How far the badges and glows of a list's row may reach beyond it.
constexpr float kRowOverhang = 120.0f;

/// One walk down a canvas, back to front.
class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    void PaintCanvas(const Canvas& canvas, const Look& look)
    {
        const Canvas* outer = canvas_;
        SortAs(&canvas);
        Paint(canvas.Object(), look);
        SortAs(outer);
    }

private:
    void SortAs(const Canvas* canvas)
    {
        // The guests met so far belong to the canvas that is being left, so they are painted
        // before the order changes.
        PaintGuests();
        canvas_ = canvas;
        if (canvas)
            list_.SetOrder(canvas->sortingLayer, canvas->order);
    }

    void Paint(const SceneObject& object, Look look)
    {
        // One stack serves the whole walk. An object uses the part from here on and gives it back
        // before its children are painted.
        const size_t first = widgets_.size();
        for (const auto& component : object.Components()) {
            if (!component->IsLive())
                continue;
            if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
                // All the object's live widgets change the look before the first is drawn, so a
                // button also tints an image that is listed before it.
                widget->Affect(look);
                widgets_.push_back(widget);
            } else if (auto* guest = dynamic_cast<Drawable*>(component.get()); guest && !guest->DrawsChildren()) {
                guests_.push_back(guest);
            }
        }

        bool clips = false;
        for (size_t i = first; i < widgets_.size() && look.tint.a > 0.0f; ++i) {
            PaintGuests();
            widgets_[i]->Draw(list_, look);
            clips |= widgets_[i]->ClipsChildren();
        }
        widgets_.resize(first);
        if (look.tint.a <= 0.0f || object.Children().empty())
            return;

        if (clips)
            list_.PushClip(look.ToWorld(object), object.LocalRect());
        PaintChildren(object, look);
        if (clips) {
            // Guests still waiting were met inside the clip, so they must be painted before it
            // ends.
            PaintGuests();
            list_.PopClip();
        }
    }

    void PaintChildren(const SceneObject& parent, const Look& look)
    {
        const bool isList = GetEnabled<Layout>(parent);
        for (const SceneObject* child : parent.Children()) {
            if (!child->IsActive() || (isList && !RowMayShow(*child, look)))
                continue;
            if (const Canvas* nested = GetEnabled<Canvas>(*child))
                PaintCanvas(*nested, look);
            else
                Paint(*child, look);
        }
    }

    bool RowMayShow(const SceneObject& row, const Look& look) const
    {
        const Rect rect = row.LocalRect();
        // The margin is in the row's own units: a row from 0 to 100 is tested from -120 to 220.
        return list_.MayShow(look.ToWorld(row), {rect.min - kRowOverhang, rect.max + kRowOverhang});
    }

    void PaintGuests()
    {
        std::ranges::stable_sort(guests_, {},
                                 [](const Drawable* guest) { return std::pair(guest->sortingLayer, guest->order); });
        for (Drawable* guest : guests_)
            guest->Draw(list_);
        guests_.clear();
    }

    DrawList& list_;
    const Canvas* canvas_ = nullptr;
    std::vector<const Widget*> widgets_;
    std::vector<Drawable*> guests_; ///< The sprites and particles met since the last widget.
};

} // namespace

QW_DESCRIBE(Canvas)
{
    QW_FIELDS(space);
}

bool Canvas::IsNested() const
{
    // The search begins at the parent, so a canvas does not count itself.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent())
        if (GetEnabled<Canvas>(*above))
            return true;
    return false;
}

void Canvas::FollowCamera()
{
    if (space != CanvasSpace::Screen || IsNested())
        return;
    Resize(Object(), Camera::kScreenSize);
    if (const Vec2 scale{1.0f / kPixelsPerUnit}; Object().LocalScale() != scale)
        Object().SetLocalScale(scale);
    if (const Vec2 center = Camera::MainView().Center(); Position() != center)
        SetPosition(center);
}

void Canvas::OnEnable()
{
    PointerRouter::Current().canvases.push_back(this);
    World::Current().Use<LayoutSystem>();
    // Placing it at once spares it from waiting for the next layout pass.
    FollowCamera();
}

void Canvas::OnDisable()
{
    std::erase(PointerRouter::Current().canvases, this);
}

void Canvas::Draw(DrawList& list)
{
    Painter(list).PaintCanvas(*this, {});
}

} // namespace qw
