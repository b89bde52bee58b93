#pragma once

#include "enemies/kinds/melee_enemy.h"

namespace qw {

/// The wraith, which fades out and in as it walks and cannot be hit while it is gone. It always attacks in full view.
class Reaper : public MeleeEnemy {
    QW_COMPONENT(Reaper, MeleeEnemy)

    /// From the start of one fade to the start of the next.
    float uncloakingTime = 2, cloakingTime = 2;
    Handle<SpriteRenderer> shadow;
    /// It looks for targets from here, as its collider comes and goes.
    Handle<SceneObject> dectectTransform;

    /// Ends the fading, and leaves it in full view.
    void ResetCloaking();
    void KillAllTween();
    void CloackingSmoothly(bool active);
    void CloackingInstantly(bool active);
    void ActiveBody() { ShowBody(true); }
    void DeactiveBody() { ShowBody(false); }

    SearchResult FindPlayerObject() override;
    void ShowingHpStatus() override;
    void OnObjectSpawn() override;

private:
    Routine Moving() override;
    Routine CloackingCor();
    void ShowBody(bool shown);

    RoutineHandle cloackingCor;
    std::vector<Tween> allTweenList;
};

} // namespace qw
