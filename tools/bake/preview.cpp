/*
 * Rasterises a sheet, gathers its pictures into cells, gives each cell a place and a scale, and
 * paints them onto one canvas of fixed width. `LayOut` must come before the canvas is made,
 * because it yields the height, and before `DrawCell`, which uses the corner and scale that it
 * stores. Layers point at sprites inside the `Sheet`, so the sheet has to outlive the cells.
 */
#include "bake/preview.h"

#include "bake/canvas.h"
#include "bake/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qw::bake {
namespace {

constexpr int kWidth = 1500;
constexpr double kGap = 16;
constexpr double kFontSize = 14;
constexpr double kLabelHeight = 22;
// In sheet units, so the dots grow and shrink with the cell's scale.
constexpr double kMarkRadius = 2.5;

struct Layer {
    const Sprite* sprite;
    cairo_matrix_t placement;
    int order;
};

struct Point {
    double x = 0, y = 0;
};

/// One labelled picture: a sprite, or a rig with its markers.
struct Cell {
    std::string label;
    std::vector<Layer> layers;
    std::vector<Point> markers;
    Box bounds;
    Point corner;
    double scale = 1;
};

cairo_matrix_t Identity()
{
    return {.xx = 1, .yy = 1};
}

// Walks the tree depth first. Each placement is the parent's, then the part's offset, then its
// turn, so a part rotates about its own origin and takes its children along. Skipping a hidden
// part skips its whole subtree. A part with neither sprite nor children becomes a marker at its
// origin.
void Assemble(const Sheet& sheet, const std::vector<Part>& parts, const cairo_matrix_t& parent, bool withHidden,
              Cell& cell)
{
    for (const Part& part : parts) {
        if (part.hidden && !withHidden)
            continue;
        cairo_matrix_t placement = parent;
        cairo_matrix_translate(&placement, part.x, part.y);
        cairo_matrix_rotate(&placement, part.rotation * std::numbers::pi / 180);
        if (part.sprite)
            cell.layers.push_back({&sheet.Sprites()[*part.sprite], placement, part.order});
        else if (part.children.empty())
            cell.markers.push_back({placement.x0, placement.y0});
        Assemble(sheet, part.children, placement, withHidden, cell);
    }
}

// Takes all four corners of each box, since a rotation can make any of them the outermost: a 10 x
// 20 box at the origin, turned by 90 degrees, spans x from -20 to 0 and y from 0 to 10. Needs at
// least one layer, or the start values would remain.
Box BoundsOf(const std::vector<Layer>& layers)
{
    constexpr double kFar = std::numeric_limits<double>::max();
    Point low{kFar, kFar}, high{-kFar, -kFar};
    for (const Layer& layer : layers) {
        const auto [x, y, width, height] = layer.sprite->box;
        for (Point corner : {Point{x, y}, {x + width, y}, {x, y + height}, {x + width, y + height}}) {
            cairo_matrix_transform_point(&layer.placement, &corner.x, &corner.y);
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<Cell> MakeCells(const Sheet& sheet)
{
    std::vector<Cell> cells;
    for (const Rig& rig : sheet.Rigs()) {
        Cell atStart{rig.name}, whole{rig.name + " (all parts)"};
        Assemble(sheet, rig.parts, Identity(), false, atStart);
        Assemble(sheet, rig.parts, Identity(), true, whole);
        if (!atStart.layers.empty())
            cells.push_back(atStart);
        // The second picture is worth showing only if hidden parts add something drawn. The test
        // also keeps cells without layers away from `BoundsOf`.
        if (whole.layers.size() > atStart.layers.size())
            cells.push_back(whole);
    }
    // Parts already appear in their rigs. The label drops the sheet's name: "ui/button" becomes
    // "button".
    for (const Sprite& sprite : sheet.Sprites())
        if (!sprite.isPart)
            cells.push_back({sprite.name.substr(sprite.name.find('/') + 1), {{&sprite, Identity(), 0}}});
    for (Cell& cell : cells) {
        // The tree walk puts a parent before its children, but a child may have to be painted
        // behind it. Orders are distinct within a rig, so an unstable sort will do.
        std::ranges::sort(cell.layers, {}, &Layer::order);
        cell.bounds = BoundsOf(cell.layers);
    }
    return cells;
}

/// Flows the cells into rows and returns the height that they take.
int LayOut(std::vector<Cell>& cells, double zoom)
{
    // Text can only be measured with a context, and the real canvas cannot exist until its height
    // is known.
    const Canvas ruler(1, 1);
    cairo_set_font_size(ruler.Context(), kFontSize);
    Point pen{kGap, kGap};
    double bottom = kGap;
    for (Cell& cell : cells) {
        cairo_text_extents_t label;
        cairo_text_extents(ruler.Context(), cell.label.c_str(), &label);
        // Shrinks what is too wide for a row: 1468 units are usable, so a cell 2000 wide at zoom 1
        // gets a scale of 0.734.
        cell.scale = std::min(zoom, (kWidth - 2 * kGap) / cell.bounds.width);
        const double width = std::ceil(std::max(cell.bounds.width * cell.scale, label.x_advance));
        // The first test keeps a cell that opens a row from wrapping again, however wide its label
        // is.
        if (pen.x > kGap && pen.x + width > kWidth - kGap)
            pen = {kGap, bottom};
        cell.corner = pen;
        pen.x += width + kGap;
        bottom = std::max(bottom, pen.y + kLabelHeight + std::ceil(cell.bounds.height * cell.scale) + kGap);
    }
    return int(bottom);
}

void DrawLayer(cairo_t* context, const Layer& layer)
{
    const Sprite& sprite = *layer.sprite;
    const Canvas picture(sprite.image);
    cairo_save(context);
    cairo_transform(context, &layer.placement);
    cairo_translate(context, sprite.box.x, sprite.box.y);
    // The image is in pixels and the box in sheet units. At zoom 2 and density 1, a box 50 wide
    // has 100 pixels and is halved here; a cell scale of 2 then restores them one to one.
    cairo_scale(context, sprite.box.width / sprite.image.Width(), sprite.box.height / sprite.image.Height());
    cairo_set_source_surface(context, picture.Surface(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void DrawCell(cairo_t* context, const Cell& cell)
{
    cairo_save(context);
    cairo_translate(context, cell.corner.x, cell.corner.y);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, 0, kFontSize);
    cairo_show_text(context, cell.label.c_str());
    // Showing text leaves a current point, from which the first marker's arc would otherwise draw
    // a line.
    cairo_new_path(context);

    // Cairo applies the latest step first: the bounds' corner moves to the origin, then the
    // picture is scaled, then it drops below the label.
    cairo_translate(context, 0, kLabelHeight);
    cairo_scale(context, cell.scale, cell.scale);
    cairo_translate(context, -cell.bounds.x, -cell.bounds.y);
    for (const Layer& layer : cell.layers)
        DrawLayer(context, layer);

    cairo_set_source_rgb(context, 1, 0, 1);
    for (const Point& marker : cell.markers) {
        cairo_arc(context, marker.x, marker.y, kMarkRadius, 0, 2 * std::numbers::pi);
        cairo_fill(context);
    }
    cairo_restore(context);
}

} // namespace

void WritePreview(const fs::path& sheetFile, const fs::path& png, double zoom)
{
    // For "art/ui/menu.svg" this is "art". The path is made absolute first, so that a bare file
    // name also has two folders to climb.
    const SvgFile common = LoadCommon(fs::absolute(sheetFile).lexically_normal().parent_path().parent_path());
    const SvgFile source(sheetFile, ReadFile(sheetFile), &common);
    const Sheet sheet(source, zoom);
    std::vector<Cell> cells = MakeCells(sheet);

    const Canvas canvas(kWidth, LayOut(cells, zoom));
    cairo_set_source_rgb(canvas.Context(), 0.47, 0.54, 0.56);
    cairo_paint(canvas.Context());
    cairo_set_font_size(canvas.Context(), kFontSize);
    for (const Cell& cell : cells)
        DrawCell(canvas.Context(), cell);
    canvas.ToImage().Save(png);
}

} // namespace qw::bake
