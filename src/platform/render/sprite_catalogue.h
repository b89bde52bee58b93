#pragma once

#include "platform/render/page.h"
#include "platform/render/sprite.h"

#include <deque>
#include <filesystem>
#include <unordered_map>

namespace qw {

struct Markup;

/// Every sprite that the baker has made, by name. Only the list is read at first; a page's pixels are read when a
/// screen asks for them.
class SpriteCatalogue {
public:
    /// The game's own, from art/sprites.xml.
    static SpriteCatalogue& Instance();

    /// `list` is a <Sprites> element, and `folder` holds the pages that it names.
    SpriteCatalogue(const Markup& list, const std::filesystem::path& folder);

    /// None when there is no such sprite.
    Sprite Find(std::string_view name) const;
    /// The pages with the most sprites on them, as many as add up to `pixelBudget`: those worth loading in advance.
    std::vector<Page*> BusiestPages(std::int64_t pixelBudget);

private:
    struct AtlasPage : Page {
        Bitmap Load() override;
        bool IsShownReduced() const override { return true; }

        std::filesystem::path file;
        int width = 0;
        int height = 0;
        std::deque<SpriteInfo> sprites;
    };

    void AddSprite(AtlasPage& page, const Markup& element);

    std::deque<AtlasPage> pages_;
    std::unordered_map<std::string_view, const SpriteInfo*> byName_;
};

} // namespace qw
