// How an enemy is hurt, and how it dies.

#include "battle/arrow_controller.h"
#include "battle/damage_text.h"
#include "battle/game_manager.h"
#include "battle/object_pooler.h"
#include "core/data_manager.h"
#include "core/game_services_manager.h"
#include "core/sound_manager.h"
#include "enemies/enemy_controller.h"
#include "facilities/closet_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace qw {
namespace {

// An arrow that beats its target deals 1.2 times its damage, while a Void arrow gets 1.1 whatever
// it hits.
constexpr float kCounterBonus = 0.2f;
constexpr float kVoidFactor = 1.1f;

// By then so many arrows fly that their sparks would hide the field.
constexpr int kFirstStageWithoutHitEffects = 270;
constexpr float kHitEffectTime = 0.5f;
constexpr float kArmorBreakTime = 1;
constexpr int kDeathEffectVariants = 3;
constexpr float kDeathEffectTime = 15;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kFrostBlue{0, 0, 1, 1};
constexpr float kFlashTime = 0.1f;
/// A mutation's tint multiplies the art; at full strength its dark red and green turn the figure almost black.
constexpr float kMutationTintShare = 0.6f;
const Vec2 kHitSquash{1.1f, 0.9f};

constexpr float kNumberTime = 0.5f;
/// The largest that the number's clip makes it, as it pops up.
constexpr float kNumberPop = 1.25f;

/// Moves a number that a hit at the edge of the view would cut in two sideways, so that it reads whole. Its clip moves
/// it upwards only.
void KeepInView(Text& number)
{
    // Needs the final text, and the parent on which it will be shown: the width comes from the one
    // and the scale from the other.
    SceneObject& label = number.Object();
    const float parentScale = std::abs(label.Parent()->WorldScale().x);
    const float halfWidth =
        (number.PreferredSize().x / 2 + number.fontSize * (TextPaint::kOutline + TextPaint::kDrop)) * kNumberPop;
    const float reach = halfWidth * parentScale;
    const Rect view = Camera::MainView();
    const float x = label.Parent()->Position().x;
    // For a number narrower than the view at most one term differs from 0. With the left edge at
    // -10, a reach of 2 and x at -9, the first gives 1 and the second 0, so it moves right by 1.
    const float shift = std::max(view.min.x + reach - x, 0.0f) + std::min(view.max.x - reach - x, 0.0f);
    // Sets x outright instead of adding to it, so that a shift from the pooled copy's earlier use
    // does not pile up.
    label.SetLocalPosition({shift / parentScale, label.LocalPosition().y});
}

bool Beats(ElementalAttribute arrow, ElementalAttribute enemy)
{
    using enum ElementalAttribute;
    // The three form a ring, in which each beats one and loses to one. Void is on neither side.
    return (arrow == Creature && enemy == Machine) || (arrow == Machine && enemy == Magic) ||
           (arrow == Magic && enemy == Creature);
}

// Numbers far from the main arrow's usual damage are drawn smaller or larger.
float NumberScale(float damage, float usual)
{
    // A usual damage of 0 would make every hit count as a large one.
    if (usual <= 0)
        return 1;
    // With a usual damage of 100, numbers below 20 shrink and those from 160 up grow.
    return damage < 0.2f * usual ? 0.8f : damage >= 1.6f * usual ? 1.4f : 1;
}

} // namespace

// For damage that no arrow deals: it has no critical hits and no perks, and its number keeps the
// plain size.
bool EnemyController::TakeDamage(float damage, bool activeHitEffect)
{
    // A hit on a dead enemy still reports true, and one on a copy that is not yet set up reports
    // false.
    if (!IsInPlay())
        return isDead;
    ChangeDamageColor();
    if (activeHitEffect)
        ShowHitEffect(hitEffectName);

    // The mark takes its share of the raw damage, not of the raised one: 100 with an element bonus
    // of 0.5 and a mark of 0.2 makes 150 + 20 = 170 before defense.
    float total = CalculateElementalAttributeDamage(damage);
    if (markState)
        total += markAddDamagePercent * damage;
    total = AfterDefense(total);

    ShowDamageText(total, false, false, false);
    Suffer(total);
    return isDead;
}

