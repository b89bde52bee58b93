/*
 * Fills a pooled barricade's hit points after each hand-out and wears them down with damage.
 */
#include "battle/legacy_barricade.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(Legacy_Barricade)
{
    QW_FIELDS(finalMaxHp, finalDP);
    QW_STATE(currentHp);
    QW_OPERATIONS(InitBarricade, SetAbility, TakeDamage, Dead);
}

void Legacy_Barricade::InitBarricade()
{
    body.SortAtHeight(Position().y);
    // Delayed, because a spawner writes finalMaxHp only after OnObjectSpawn has returned.
    Invoke("SetAbility", Time::Delta());
}

void Legacy_Barricade::TakeDamage(float damage)
{
    // No hit points yet, or none any more.
    if (currentHp <= 0)
        return;
    // Defence is the share kept off: finalDP 0.25 lets 75 of 100 through.
    currentHp -= (1 - finalDP) * damage;
    if (currentHp <= 0)
        Dead();
}

} // namespace qw
