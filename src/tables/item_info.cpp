/*
 * Converts lists of item ids to and from their names, and checks that the catalogue has one
 * complete row for each id, in id order.
 */
#include "tables/item_info.h"

#include "platform/base/strings.h"
#include "platform/content/describe.h"
#include "tables/validation.h"

namespace qw {

ItemIds TextForm<ItemIds>::Parse(std::string_view text)
{
    ItemIds ids;
    // "Gold Ruby Slime0" becomes 0, 4, 23, in the order written; repeated names stay repeated.
    for (const std::string_view name : Split(text))
        ids.push_back(detail::ParseEnum(Item::kNames, name));
    return ids;
}

std::string TextForm<ItemIds>::Format(const ItemIds& value)
{
    // A name's position in the list is its id; at() throws for an id outside it.
    const auto names = Split(Item::kNames, ",");
    std::string text;
    for (const int id : value)
        text.append(text.empty() ? "" : " ").append(names.at(id));
    return text;
}

QW_DESCRIBE_RECORD(ItemInfo)
{
    QW_FIELDS(desc, itemID, sprite, titleID, descID, depotStored);
}

void ValidateItemCatalogue(std::span<const ItemInfo> items)
{
    Expect(items.size() == Item::Count, "a row for each item id");
    ValidateRows("itemInfo", items, [](const ItemInfo& item, int id) {
        Expect(item.itemID == id, "the id of its place in the table");
        Expect(item.sprite && item.titleID && item.descID, "a sprite, a title and a description");
    });
}

} // namespace qw
