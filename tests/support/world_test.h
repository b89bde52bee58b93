#pragma once

#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qw {

/// A test with an empty world of its own.
class WorldTest : public testing::Test {
protected:
    /// Lets scenes name these components.
    template <class... Components>
    void AddTypes()
    {
        (ContentLibrary::Current().AddType(Components::StaticType()), ...);
    }

    /// Loads the objects and templates of `xml` as a scene, from the file "test.xml".
    void Load(const std::string& xml)
    {
        const Markup scene = Markup::Parse("<Scene>" + xml + "</Scene>", "test.xml");
        ContentLibrary::Current().AddTemplates(scene);
        SceneLoader::Current().Load(scene);
    }

    void RunFrames(int count)
    {
        while (count-- > 0)
            world.RunFrame();
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Time::kFrame))); }

    World world;
};

} // namespace qw
