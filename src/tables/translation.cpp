/*
 * Keeps the key tables in step with the enumerations that index them. `KeyOf` picks a row by
 * position without a bounds check, so `Validate` compares the tables with the names of their
 * positions and reports a row that is missing or out of place.
 */
#include "tables/translation.h"

#include "platform/base/strings.h"
#include "platform/content/describe.h"

#include <fmt/format.h>

#include <cctype>

namespace qw {
namespace {

constexpr std::string_view kUnusedPosition = "Unused";

// "NotEnough" gives "_not_enough".
std::string KeyEnding(std::string_view positionName)
{
    std::string ending;
    // The letters are taken as unsigned because `std::isupper` and `std::tolower` are undefined
    // for negative values.
    for (const unsigned char letter : positionName) {
        if (std::isupper(letter))
            ending += '_';
        ending += static_cast<char>(std::tolower(letter));
    }
    return ending;
}

// Each key is named after its position, so that a row that is missing or out of place cannot shift the texts after it.
void ValidateTable(const Translation::KeyTable& table, std::string_view positionNames)
{
    const std::vector<std::string_view> names = Split(positionNames, ",");
    // Goes by the names, not the rows, so rows beyond the last position are not looked at.
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string ending = KeyEnding(names[i]);
        // A prefix test, so that "Unused11" counts too. Such a position may have an empty key, or
        // no row at all if it comes last.
        if (!names[i].starts_with(kUnusedPosition))
            Expect(i < table.size() && table[i].key.name.ends_with(ending),
                   fmt::format("a key that ends in \"{}\" at position {} of its table", ending, i));
    }
}

// The empty `Positions{}` serves only to choose the overload of `TableOf` and the list of names.
template <class... Positions>
void ValidateTables(const Translation& tables)
{
    (ValidateTable(tables.TableOf(Positions{}), EnumNames(Positions{})), ...);
}

} // namespace

QW_DESCRIBE_RECORD(TranslationKey)
{
    QW_FIELDS(description, key);
}

QW_DESCRIBE(Translation)
{
    QW_FIELDS(general, status, resource, lobby, tier, colorTier, perkType, runeType, elementType, inventory_arrangement,
              blacksmith_bottomDesc, blacksmith, teamequip_attrubuteDesc, teamequip, portal, market, dailyReward, lab,
              spinhouse, throne);
}

void Translation::Validate() const
{
    // A new enumeration needs its `TableOf` overload and a place in this list, or its table goes
    // unchecked.
    ValidateTables<GeneralText, StatusText, ResourceText, LobbyText, TierText, ColorTierText, PerkTypeText,
                   RuneTypeText, ElementText, SortOrderText, BlacksmithHintText, BlacksmithText, ElementDescText,
                   TeamEquipText, PortalText, MarketText, DailyRewardText, LabText, SpinhouseText, ThroneText>(*this);
}

// Expects the number as the player sees it and adds nothing to a level that counts from 0.
std::string LevelLabel(int shownLevel)
{
    return fmt::format("{} {}", Tr(GeneralText::Level), shownLevel);
}

} // namespace qw
