#pragma once

#include "enemies/enemy_controller.h"

namespace qw {

/// Sits beside an enemy's animator and passes the events of its clips on to the enemy, so that every blow, shot and
/// skill lands on the frame that shows it.
class EnemyAnimationControl : public Component {
    QW_COMPONENT(EnemyAnimationControl, Component)

    void AttackAction() { Enemy().Attack(); }
    void SpecificRangeShootPosAttackAction(int shootPosIndex) { Enemy().SpecificShootPosAttack(shootPosIndex); }
    void FlameAttackAction(float lifeTime) { Enemy().FlameAttack(lifeTime); }
    void ParabolaAttackAction() { Enemy().ParabolaAttack(); }
    void LaserAttackAction(float durationTime) { Enemy().LaserAttack(durationTime); }
    void SkillAction(int skillIndex) { Enemy().SkillAction(skillIndex); }

    void Validate() const override;

private:
    EnemyController& Enemy() const { return *Object().GetInParents<EnemyController>(); }
};

} // namespace qw
