#pragma once

#include "platform/audio/audio_source.h"

namespace qw {

/// The sound with which a pooled object makes itself known, each time it is handed out.
class AppearanceSound : public Component {
    QW_COMPONENT(AppearanceSound, Component)

    AudioClip clip;

    void OnEnable() override;

private:
    Routine Play();
};

} // namespace qw
