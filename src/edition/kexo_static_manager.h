#pragma once

#include "platform/scene/event.h"

namespace qw {

/// The edition's two announcements. They outlive every scene, so a listener must remove itself.
struct KexoStaticManager {
    /// The coupon or universal-coin balance has changed.
    static inline Event KexoChangeCoinEvent;
    /// A normal stage was won, or the depot was closed.
    static inline Event KexoPassLevelEvent;
};

} // namespace qw
