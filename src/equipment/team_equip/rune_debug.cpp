/*
 * Adds and removes runestones on demand, from a type and a tier typed into two input fields. The
 * input handlers store the two numbers, ProtoAddRunestone checks them and makes the record, and
 * ProtoRemoveRunestone takes the last counted one away. Both then refresh the storage cards and
 * the count text.
 */
#include "core/data_manager.h"
#include "equipment/team_equip/team_equip_manager.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "platform/scene/random.h"
#include "platform/ui/text_input.h"
#include "tables/perk_info_manager.h"
#include "tables/runestone_info_manager.h"
#include "tables/validation.h"

namespace qw {

void TeamEquipManager::DescribeRuneDebug(TypeInfo& type)
{
    QW_OPTIONAL_FIELDS(proto_createRuneInputfields);
    QW_STATE(proto_createRuneType, proto_createRuneTier);
    QW_OPERATIONS(Proto_InputRuneType, Proto_InputRuneTier, ProtoAddRunestone, ProtoRemoveRunestone,
                  ProtoSortingRunestone);
}

void TeamEquipManager::Proto_InputRuneType()
{
    proto_createRuneType = ParseInt(proto_createRuneInputfields[0]->text).value_or(0);
}

void TeamEquipManager::Proto_InputRuneTier()
{
    proto_createRuneTier = ParseInt(proto_createRuneInputfields[1]->text).value_or(0);
}

void TeamEquipManager::ProtoAddRunestone()
{
    // Both numbers are typed by hand, so one out of range ends the call before a record is made.
    // Text that does not parse has become 0 by then.
    if (!IsIndex(proto_createRuneType, kPerkTypeCount) || !IsIndex(proto_createRuneTier, kTierCount))
        return;
    const int perkID = Random::Range(0, PerkInfoManager::instance->perkCategoryCount);
    RunestoneInfoManager::instance->AddNewRunestone(proto_createRuneType, perkID, proto_createRuneTier);
    SetRunestoneStorage();
    SetRunstoneStorageText();
    CloseRunePopups();
}

void TeamEquipManager::ProtoRemoveRunestone()
{
    const DataManager& data = DataManager::Instance();
    const int last = data.currentHaveRuneCount - 1;
    // With no runestones last is -1, and the test stops before the array is indexed.
    if (last >= 0 && data.currentRuneInfo[last].haveRune)
        RunestoneInfoManager::RemoveRune(last);
    ProtoSortingRunestone();
    SetRunstoneStorageText();
}

void TeamEquipManager::ProtoSortingRunestone()
{
    RunestoneInfoManager::SortingCurrentRuneInfoData();
    SetRunestoneStorage();
}

} // namespace qw
