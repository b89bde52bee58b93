#pragma once

#include "platform/content/record.h"
#include "platform/scene/component.h"
#include "tables/csv_reader.h"
#include "tables/text_positions.h"

namespace qw {

/// One position of a key table. A position that nothing reads has no key.
struct TranslationKey {
    QW_RECORD(TranslationKey)

    std::string description;
    TextKey key;
};

/// The keys of the texts that code puts on the screens, as one table for each screen or kind of name. Code never spells
/// a key: it names a position (text_positions.h) and calls `Tr`.
class Translation : public Component {
    QW_COMPONENT(Translation, Component)

    using KeyTable = std::vector<TranslationKey>;

    static inline Handle<Translation> instance;

    KeyTable general;
    KeyTable status;
    KeyTable resource;
    KeyTable lobby;
    KeyTable tier;
    KeyTable colorTier;
    KeyTable perkType;
    KeyTable runeType;
    KeyTable elementType;
    KeyTable inventory_arrangement;
    KeyTable blacksmith_bottomDesc;
    KeyTable blacksmith;
    KeyTable teamequip_attrubuteDesc;
    KeyTable teamequip;
    KeyTable portal;
    KeyTable market;
    KeyTable dailyReward;
    KeyTable lab;
    KeyTable spinhouse;
    KeyTable throne;

    void Validate() const override;
    void OnCreate() override { BecomeInstance(instance, *this); }

    // The table that each enumeration picks from.
    const KeyTable& TableOf(GeneralText) const { return general; }
    const KeyTable& TableOf(StatusText) const { return status; }
    const KeyTable& TableOf(ResourceText) const { return resource; }
    const KeyTable& TableOf(LobbyText) const { return lobby; }
    const KeyTable& TableOf(TierText) const { return tier; }
    const KeyTable& TableOf(ColorTierText) const { return colorTier; }
    const KeyTable& TableOf(PerkTypeText) const { return perkType; }
    const KeyTable& TableOf(RuneTypeText) const { return runeType; }
    const KeyTable& TableOf(ElementText) const { return elementType; }
    const KeyTable& TableOf(SortOrderText) const { return inventory_arrangement; }
    const KeyTable& TableOf(BlacksmithHintText) const { return blacksmith_bottomDesc; }
    const KeyTable& TableOf(BlacksmithText) const { return blacksmith; }
    const KeyTable& TableOf(ElementDescText) const { return teamequip_attrubuteDesc; }
    const KeyTable& TableOf(TeamEquipText) const { return teamequip; }
    const KeyTable& TableOf(PortalText) const { return portal; }
    const KeyTable& TableOf(MarketText) const { return market; }
    const KeyTable& TableOf(DailyRewardText) const { return dailyReward; }
    const KeyTable& TableOf(LabText) const { return lab; }
    const KeyTable& TableOf(SpinhouseText) const { return spinhouse; }
    const KeyTable& TableOf(ThroneText) const { return throne; }
};

template <class Position>
concept TextPosition = requires(const Translation& tables, Position position)
{
    tables.TableOf(position);
};

const TextKey& KeyOf(TextPosition auto position)
{
    return Translation::instance->TableOf(position)[Index(position)].key;
}

/// The text of a key, such as a record's title, with up to three values in place of "&", "^" and "@".
template <class... Values>
std::string Tr(std::string_view key, const Values&... values)
{
    return CSVReader::GetLocalizedValue(key, values...);
}

/// The same for a position: `Tr(GeneralText::Victory)`, `Tr(GeneralText::ThroneRank, grade)`, `Tr(TierText(tier))`.
template <class... Values>
std::string Tr(TextPosition auto position, const Values&... values)
{
    return CSVReader::GetLocalizedValue(KeyOf(position), values...);
}

/// A level as the player reads it, in the one form that every screen uses: "Lv 3" in English.
std::string LevelLabel(int shownLevel);

} // namespace qw
