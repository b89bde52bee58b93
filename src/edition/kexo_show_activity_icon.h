#pragma once

#include "platform/scene/component.h"

namespace qw {

/// The lobby's way to the events. From the run after their arrow was claimed, it is gone.
class KexoShowActivityIcon : public Component {
    QW_COMPONENT(KexoShowActivityIcon, Component)

    void OnStart() override;
};

} // namespace qw
