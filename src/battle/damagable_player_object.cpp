/*
 * Carries a player's field object through each of its pooled lives. OnCreate finds the parts of
 * the template; OnObjectSpawn resets looks and bars at a hand-out and, a frame later, derives the
 * final stats and opens the object to damage. Both TakeDamage methods lead to Absorb, which spends
 * armor before hit points, refreshes the bar and calls Dead once the hit points are gone.
 */
#include "battle/damagable_player_object.h"

#include "battle/game_manager.h"
#include "platform/content/describe.h"

namespace qw {
namespace {

constexpr Color kHitColor{1, 0, 0};
constexpr float kFlashTime = 0.1f;
constexpr float kBarTime = 2;
constexpr float kBarTick = 0.2f;

} // namespace

QW_DESCRIBE(DamagablePlayerObject)
{
    QW_FIELDS(colorChange, basicHP, basicArmor, basicDP, positionType, wall);
    QW_STATE(currentHp, currentArmor, finalMaxHp, finalMaxArmor, finalDP, hpShowTimer);
}

void DamagablePlayerObject::OnCreate()
{
    gameManager = &FindComponent<GameManager>();
    armorObject = Object().FindDescendant("armor");
    hpSetObject = Object().FindDescendant("HpSet");
    if (hpSetObject) {
        hpfgTransform = &hpSetObject->Descendant("hpfg");
        armorfgTransform = &hpSetObject->Descendant("armorfg");
    }
    bodySpriteRenderes.Collect(Object().Descendant("Body"));
}

void DamagablePlayerObject::OnObjectSpawn()
{
    InitDamagableObject();
    After(Time::Delta(), [this] {
        SetAbility();
        vulnerable = true;
    });
}

void DamagablePlayerObject::InitDamagableObject()
{
    vulnerable = false;
    // Keeps ResetHpBar from dividing by 0 until SetAbility sets the real maximum.
    finalMaxHp = 1;
    SetSortingLayer();
    // Its last life may have ended in mid-flash.
    if (colorChange)
        bodySpriteRenderes.SetColor(Color::White());
    if (hpSetObject) {
        hpfgTransform->SetLocalScale(1);
        armorfgTransform->SetLocalScale(1);
        // A leftover time above 0 would make ShowingHpStatus take a countdown for running, and the
        // bar would stay hidden.
        hpShowTimer = 0;
        hpSetObject->SetActive(false);
    }
    SetArmorInfo();
    Object().SetLocalScale(1);
}

void DamagablePlayerObject::SetArmorInfo()
{
    const bool armored = basicArmor > 0;
    if (armored && armorObject)
        armorObject->SetActive(true);
    if (hpSetObject)
        ChooseBar(armored);
}

void DamagablePlayerObject::SetAbility()
{
    finalMaxArmor = currentArmor = basicArmor;
    finalDP = basicDP;
    finalMaxHp = currentHp = basicHP * (1 + gameManager->special_everyPlayerUnitHPBonus);
}

void DamagablePlayerObject::SetSortingLayer()
{
    bodySpriteRenderes.SortAtHeight(Position().y);
}

void DamagablePlayerObject::TakeDamage(float damage)
{
    if (!CanBeHurt())
        return;
    if (colorChange)
        ChangeDamageColor();
    HitSound();
    Absorb((1 - finalDP) * damage);
}

void DamagablePlayerObject::TakeDamage(float damage, bool autoDamage)
{
    if (autoDamage && CanBeHurt())
        Absorb(damage);
}

// Whatever a hit has beyond the remaining armor is lost.
void DamagablePlayerObject::Absorb(float damage)
{
    // A hit of 30 on armor 10 leaves armor 0 and the hit points whole; only the next hit reaches
    // them.
    if (currentArmor > 0) {
        currentArmor = std::max(currentArmor - damage, 0.0f);
        if (currentArmor == 0 && armorObject)
            armorObject->SetActive(false);
    } else {
        currentHp -= damage;
    }
    ShowingHpStatus();
    if (currentHp <= 0) {
        // Cleared before Dead, so further hits stop at CanBeHurt and Dead cannot run twice in one
        // life.
        vulnerable = false;
        Dead();
    }
}

void DamagablePlayerObject::Dead()
{
    SetActive(false);
}

void DamagablePlayerObject::ChangeDamageColor()
{
    const auto fade = [this](float share) { bodySpriteRenderes.SetColor(Mix(kHitColor, Color::White(), share)); };
    // An earlier flash still running would write its own colours over this one.
    colorTween.Kill();
    fade(0);
    colorTween = Tween::Run(Object(), kFlashTime, fade).With(Ease::InCubic);
}

void DamagablePlayerObject::ShowingHpStatus()
{
    if (!hpSetObject)
        return;
    // A hit sets the timer back to 2 seconds, but a new routine starts only if the old time had
    // run out, so a unit under steady fire keeps a single one.
    if (std::exchange(hpShowTimer, kBarTime) <= 0)
        StartRoutine(ShowHpStatus());
    ResetHpBar();
}

Routine DamagablePlayerObject::ShowHpStatus()
{
    hpSetObject->SetActive(true);
    co_await CountDown(hpShowTimer, kBarTick);
    hpSetObject->SetActive(false);
}

void DamagablePlayerObject::ResetHpBar()
{
    if (!hpSetObject)
        return;
    ChooseBar(currentArmor > 0);
    // Armor of 30 out of 120 scales the bar to 0.25. A fatal hit can leave currentHp negative,
    // hence the clamp on the other bar.
    if (currentArmor > 0)
        armorfgTransform->SetLocalScale({currentArmor / finalMaxArmor, 1});
    else
        hpfgTransform->SetLocalScale({Clamp01(currentHp / finalMaxHp), 1});
}

void DamagablePlayerObject::ChooseBar(bool armored)
{
    armorfgTransform->SetActive(armored);
    hpfgTransform->SetActive(!armored);
}

} // namespace qw
