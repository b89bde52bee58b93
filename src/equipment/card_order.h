#pragma once

#include "platform/scene/component.h"

#include <algorithm>
#include <compare>

namespace qw {

/// Negative if `c1` comes first: cards that can be used before blocked ones, and then by `keys`, the larger first.
template <class Card>
int CompareCards(const Card& c1, const Card& c2, auto keys)
{
    if (c1.IsBlocked() != c2.IsBlocked())
        return c1.IsBlocked() ? 1 : -1;
    const auto order = keys(c2) <=> keys(c1);
    return std::is_lt(order) ? -1 : static_cast<int>(std::is_gt(order));
}

/// Sorts the list, and drops the cards that have been destroyed since it was made.
template <class Card>
void SortCards(std::vector<Handle<Card>>& cards, int (*compare)(const Card&, const Card&))
{
    std::erase_if(cards, [](const Handle<Card>& card) { return !card; });
    std::ranges::stable_sort(cards, [compare](const auto& c1, const auto& c2) { return compare(*c1, *c2) < 0; });
}

/// Lays the cards out in the list's order, behind whatever else their parents hold.
template <class Card>
void LayOutInOrder(const std::vector<Handle<Card>>& cards)
{
    for (const auto& card : cards)
        if (card)
            card->Object().SetAsLastSibling();
}

} // namespace qw
