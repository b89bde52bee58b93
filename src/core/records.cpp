/*
 * Lists the fields of five plain records by name, each list in the order in which its struct
 * declares them.
 */
#include "core/records.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE_RECORD(Perk)
{
    QW_FIELDS(perkID, perkLevel);
}

QW_DESCRIBE_RECORD(Rune)
{
    QW_FIELDS(runeTier, runePerkID, runeType);
}

QW_DESCRIBE_RECORD(PositionType)
{
    QW_FIELDS(ground, fly);
}

QW_DESCRIBE_RECORD(CurrentArrowInfo)
{
    // These names stand in players' saves, so they stay as they are spelled.
    QW_FIELDS(haveArrow, currentArrowID, currentTier, currentEquippedPositionIndex, currentArrowPerk, currentSuperPerk,
              unlockedSuperPerk, currentLevel, currentExp, currentSkillLevel, currentSuperLevel,
              currentEquippedRuneIndexFromDataManager, locked);
}

QW_DESCRIBE_RECORD(CurrentRuneInfo)
{
    // The last field is saved too, though a repair derives it again from the arrows' sockets.
    QW_FIELDS(haveRune, currentRuneType, currentPerk, currentTier, basicDamage, statOptionID, statOptionAmount,
              connectedArrowDataIndex);
}

// EnemySpawnInfo and StageRewardInfo are described beside the stage tables, with their brief forms.

} // namespace qw
