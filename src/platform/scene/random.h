#pragma once

/// The current world's random numbers, from which every game rule draws.
namespace qw::Random {

/// From 0 to 1, both included.
float Value();
/// From `low` to `high`, both included.
float Range(float low, float high);
/// From `low` up to, but never, `high`; `low` when there is nothing between them.
int Range(int low, int high);

/// Any one of `choices`, which must not be empty.
template <class List>
decltype(auto) Pick(const List& choices)
{
    return choices[Range(0, static_cast<int>(choices.size()))];
}

} // namespace qw::Random
