/*
 * Keeps the clips and controllers of the content files by name and reads each one when it is first
 * asked for. The constructor only shelves the elements, so an element can extend another from a
 * file that is listed later. Take does the reading and caching for both kinds, and readers call
 * back into the library for what they extend. Controllers with swapped clips and those made for a
 * single clip are cached separately.
 */
#include "platform/animation/clip_library.h"

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/content/content_library.h"
#include "platform/scene/world.h"

#include <fmt/format.h>

namespace qw {

ClipLibrary::ClipLibrary()
{
    for (const std::string& file : Assets::List("clips", ".xml"))
        Add(Markup::Read(file));
}

ClipLibrary& ClipLibrary::Current()
{
    return World::Current().Use<ClipLibrary>();
}

void ClipLibrary::Add(const Markup& root)
{
    for (const Markup& element : ContentLibrary::Current().Expand(root).children) {
        const auto shelve = [&](auto& shelf) {
            // The name is claimed before the element is stored, so on a duplicate the entry still
            // holds the first element and the error can name its file.
            const auto [entry, added] = shelf.try_emplace(element.Require("name"));
            if (!added)
                element.Fail(fmt::format("{} has \"{}\" already", entry->second.element.where.file, entry->first));
            entry->second.element = element;
        };
        if (element.tag == "Clip")
            shelve(clips_);
        else if (element.tag == "Controller")
            shelve(controllers_);
        else
            element.Fail("expected <Clip> or <Controller>");
    }
}

void ClipLibrary::CheckAll()
{
    // Asking for each name forces it to be read, so faulty content throws here and not at its
    // first use.
    for (const auto& [name, entry] : clips_)
        ClipNamed(name);
    for (const auto& [name, entry] : controllers_)
        ControllerNamed(name);
}

template <class T, class Reader>
const T& ClipLibrary::Take(Shelf<T>& shelf, std::string_view kind, std::string_view name, Reader read)
{
    const auto found = shelf.find(name);
    if (found == shelf.end())
        throw ContentError(fmt::format("there is no {} \"{}\"", kind, name));
    Entry<T>& entry = found->second;
    if (!entry.value) {
        // An entry that has begun but has no value is still being read further up the call stack.
        // If A extends B and B extends A, the second request for A stops here instead of recursing
        // without end.
        if (std::exchange(entry.begun, true))
            entry.element.Fail(fmt::format("the {} \"{}\" extends itself", kind, name));
        entry.value = Locating(entry.element.where, name, [&] { return read(entry.element); });
    }
    return *entry.value;
}

const Clip& ClipLibrary::ClipNamed(std::string_view name)
{
    return Take(clips_, "clip", name, [this](const Markup& element) {
        std::vector<const Clip*> bases;
        // A clip may extend several others, whose order decides which tracks win; a controller
        // extends just one.
        if (const std::string* extends = element.Find("extends"))
            for (const std::string_view base : Split(*extends))
                bases.push_back(&ClipNamed(base));
        return Clip::Read(element, bases);
    });
}

const Controller& ClipLibrary::ControllerNamed(std::string_view name, std::string_view swaps)
{
    const Controller& named = Take(controllers_, "controller", name, [this](const Markup& element) {
        const std::string* extends = element.Find("extends");
        // The base is copied, so reading the element on top of it leaves the cached base
        // unchanged.
        Controller controller = extends ? ControllerNamed(*extends) : Controller{};
        controller.Read(element, *this);
        return controller;
    });
    if (swaps.empty())
        return named;
    // Cached by controller and by the exact text of the swaps, so animators with the same text
    // share one controller. The swap is applied to a copy, and only when that copy is new.
    const auto [entry, isNew] = swapped_.try_emplace({&named, std::string(swaps)}, named);
    if (isNew)
        entry->second.SwapClips(swaps, *this);
    return entry->second;
}

const Controller& ClipLibrary::ControllerOfClip(std::string_view clipName)
{
    const Clip& clip = ClipNamed(clipName);
    // Later calls for the same clip get the controller stored by the first.
    return singleClips_.try_emplace(&clip, Controller::Of(clip)).first->second;
}

} // namespace qw
