/*
 * Looks the output up afresh on each call, so the world asked is whichever is current then.
 */
#include "platform/audio/audio_output.h"

#include "platform/audio/silent_output.h"
#include "platform/scene/world.h"

namespace qw {

AudioOutput& AudioOutput::Current()
{
    World& world = World::Current();
    AudioOutput* provided = world.TryService<AudioOutput>();
    return provided ? *provided : world.Use<SilentOutput>();
}

} // namespace qw
