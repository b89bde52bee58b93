#pragma once

#include "platform/base/enum.h"

namespace qw {

/// The sound that an enemy, summon or explosive is authored to make when it attacks.
QW_ENUM(AttackSoundVar, None, Bite, Slash, BigSlash, BasicHit, BigHit, SmallExplo, BigExplo, Gun, Shotgun, Cannon,
        Thorn, Spear, Flame, Laser, BigLaser, Buff, ChainSaw, Tick);

} // namespace qw
