#include "battle/appearance_sound.h"

#include "core/sound_manager.h"
#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(AppearanceSound)
{
    QW_FIELDS(clip);
}

void AppearanceSound::OnEnable()
{
    StartRoutine(Play());
}

// A copy that is only made to fill its pool is put away again before the next frame.
Routine AppearanceSound::Play()
{
    co_await NextFrame{};
    SoundManager::Instance().SFXSource->PlayOneShot(clip, 1);
}

} // namespace qw
