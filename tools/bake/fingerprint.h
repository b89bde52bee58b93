#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace qw::bake {

/// A hash (FNV-1a) of everything that a baked result depends on: the name under which the cache keeps it.
class Fingerprint {
public:
    /// `recipe` names the kind of work and its revision ("sheet-1"); a new revision disowns all earlier results.
    explicit Fingerprint(std::string_view recipe) : recipe(recipe) {}

    Fingerprint& Add(std::string_view input)
    {
        Mix(input.size());
        for (const unsigned char byte : input)
            Mix(byte);
        return *this;
    }

    std::string Name() const { return fmt::format("{}-{:016x}", recipe, hash); }

private:
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    static constexpr std::uint64_t kPrime = 0x100000001b3;

    void Mix(std::uint64_t value) { hash = (hash ^ value) * kPrime; }

    std::string recipe;
    std::uint64_t hash = kOffsetBasis;
};

} // namespace qw::bake