bool EnemyController::TakeDamage(float damage, ArrowController& arrow, bool activeHitEffect)
{
    if (!IsInPlay())
        return isDead;
    ChangeDamageColor();
    const bool critical = Random::Value() < arrow.criticalRate;
    // Comes before the effect and the sum, since both read what the perks may leave, such as
    // headshot and perkAddDamage.
    ApplyPerks(damage, arrow);
    if (activeHitEffect)
        ShowHitEffect(headshot ? "Headshot" : critical ? "Critical" : hitEffectName);

    float total = CalculateElementalAttributeDamage(damage, arrow);
    if (markState)
        total += markAddDamagePercent * damage;
    total += perkAccumulateDamageAmount * damage * perkAccumulateCount;
    // Perk damage joins after the element bonus but before the critical factor: a total of 100, 20
    // from perks and a criticalDamage of 0.5 make 180, which defense then lowers.
    total = AfterDefense((1 + (critical ? arrow.criticalDamage : 0)) * (total + perkAddDamage));

    ShowDamageText(total, critical, headshot, true);
    Suffer(total);
    // Has to follow Suffer, because a killing hit runs Dead inside it, and the death effects still
    // read these marks.
    ResetPerkRelatedValues();
    return isDead;
}

// Adds up the bonuses against this enemy's own element, not the arrow's. A Void enemy gets 0.
float EnemyController::ElementBonus(const RuneBonuses& runes) const
{
    const GameManager& battle = *gameManager;
    const ClosetManager& closet = *battle.closetManager;
    switch (elementalAttribute) {
    case ElementalAttribute::Creature:
        return battle.chemical_creatureEnemyDamageBonus + closet.addCreatureDamage + runes.creatureAddDamage;
    case ElementalAttribute::Machine:
        return battle.chemical_machineEnemyDamageBonus + closet.addMachineDamage + runes.machineAddDamage;
    case ElementalAttribute::Magic:
        return battle.chemical_magicEnemyDamageBonus + closet.addMagicDamage + runes.magicAddDamage;
    case ElementalAttribute::Void: break;
    }
    return 0;
}

float EnemyController::CalculateElementalAttributeDamage(float orginalDamage) const
{
    return orginalDamage * (1 + ElementBonus({}));
}

float EnemyController::CalculateElementalAttributeDamage(float orginalDamage, const ArrowController& arrow) const
{
    const int archer = arrow.playerArrowInfoIndex;
    // An arrow without an archer has no entry to look up, so it gets empty runes but keeps the
    // bonuses of the battle and the closet.
    const float bonus = archer == kNone ? ElementBonus({}) : ElementBonus(gameManager->playerArrowInfo[archer]);
    const float advantage = arrow.elementalAttribute == ElementalAttribute::Void  ? kVoidFactor
                            : Beats(arrow.elementalAttribute, elementalAttribute) ? 1 + kCounterBonus
                                                                                  : 1;
    // The two factors multiply: 100 from an arrow that beats this element, with a bonus of 0.5,
    // becomes 1.2 * 100 * 1.5 = 180.
    return advantage * orginalDamage * (1 + bonus);
}

float EnemyController::AfterDefense(float damage) const
{
    // Defense and its buff weaken the damage one after the other: with 1 and 0.25, a hit of 100 is
    // divided by 2 * 1.25 and leaves 40.
    return damage / ((1 + defensePoint) * (1 + defenseBuffPercent));
}

// Every hit of both kinds ends here. Death comes last, as it switches the object off.
void EnemyController::Suffer(float damage)
{
    DecideTakeDamageToArmor(damage);
    ShowingHpStatus();
    if (currentHp <= 0)
        Dead();
}

