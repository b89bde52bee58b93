#pragma once

#include "core/player_record.h"
#include "platform/scene/component.h"

namespace qw {

/// The one record of the player's progress, whose fields every part of the game reads and writes directly. It is
/// authored with the values of a first run, over which `SaveManager` loads the save.
class DataManager : public Component, public PlayerRecord {
    QW_COMPONENT(DataManager, Component)

    /// The resource that holds the translation table.
    static constexpr std::string_view csvFileName = "210109";

    static inline Handle<DataManager> instance;
    static DataManager& Instance() { return *instance; }

    PlayerRecord& Record() { return *this; }
    /// The record as it was authored.
    const PlayerRecord& FirstRun() const { return firstRun_; }

    void Validate() const override;
    void OnCreate() override;

private:
    PlayerRecord firstRun_;
};

} // namespace qw
