#pragma once

#include "core/record_test.h"
#include "tables/arrow_info_manager.h"
#include "tables/perk_info_manager.h"
#include "tables/runestone_info_manager.h"
#include "tables/stage_info_manager.h"

namespace qw {

/// A first run with the shipped tables. A test of a formula overwrites the numbers it uses, so tuning cannot break it.
class TablesTest : public RecordTest {
protected:
    /// Returns the new runestone's data index.
    int AddRuneTo(int arrow, int type, int perk, int tier)
    {
        const int index = Data().currentHaveRuneCount;
        runes.AddNewRunestone(type, perk, tier);
        Data().currentRuneInfo[index].connectedArrowDataIndex = arrow;
        Data().currentArrowInfo[arrow].currentEquippedRuneIndexFromDataManager[type] = index;
        return index;
    }

    /// Returns the new arrow's data index.
    int AddArrow(int id, int level = 0, int skillLevel = 0, int superLevel = 0)
    {
        arrows.AddNewArrow(id, level, 0, skillLevel, superLevel);
        return Data().currentHaveArrowCount - 1;
    }

    static CurrentArrowInfo& Arrow(int dataIndex) { return Data().currentArrowInfo[dataIndex]; }

    ArrowInfoManager& arrows = *ArrowInfoManager::instance;
    PerkInfoManager& perks = *PerkInfoManager::instance;
    RunestoneInfoManager& runes = *RunestoneInfoManager::instance;
    StageInfoManager& stages = *StageInfoManager::instance;
};

} // namespace qw
