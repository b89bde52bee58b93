#pragma once

#include "tables/csv_reader.h"

#include <array>
#include <functional>
#include <unordered_map>

namespace qw {

/// A comma-separated table of texts, with a "KEY" column and one for each language, as one map per language.
class TranslationTable {
public:
    static constexpr size_t kLanguageCount = 10;

    TranslationTable() = default;
    /// A repeated key or a missing cell is a ContentError that names the line of `fileName`.
    TranslationTable(std::string_view csv, std::string_view fileName);

    /// None for an unknown key.
    const std::string* Find(std::string_view key, CSVReader::Language language) const;

    /// Puts the values in place of "&", "^" and "@", one after the other.
    static std::string Substitute(std::string text, std::initializer_list<std::string> values);
    /// Seven significant digits.
    static std::string FloatText(float value);

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::array<std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>, kLanguageCount> texts_;
};

} // namespace qw
