#pragma once

#include "platform/scene/component.h"

namespace qw {

/// Sits on a summon's animated body, and passes the blow of its attack clip on to the summon.
class SummonAnimationControl : public Component {
    QW_COMPONENT(SummonAnimationControl, Component)

    void AttackAction();
};

} // namespace qw
