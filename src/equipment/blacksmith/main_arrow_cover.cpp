/*
 * Carries two moments of the strike to the manager, where currentState, read afresh at each call,
 * picks what happens. The spark moment plays the open tab's particles, and on the Level tab also
 * finishes the upgrade. The last moment sounds the end, then opens the level result or finishes
 * the perk, skill or super upgrade. The spark moment therefore has to come first, or the Level
 * popup would open before FinishUpgrade has run.
 */
#include "equipment/blacksmith/main_arrow_cover.h"

#include "core/sound_manager.h"
#include "equipment/blacksmith/black_smith_manager.h"
#include "equipment/blacksmith/smith_widgets.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/render/particle_system.h"

namespace qw {

QW_DESCRIBE(MainArrowCover)
{
    QW_OPERATIONS(ActivateSmokeParticle, ActivateSparkState, LastPartOfAnimation, PlaySparkleForUpgrade,
                  PlaySparkleForPerkUpgrade, PlaySparkleForSkillUpgrade, PlaySparkleForSuperUpgrade);
}

void MainArrowCover::OnCreate()
{
    blackSmithManager = &FindComponent<BlackSmithManager>();
}

void MainArrowCover::ActivateSmokeParticle()
{
    blackSmithManager->smokeParticle->Play();
}

void MainArrowCover::ActivateSparkState()
{
    switch (blackSmithManager->currentState) {
    case BlacksmithTab::Level:
        // The number of sparkles is read from the merge slots, so they start before FinishUpgrade
        // can change those.
        PlaySparkleForUpgrade();
        blackSmithManager->FinishUpgrade();
        break;
    case BlacksmithTab::Perk: PlaySparkleForPerkUpgrade(); break;
    case BlacksmithTab::Skill: PlaySparkleForSkillUpgrade(); break;
    case BlacksmithTab::Super: PlaySparkleForSuperUpgrade(); break;
    }
}

void MainArrowCover::LastPartOfAnimation()
{
    BlackSmithManager& smith = *blackSmithManager;
    SoundManager::Instance().SmithDoneSound();
    switch (smith.currentState) {
    case BlacksmithTab::Level:
        Log::Diagnostic("Show Popup");
        smith.OpenUpgradeResultPopup();
        break;
    case BlacksmithTab::Perk:
        // FinishPerkUpgrade sets this flag again through ShowPerkOffer, so the cover ends up
        // closed when the perk can rise no further.
        smith.perkUpgradeCoverAnimator->SetBool(kCoverOpen, true);
        smith.FinishPerkUpgrade();
        break;
    case BlacksmithTab::Skill:
        smith.skillUpgradeCoverAnimator->SetBool(kCoverOpen, true);
        smith.FinishSkillUpgrade();
        break;
    case BlacksmithTab::Super: smith.FinishSuperUpgrade(); break;
    }
}

void MainArrowCover::PlaySparkleForUpgrade()
{
    // Emitters are taken from the first one up: three merged cards play 0, 1 and 2.
    for (int card = 0; card < blackSmithManager->CountMergedCards(); ++card)
        blackSmithManager->sparkleParticle[card]->Play();
}

void MainArrowCover::PlaySparkleForPerkUpgrade()
{
    blackSmithManager->perkUpgradeParticle->Play();
}

void MainArrowCover::PlaySparkleForSkillUpgrade()
{
    blackSmithManager->skillUpgradeParticle->Play();
}

void MainArrowCover::PlaySparkleForSuperUpgrade()
{
    for (ParticleSystem* sparks : blackSmithManager->superUpgradeParticle)
        sparks->Play();
}

} // namespace qw
