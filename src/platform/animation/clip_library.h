#pragma once

#include "platform/animation/controller.h"

#include <map>

namespace qw {

/// A world's clips and controllers: those of every file in assets/clips, each read and checked on first use.
class ClipLibrary {
public:
    ClipLibrary();

    static ClipLibrary& Current();

    /// Learns the <Clip> and <Controller> children of `root` too.
    void Add(const Markup& root);
    /// Reads everything that nobody has used yet.
    void CheckAll();

    const Clip& ClipNamed(std::string_view name);
    /// See `Controller::SwapClips`.
    const Controller& ControllerNamed(std::string_view name, std::string_view swaps = {});
    const Controller& ControllerOfClip(std::string_view clipName);

private:
    template <class T>
    struct Entry {
        Markup element;
        std::optional<T> value;
        bool begun = false;
    };
    template <class T>
    using Shelf = std::map<std::string, Entry<T>, std::less<>>;

    template <class T, class Reader>
    static const T& Take(Shelf<T>& shelf, std::string_view kind, std::string_view name, Reader read);

    Shelf<Clip> clips_;
    Shelf<Controller> controllers_;
    std::map<std::pair<const Controller*, std::string>, Controller> swapped_;
    std::map<const Clip*, Controller> singleClips_;
};

} // namespace qw
