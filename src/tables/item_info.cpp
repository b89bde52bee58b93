#include "tables/item_info.h"

#include "platform/content/describe.h"
#include "tables/validation.h"

namespace qw {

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
