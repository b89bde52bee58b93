#pragma once

#include "platform/services/time_source.h"
#include "playtest/autoplay/hands.h"

#include <map>
#include <ostream>
#include <string>

namespace qw {

class PortalStage;
struct StageSpawnInfo;

/// A sensible player, who sits down three times a day and plays for as long as there is anything to gain. It reads the
/// game's state to decide, but acts by touches alone, and owns nothing that it has not earned. It is the measure of the
/// game's balance: see docs/balance.md.
class Campaign {
public:
    enum class Style {
        Sensible,
        /// Follows the lessons, hands out the arrows that stages bring, and fights. It buys and claims nothing.
        NeverUpgrades
    };

    /// A line for every battle goes to `log`.
    Campaign(Session& session, Style style, std::ostream& log);

    /// Plays until that normal stage is won, and tells whether it was. The player gives up after ten tries at a stage.
    bool PlayThrough(int stageNumber);

private:
    /// The player's memory of one stage.
    struct Attempts {
        int lostInARow = 0;
        float growthAtLoss = 0;
        int dayOfLoss = 0;
    };

    int Day() const;
    void WaitForNextSitting();
    void Prepare();
    bool PlayNextBattle();
    bool IsWorthTrying(const Attempts& attempts, float growthPerLoss) const;
    bool CanPay(const StageSpawnInfo& stage);
    const PortalStage* ChoosePlace();
    void PlayRoadBattle();
    void PlayBattle(Attempts& attempts, std::string_view name, int level);

    Session& session_;
    Hands hands_;
    Style style_;
    std::ostream& log_;
    LocalTime start_;
    /// The worth of all upgrades so far.
    float growth_ = 0;
    std::map<int, Attempts> road_;
    std::map<const PortalStage*, Attempts> places_;
    /// Battles in each series of repeatable places, by its title.
    std::map<std::string, int> visits_;
};

} // namespace qw
