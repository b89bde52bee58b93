#pragma once

#include "skills/summons/melee_summon.h"

namespace qw {

/// The lab's giant fist, which rises when the wall is half broken. It takes its time to appear, leaps onto its targets,
/// and fights only in the castle's part of the field.
class FistMonster : public MeleeSummon {
    QW_COMPONENT(FistMonster, MeleeSummon)

    void OnObjectSpawn() override;

protected:
    Routine Stopping() override;
    bool CheckEnemyInAttackRange() const override;
    Vec2 ChooseRoamDirection() const override { return AnyDirection(); }
    float RoamLimit() const override;
    Routine Approach() override;
};

} // namespace qw
