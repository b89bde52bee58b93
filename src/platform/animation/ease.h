#pragma once

#include "platform/base/enum.h"

namespace qw {

// "In" starts slowly and "Out" ends slowly; "Back" overshoots; `Step` jumps at the very end.
QW_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce, Step);

/// How much of the way has been covered after the share `t` of the time. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace qw
