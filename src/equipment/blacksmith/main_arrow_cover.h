#pragma once

#include "platform/scene/component.h"

namespace qw {

class BlackSmithManager;

/// Sits on the anvil's animator and passes the moments of the hammering on to whichever tab is open.
class MainArrowCover : public Component {
    QW_COMPONENT(MainArrowCover, Component)

    Handle<BlackSmithManager> blackSmithManager;

    void ActivateSmokeParticle();
    /// Levels and tiers are committed here, and shown at the last moment.
    void ActivateSparkState();
    /// Perk, skill and super levels are committed here.
    void LastPartOfAnimation();

    void PlaySparkleForUpgrade();
    void PlaySparkleForPerkUpgrade();
    void PlaySparkleForSkillUpgrade();
    void PlaySparkleForSuperUpgrade();

    void OnCreate() override;
};

} // namespace qw
