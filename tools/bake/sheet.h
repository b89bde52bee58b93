#pragma once

#include "bake/drawing.h"
#include "bake/svg_file.h"

#include <optional>

namespace qw::bake {

struct Sprite {
    std::string name;
    Box box;
    std::vector<double> border; ///< Left, top, right, bottom; empty unless nine-sliced.
    std::vector<double> frame;  ///< The rim that a tile's contents keep off, in the same order; empty if it has none.
    Image image;
    bool isPart = false;
};

/// One joint of a cut-out figure, placed in its parent's space as on the sheet: pixels, y down, degrees clockwise.
struct Part {
    std::string name;
    double x = 0, y = 0, rotation = 0;
    bool hidden = false;
    std::optional<std::size_t> sprite; ///< Index into the sheet's sprites.
    int order = 0;
    std::vector<Part> children;
};

struct Rig {
    std::string name;
    int line = 0;
    std::vector<Part> parts;
};

/// Everything that one SVG sheet holds, rasterised: its sprites and its cut-out figures.
class Sheet {
public:
    /// `zoom` multiplies every sprite's density, for previews.
    explicit Sheet(const SvgFile& source, double zoom = 1);

    const std::vector<Sprite>& Sprites() const { return sprites; }
    const std::vector<Rig>& Rigs() const { return rigs; }

private:
    std::size_t AddSprite(pugi::xml_node group, const std::string& id);
    void Rasterise(pugi::xml_node group, Sprite& sprite) const;
    void AddRig(pugi::xml_node group);
    Part ReadPart(pugi::xml_node group, const std::string& rigName, int& nextOrder);

    const SvgFile& source;
    double zoom;
    std::vector<Sprite> sprites;
    std::vector<Rig> rigs;
};

/// The file of shared pieces in an art folder, parsed; one with no pieces if there is none.
SvgFile LoadCommon(const fs::path& artFolder);

} // namespace qw::bake
