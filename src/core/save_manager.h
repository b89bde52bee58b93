#pragma once

#include "platform/scene/component.h"

#include <string>

namespace qw {

struct PlayerRecord;

/// Decides when the player record is loaded and saved. It loads once, when it is created, and saves now and then, on a
/// pause and on a quit; the rest of the game calls `SaveData` wherever the player has gained or spent something that
/// must not be lost. With the record goes a time stamp, from which the clock learns how long the player was away.
class SaveManager : public Component {
    QW_COMPONENT(SaveManager, Component)

    static inline Handle<SaveManager> instance;
    static SaveManager& Instance() { return *instance; }

    /// Saves whatever `save` says.
    void SaveData();
    /// Saves if `save` allows.
    void SaveAllData();
    /// Loads all that can be read and makes it sound. If anything was damaged, a copy of the store is kept first.
    void LoadData();
    /// Saves if `save` allows, and quits.
    void ExitGame();

    void SaveTimeData();
    /// Seconds since the stamp; 0 if there is none or it lies ahead.
    float CalculateDifferenceTime() const;
    /// The clock has added the time away, so from now on every save carries a new stamp.
    void NoteClockCaughtUp() { clockIsCurrent_ = true; }

    // The text form of older saves, which is loaded when there is no keyed one.
    std::string GetSaveString() const;
    void SaveDataByString();
    void LoadDataByString();
    /// Changes the record only if all of the text parses.
    void LoadFromString(const std::string& savedData);

    void OnCreate() override;
    /// Tells the player of a damaged save, where its copy went and what was loaded; and when saving begins to fail,
    /// and when it works again.
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    bool save = true;
    bool load = true;
    /// Whether the tutorial runs at all.
    bool tutorialActivate = true;
    /// The text form was asked for and was missing or damaged.
    bool errorOccur = false;

private:
    Routine AutoSave();
    void TellOfDamagedCopies();
    void Adopt(PlayerRecord loaded, std::vector<std::string> problems);

    /// The record's clocks account for all time up to now, which is what a stamp claims.
    bool clockIsCurrent_ = false;
    /// A pause has left its stamp, and the resume is still to come.
    bool away_ = false;
    /// What the player has last been told of saving.
    bool toldOfFailure_ = false;
    /// The start found a record to load, damaged or not.
    bool loadedRecord_ = false;
};

} // namespace qw
