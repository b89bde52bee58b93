/*
 * Registers the game's component types, text translator and scene list with a world, which has to
 * happen before a scene is loaded into it.
 */
#include "app/game.h"

#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "tables/csv_reader.h"

namespace qw {

// QW_DESCRIBE defines these, so the list needs no component's header.
#define QW_TYPE(Name) const TypeInfo& ComponentType##Name();
#include "app/component_types.def"
#undef QW_TYPE

void SetUpGame(World& world)
{
    ContentLibrary& library = world.Use<ContentLibrary>();
// Expands the same list again, now calling each function declared above.
#define QW_TYPE(Name) library.AddType(ComponentType##Name());
#include "app/component_types.def"
#undef QW_TYPE

    world.Provide<Translator>(std::make_unique<TableTranslator>());
    world.Use<SceneLoader>().scenes = {"scenes/title.xml", "scenes/main.xml"};
}

} // namespace qw