void EnemyController::DecideTakeDamageToArmor(float damage)
{
    if (currentArmor <= 0) {
        currentHp -= damage;
        return;
    }
    // The hit that breaks the armor goes no further.
    currentArmor = std::max(currentArmor - damage, 0.0f);
    // Past this point the armor has just run out. Later hits take the branch above, so the effect
    // and the sound come once per break.
    if (currentArmor > 0)
        return;
    // An enemy without an armor object, or whose object has no sprite, shows the break at its own
    // middle.
    const SpriteRenderer* plate = armorGameObject ? armorGameObject->GetInChildren<SpriteRenderer>() : nullptr;
    gameManager->effectObjectPooler->ShowEffect(armorBreakEffectName, plate ? plate->Bounds().Center() : Center(),
                                                kArmorBreakTime);
    if (armorGameObject)
        armorGameObject->SetActive(false);
    SoundManager::Instance().ArmorBreakSound();
}

void EnemyController::ShowHitEffect(std::string_view tag) const
{
    if (DataManager::Instance().currentStage < kFirstStageWithoutHitEffects)
        gameManager->effectObjectPooler->ShowEffect(tag, Center(), kHitEffectTime);
}

Color EnemyController::BodyTint() const
{
    // A channel that the mutation sets to 0 still keeps 0.4 of its brightness.
    return Mix(Color::White(), initColor, kMutationTintShare);
}

Color EnemyController::RestingColor() const
{
    // Frost turns it blue by the share of speed it has lost: slowed from 2 to 1.5, it goes a
    // quarter of the way.
    return frostTimerOn ? Mix(BodyTint(), kFrostBlue, Clamp01((finalMoveSpeed - currentMoveSpeed) / finalMoveSpeed))
                        : BodyTint();
}

void EnemyController::ChangeDamageColor()
{
    // The resting colour is worked out anew at each step, so frost that starts or ends during the
    // flash is taken in.
    const auto recover = [this](float share) {
        bodySpriteRenderes.SetColor(Mix(kRed, RestingColor(), share));
        if (!isBoss)
            bodyAnimator->Object().SetLocalScale(modelScale_ * glm::mix(kHitSquash, Vec2{1.0f}, share));
    };
    // A flash still running from the last hit would go on writing colour and scale against the new
    // one.
    colorTween.Kill();
    recover(0);
    // The cubic ease holds the red at first: halfway through the time, only an eighth of the way
    // back is done.
    colorTween = Tween::Run(Object(), kFlashTime, recover).With(Ease::InCubic);
}

void EnemyController::ShowDamageText(float damage, bool critical, bool isHeadshot, bool damageByArrow)
{
    // The factor scales the position itself, so numbers scatter more the farther the enemy is from
    // the origin: 10 may become 9.5 to 10.5.
    auto* number =
        gameManager->addEffectObjectPooler->Spawn<DamageText>("damageText", Center() * Random::Range(0.95f, 1.05f));
    // With no copy to show, only the number is dropped. The caller still deals the damage.
    if (!number)
        return;
    SceneObject& object = number->Object();
    object.SetParent(&gameManager->worldCanvas->Object());
    object.SetSiblingIndex(0);
    object.SetLocalScale(damageByArrow ? NumberScale(damage, gameManager->currentStandardMainArrowDamage) : 1);
    number->text->text = isHeadshot ? "HeadShot!" : FormatWhole(damage);
    number->text->color = critical || isHeadshot ? kRed : Color::White();
    KeepInView(*number->text);
    gameManager->effectObjectPooler->DisableParticleSystem(object, kNumberTime);
}

void EnemyController::Dead()
{
    // Set first, so that whatever the death sets off finds this enemy out of play and cannot hurt
    // or kill it again.
    isDead = true;
    ReleaseDeathEffects();
    RemoveAddedAllEffects();
    mainBodyTransform->SetLocal({});
    gameManager->effectObjectPooler->ShowEffect(
        deathEffectName + std::to_string(Random::Range(0, kDeathEffectVariants)), Position(), kDeathEffectTime);
    if (isBoss)
        GameServicesManager::Instance().CheckAchievement(Achievement::FirstBoss);
    // Comes last, because OnDisable then takes it out of play and stops its routines.
    SetActive(false);
}

// Starts a life with no accumulated hits. The reset after each arrow clears the marks only, and
// would leave the count of the copy's previous life.
void EnemyController::InitializePerkRelatedValues()
{
    ResetPerkRelatedValues();
    perkAccumulateCount = 0;
    perkAccumulateDamageAmount = 0;
    UnsetCastleFirebolt();
}

} // namespace qw
