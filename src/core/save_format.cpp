/*
 * Turns a player record into keys of a store or into one long text, and back. Writers and readers
 * walk the record through the same functions of save_layout.h, which keeps them in step. The keyed
 * reader notes each problem and carries on, since a bad key harms only its own value. The text
 * reader throws at the first one, because items are known only by their position. Time stamps are
 * converted separately at the end.
 */
#include "core/save_format.h"

#include "core/save_layout.h"
#include "platform/store/preference_store.h"
#include "platform/store/record_xml.h"

#include <fmt/format.h>

#include <algorithm>

namespace qw {
namespace {

constexpr std::string_view kFirstKey = "0";
constexpr char kItemEnd = '%';
/// The text form holds this array twice in a row, and the second copy counts.
constexpr std::string_view kDoubledArray = "currentHavePerkBookCount";

constexpr std::chrono::sys_days kFirstStampDay = std::chrono::year{1} / 1 / 1;
constexpr std::chrono::sys_days kEndOfStampDays = std::chrono::year{10000} / 1 / 1;
constexpr uint64_t kStampTickBits = (uint64_t{1} << 62) - 1;
/// Marks a local time, which is stored as UTC so that it survives a change of time zone.
constexpr uint64_t kStampLocalBit = uint64_t{1} << 63;

// The index comes first here and last in ClassKey: "3arrowBox" against "currentArrowInfo3".
std::string ElementKey(std::string_view array, size_t index)
{
    return fmt::format("{}{}", index, array);
}

/// What a load starts from. The starting arrow must not come back in place of one that was lost.
PlayerRecord BlankRecord(PlayerRecord firstRun)
{
    // Empties the slots but keeps their number, which tells the readers how many entries to look
    // for.
    std::ranges::fill(firstRun.currentArrowInfo, CurrentArrowInfo{});
    std::ranges::fill(firstRun.currentRuneInfo, CurrentRuneInfo{});
    return firstRun;
}

// Fixes the item order for both directions. When reading, the second visit to the doubled array
// overwrites what the first one stored.
void ForEachTextValue(auto& record, auto visit)
{
    ForEachScalar(record, [&](std::string_view, auto& value) { visit(value); });
    ForEachArray(record, [&](std::string_view name, auto& array) {
        std::ranges::for_each(array, visit);
        if (name == kDoubledArray)
            std::ranges::for_each(array, visit);
    });
}

std::string ItemText(int value)
{
    return std::to_string(value);
}
std::string ItemText(float value)
{
    // Seven significant digits, so large amounts are rounded: 12345678 becomes "1.234568E+07".
    return fmt::format("{:.7G}", value);
}
std::string ItemText(bool value)
{
    return value ? "True" : "False";
}

} // namespace

std::string ClassKey(std::string_view fieldName, size_t index)
{
    return fmt::format("{}{}", fieldName, index);
}

bool HasKeyedForm(const PreferenceStore& store)
{
    // WriteKeyedForm stores this key on each save, as it belongs to the first scalar.
    return store.HasKey(kFirstKey);
}

void WriteKeyedForm(const PlayerRecord& record, PreferenceStore& store)
{
    ForEachScalar(record, [&](std::string_view key, auto value) { store.Set(key, value); });
    ForEachArray(record, [&](std::string_view name, const auto& array) {
        for (size_t i = 0; i < array.size(); ++i)
            store.Set(ElementKey(name, i), array[i]);
    });
    ForEachRecordArray(record, [&](std::string_view name, const auto& array) {
        for (size_t i = 0; i < array.size(); ++i) {
            // Most collections end in a long run of empty slots, whose text needs to be made only once.
            if (i > 0 && array[i] == array[i - 1])
                store.Set(ClassKey(name, i), *store.Find(ClassKey(name, i - 1)));
            else
                SaveClass(array[i], name, i, store);
        }
    });
}

bool HoldsAnyOfKeyedForm(const PreferenceStore& store, const PlayerRecord& firstRun)
{
    // One key is enough, so this also notices a store that has lost the key HasKeyedForm asks for.
    // Only the lengths of the first run's arrays matter, not its values.
    bool found = false;
    const auto look = [&](std::string_view key) { found = found || store.HasKey(key); };
    ForEachScalar(firstRun, [&](std::string_view key, const auto&) { look(key); });
    ForEachArray(firstRun, [&](std::string_view name, const auto& array) {
        for (size_t i = 0; i < array.size(); ++i)
            look(ElementKey(name, i));
    });
    ForEachRecordArray(firstRun, [&](std::string_view name, const auto& array) {
        for (size_t i = 0; i < array.size(); ++i)
            look(ClassKey(name, i));
    });
    return found;
}

PlayerRecord ReadKeyedForm(const PreferenceStore& store, const PlayerRecord& firstRun,
                           std::vector<std::string>& problems)
{
    const auto missing = [&](std::string_view key) { problems.push_back(fmt::format("\"{}\": missing", key)); };
    // The scalars after the last one saved, and the elements after the last one saved of an array, are newer than
    // the save. A gap before them, or none saved at all, is damage.
    const auto savedLength = [&](size_t length, auto keyOf) {
        // Searches from the back for the last key present. With elements 0, 1 and 3 of 5 saved the
        // result is 4, so element 2 is missing and element 4 is new.
        while (length > 0 && !store.HasKey(keyOf(length - 1)))
            --length;
        return length;
    };
    const auto read = [&]<class T>(std::string_view key, T& value, bool mayBeMissing) {
        const PreferenceValue* stored = store.Find(key);
        // On a null pointer get_if gives null, so an absent key and a wrong type both end here
        // without a value. The type must match exactly: an int stored for a float is a problem.
        const T* typed = std::get_if<T>(stored);
        if (stored && !typed)
            problems.push_back(fmt::format("\"{}\": a value of another type", key));
        else if (!stored && !mayBeMissing)
            missing(key);
        // Whatever could not be read becomes zero or false, not the value of the first run.
        value = typed ? *typed : T{};
    };

    PlayerRecord record = BlankRecord(firstRun);
    // The keys are gathered first because savedLength has to step through them backwards.
    std::vector<std::string_view> scalarKeys;
    ForEachScalar(record, [&](std::string_view key, const auto&) { scalarKeys.push_back(key); });
    const size_t savedScalars = savedLength(scalarKeys.size(), [&](size_t i) { return scalarKeys[i]; });
    size_t scalar = 0;
    ForEachScalar(record, [&](std::string_view key, auto& value) {
        // Counts each visit, so that the number matches the key's place in scalarKeys.
        const bool isNew = scalar++ >= savedScalars;
        read(key, value, savedScalars > 0 && isNew);
    });
    ForEachArray(record, [&](std::string_view name, auto& array) {
        const auto keyOf = [&](size_t i) { return ElementKey(name, i); };
        const size_t saved = savedLength(array.size(), keyOf);
        for (size_t i = 0; i < array.size(); ++i)
            read(keyOf(i), array[i], saved > 0 && i >= saved);
    });
    ForEachRecordArray(record, [&](std::string_view name, auto& array) {
        const auto keyOf = [&](size_t i) { return ClassKey(name, i); };
        const size_t saved = savedLength(array.size(), keyOf);
        for (size_t i = 0; i < array.size(); ++i) {
            // LoadClass quietly returns the current entry for an absent key, so the gap has to be
            // reported here.
            if (!store.HasKey(keyOf(i)) && (saved == 0 || i < saved))
                missing(keyOf(i));
            // Caught for each entry, so one bad text costs only that entry, which keeps its
            // starting value.
            try {
                array[i] = LoadClass(array[i], name, i, store);
            } catch (const StoredTextError& error) {
                problems.push_back(fmt::format("\"{}\": {}", keyOf(i), error.what()));
            }
        }
    });
    return record;
}

std::string WriteTextForm(const PlayerRecord& record)
{
    std::string text;
    ForEachTextValue(record, [&](auto value) { text += ItemText(value) + kItemEnd; });
    ForEachRecordArray(record, [&](std::string_view, const auto& array) {
        for (const auto& entry : array)
            text += ReturnClassString(entry) + kItemEnd;
    });
    return text;
}

PlayerRecord ReadTextForm(std::string_view text, const PlayerRecord& firstRun)
{
    const auto nextItem = [&text] {
        // An item without its end mark means that the text was cut short.
        const size_t end = text.find(kItemEnd);
        if (end == text.npos)
            throw StoredTextError("the text ends too early");
        // Moves the view past the mark and returns what stood before it: "12%True%" yields "12"
        // and leaves "True%".
        return std::exchange(text, text.substr(end + 1)).substr(0, end);
    };

    PlayerRecord record = BlankRecord(firstRun);
    ForEachTextValue(record, [&](auto& value) { ParseStored(nextItem(), value); });
    ForEachRecordArray(record, [&](std::string_view, auto& array) {
        for (auto& entry : array)
            entry = LoadClassString(entry, nextItem());
    });
    return record;
}

std::string WriteTimeStamp(UtcTime time)
{
    const auto ticks = static_cast<uint64_t>((time - kFirstStampDay).count());
    // The mark is the sign bit, so the stamps written here are negative numbers.
    return std::to_string(static_cast<int64_t>((ticks & kStampTickBits) | kStampLocalBit));
}

std::optional<LocalTime> ReadTimeStamp(std::string_view text, const TimeSource& timeZone)
{
    long long bits = 0;
    try {
        ParseStored(text, bits);
    } catch (const StoredTextError&) {
        return std::nullopt;
    }
    const UtcTime time = kFirstStampDay + Ticks(bits & kStampTickBits);
    if (time >= kEndOfStampDays)
        return std::nullopt;
    // Marked ticks are UTC and are shifted into the given zone. Unmarked ones are taken as local
    // time as they stand.
    return bits & kStampLocalBit ? timeZone.ToLocal(time) : LocalTime(time.time_since_epoch());
}

} // namespace qw
