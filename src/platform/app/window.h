#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/screen.h"

#include <future>

namespace qw {

class World;

/// The game's window and its main loop. Open it before making the world, and close it after.
class Window {
public:
    /// Throws when there is no display.
    Window(const ScreenOptions& options, Sprite icon);

    /// Runs and shows the world's frames until the game, the player or a signal asks to quit, and then quits the world.
    /// While the window is minimised the world is paused and the program sleeps.
    void Run(World& world);

private:
    /// For the benchmark: when a scene is first shown, what the graphics driver holds for the game, and what the game
    /// holds of the glyphs it has painted.
    void NoteProgress(World& world);

    /// The page with the icon is decoded while the window opens. It is the title's too.
    std::future<Bitmap> iconPage_;
    Screen screen_;
    DrawList frame_;
    int shownScene_ = -1;
    std::int64_t heldTextureBytes_ = 0;
    std::int64_t heldGlyphBytes_ = 0;
};

} // namespace qw
