#pragma once

#include "enemies/kinds/posted_enemy.h"

namespace qw {

/// Never attacks: it stands before the castle and catches the arrows meant for those behind it.
class Barricader : public PostedEnemy {
    QW_COMPONENT(Barricader, PostedEnemy)
};

} // namespace qw
