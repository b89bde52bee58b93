#pragma once

#include "platform/scene/random.h"

namespace qw {

/// Draws whether something with that chance, from 0 to 1, happens.
inline bool Happens(float chance)
{
    return Random::Value() <= chance;
}

} // namespace qw
