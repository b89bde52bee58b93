#include "core/save_manager.h"

#include "core/data_manager.h"
#include "core/record_repair.h"
#include "core/save_format.h"
#include "core/time_manager.h"
#include "edition/kexo_store.h"
#include "facilities/closet_manager.h"
#include "facilities/lab_manager.h"
#include "facilities/portal_manager.h"
#include "lobby/main_manager.h"
#include "platform/base/log.h"
#include "platform/content/describe.h"
#include "platform/services/device.h"
#include "platform/store/preference_store.h"
#include "platform/store/stored_text.h"
#include "tables/arrow_info_manager.h"
#include "tables/translation.h"

#include <fmt/format.h>

namespace qw {
namespace {

constexpr std::string_view kTimeStampKey = "currentTimeData";
constexpr std::string_view kTextFormKey = "SaveString";
constexpr float kAutoSavePeriod = 1200;
/// Some devices pause and resume an application while it is still starting up.
constexpr double kStartUpSeconds = 2;

} // namespace

QW_DESCRIBE(SaveManager)
{
    QW_FIELDS(save, load, tutorialActivate);
    QW_STATE(errorOccur);
    QW_OPERATIONS(SaveData, SaveAllData, LoadData, ExitGame, SaveTimeData, CalculateDifferenceTime, GetSaveString,
                  SaveDataByString, LoadDataByString, LoadFromString);
}

void SaveManager::OnCreate()
{
    if (!BecomeInstance(instance, *this))
        return;
    Expect(ArrowInfoManager::instance && DataManager::instance, "the tables and the record before the SaveManager");
    if (load)
        LoadData();
    StartRoutine(AutoSave());
}

Routine SaveManager::AutoSave()
{
    for (;;) {
        co_await RealSeconds{kAutoSavePeriod};
        SaveData();
    }
}

void SaveManager::OnApplicationPause(bool pauseStatus)
{
    if (!pauseStatus) {
        if (std::exchange(away_, false))
            TimeManager::Instance().ApplyChangedTimeWhenYouConnectFirst();
    } else if (clockIsCurrent_ && Time::Now() > kStartUpSeconds) {
        SaveTimeData();
        SaveAllData();
        away_ = true;
        // A quit from the background must leave this stamp alone, or the time away would be lost.
        clockIsCurrent_ = false;
    }
}

void SaveManager::Update()
{
    TellOfDamagedCopies();
    const bool failing = PreferenceStore::Current().IsFailing();
    if (failing == toldOfFailure_)
        return;
    toldOfFailure_ = failing;
    FindComponent<MainManager>().OpenLastingAlertPopup(
        Tr(GeneralText::Notice), Tr(failing ? GeneralText::SavingFails : GeneralText::SavingWorksAgain));
}

void SaveManager::TellOfDamagedCopies()
{
    // A copy is made when damage is found, or with the first write that can make it.
    const std::vector<std::filesystem::path> copies = PreferenceStore::Current().TakeDamagedCopies();
    if (copies.empty())
        return;
    // Each on a line of its own, where a long name breaks least.
    std::string text = Tr(loadedRecord_ ? GeneralText::DamagedSaveLoaded : GeneralText::DamagedSaveNewGame);
    for (const std::filesystem::path& copy : copies)
        text += "\n" + copy.string();
    FindComponent<MainManager>().OpenLastingAlertPopup(Tr(GeneralText::SaveDamaged), text);
}

void SaveManager::OnApplicationQuit()
{
    SaveAllData();
    // What is not on the disk now is lost with the program, and the game's own screen is closing.
    if (!PreferenceStore::Current().Commit())
        Device::Current().ShowMessage(Tr(GeneralText::Notice), Tr(GeneralText::ProgressNotKept));
}

void SaveManager::ExitGame()
{
    SaveAllData();
    World::Current().RequestQuit();
}

void SaveManager::SaveData()
{
    if (clockIsCurrent_)
        SaveTimeData();
    WriteKeyedForm(DataManager::Instance(), PreferenceStore::Current());
}

void SaveManager::SaveAllData()
{
    if (save)
        SaveData();
}

void SaveManager::LoadData()
{
    PreferenceStore& store = PreferenceStore::Current();
    // The edition's counters lie beside the record, and are loaded with it.
    if (const std::vector<std::string_view> repaired = Kexo::RepairCounters(); !repaired.empty()) {
        const std::string more = repaired.size() > 1 ? fmt::format(", and {} more", repaired.size() - 1) : "";
        Log::Report(fmt::format("the save is damaged (\"{}\" is out of range{}); it was brought into range",
                                repaired.front(), more));
        store.KeepDamagedCopy();
    }
    // So is the time stamp, which a repair leaves to the next save: until then the time away counts as none.
    if (const PreferenceValue* stamp = store.Find(kTimeStampKey); stamp) {
        const std::string* text = std::get_if<std::string>(stamp);
        if (!text || !ReadTimeStamp(*text, TimeSource::Current())) {
            Log::Report(fmt::format("the save is damaged (\"{}\" is no time); no time away is counted", kTimeStampKey));
            store.KeepDamagedCopy();
        }
    }
    const PlayerRecord& firstRun = DataManager::Instance().FirstRun();
    // A record that has lost even its first key is still read key by key, as a damaged one.
    if (!HasKeyedForm(store) && !HoldsAnyOfKeyedForm(store, firstRun)) {
        if (store.Values().empty() || store.HasKey(kTextFormKey)) {
            LoadDataByString();
            return;
        }
        // Something was saved here, but none of it is a record: no first run leaves that.
        Log::Report("the save is damaged (it holds no record); a new game begins");
        store.KeepDamagedCopy();
        return;
    }
    std::vector<std::string> problems;
    PlayerRecord loaded = ReadKeyedForm(store, firstRun, problems);
    Adopt(std::move(loaded), std::move(problems));
}

void SaveManager::Adopt(PlayerRecord loaded, std::vector<std::string> problems)
{
    DataManager& data = DataManager::Instance();
    loadedRecord_ = true;
    bool outOfRange = RepairRecord(loaded, data.FirstRun());
    outOfRange |= ArrowInfoManager::instance->ClampLevels(loaded.currentArrowInfo);
    outOfRange |= FindComponent<LabManager>().ClampLevels(loaded);
    outOfRange |= FindComponent<ClosetManager>().ClampLevels(loaded);
    outOfRange |= FindComponent<PortalManager>().ClampLevels(loaded);
    if (outOfRange)
        problems.emplace_back("values out of range");
    data.Record() = std::move(loaded);
    if (problems.empty())
        return;
    const std::string more = problems.size() > 1 ? fmt::format(", and {} more", problems.size() - 1) : "";
    Log::Report(fmt::format("the save is damaged ({}{}); the rest of it was loaded", problems.front(), more));
    PreferenceStore::Current().KeepDamagedCopy();
}

void SaveManager::SaveTimeData()
{
    PreferenceStore::Current().SetString(kTimeStampKey, WriteTimeStamp(TimeSource::Current().UtcNow()));
}

float SaveManager::CalculateDifferenceTime() const
{
    const TimeSource& time = TimeSource::Current();
    const auto stamp = ReadTimeStamp(PreferenceStore::Current().GetString(kTimeStampKey), time);
    if (!stamp)
        return 0;
    // Local times, so that the game's day keeps turning at midnight when the clocks go forward or back.
    const std::chrono::duration<double> difference = time.LocalNow() - *stamp;
    return std::max(static_cast<float>(difference.count()), 0.0f);
}

std::string SaveManager::GetSaveString() const
{
    return WriteTextForm(DataManager::Instance());
}

void SaveManager::SaveDataByString()
{
    PreferenceStore::Current().SetString(kTextFormKey, GetSaveString());
}

void SaveManager::LoadDataByString()
{
    LoadFromString(PreferenceStore::Current().GetString(kTextFormKey));
}

void SaveManager::LoadFromString(const std::string& savedData)
{
    try {
        Adopt(ReadTextForm(savedData, DataManager::Instance().FirstRun()), {});
    } catch (const StoredTextError& error) {
        // No text at all is simply a first run.
        if (!savedData.empty()) {
            Log::Report(fmt::format("the older save is damaged ({}) and was not loaded", error.what()));
            PreferenceStore::Current().KeepDamagedCopy();
        }
        Log::Diagnostic("load error");
        errorOccur = true;
    }
}

} // namespace qw
