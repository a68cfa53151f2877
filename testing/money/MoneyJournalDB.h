#pragma once
// MoneyJournalDB: a game database for money tests that passes every call to the real one and
// journals each saved `state` row (in save order, with the number of ledger entries declared when it
// was written). It can also play a process that dies after a given commit (a save alone, or saves
// made together in one commit): writes after it are dropped, so the file holds exactly what the
// game had stored when it stopped. With WatchPreferences the preferences file is journalled too:
// each write of it is a commit of its own, dropped after the kill, so an action split between the
// game database and the preferences shows; a kill at a preferences write made inside an open commit
// drops that whole commit. While it lives, every commit of what the player owns is checked for
// being one player action (LooseCommitCheck.h), in an engine frame or not. Owned by the test.

#include "framework/data/IGameDB.h"

#include <functional>
#include <string>
#include <vector>

namespace moneytest {

struct JournalSave {
    std::string stateId;
    std::string json;
    // Ledger entries declared when the save was written.
    size_t declared = 0;
};

class MoneyJournalDB : public fw::IGameDB {
public:
    explicit MoneyJournalDB(fw::IGameDB& inner);
    ~MoneyJournalDB() override;
    MoneyJournalDB(const MoneyJournalDB&) = delete;
    MoneyJournalDB& operator=(const MoneyJournalDB&) = delete;
    // From now on each write of the preferences file counts as a commit and is dropped after the
    // kill, as the game database's are; the newest watching journal watches (until it goes).
    void WatchPreferences();
    // Writes of the preferences file so far (dropped ones are not counted).
    int prefsWrites() const { return prefsWrites_; }

    // Saves written so far (dropped ones are not listed).
    const std::vector<JournalSave>& saves() const { return saves_; }
    // Writes after this many saves are dropped; -1: every write goes through.
    void set_killAfterSaves(int count) { killAfter_ = count; }
    bool killed() const { return killAfter_ >= 0 && commits_ >= killAfter_; }
    // A full disk: every state write and commit fails and nothing reaches the file.
    void set_diskFull(bool full) { diskFull_ = full; }
    // Commits so far: each save alone, or a group saved together, counts once.
    int commits() const { return commits_; }
    // Tells the journal how many ledger entries are declared now.
    std::function<size_t()> declaredEntries;

    void Terminate() override { inner_.Terminate(); }
    void InitDB() override { inner_.InitDB(); }
    void InitLocalDB() override { inner_.InitLocalDB(); }
    bool RegisterAndInitSharedState(const std::string& t) override {
        return inner_.RegisterAndInitSharedState(t);
    }
    std::string LoadSyncInfo(const std::string& key) override { return inner_.LoadSyncInfo(key); }
    bool SaveSyncInfo(const std::string& key, const std::string& value) override {
        return inner_.SaveSyncInfo(key, value);
    }
    fw::StateRowRead ReadStateRow(const std::string& stateName, std::string& data) override {
        return inner_.ReadStateRow(stateName, data);
    }
    bool SetStateDataAsOutdated() override { return inner_.SetStateDataAsOutdated(); }
    bool UpdateState(const std::string& stateId, const std::string& json) override;
    bool SyncState(const std::string& stateId, const std::string& json) override;
    std::vector<fw::TableRow> ReadConfigRows(const std::string& table) override {
        return inner_.ReadConfigRows(table);
    }
    bool SaveConfig(const std::string& table, const std::string& id, const std::string& json) override {
        return inner_.SaveConfig(table, id, json);
    }
    std::vector<fw::TableRow> ReadSharedStateRows(const std::string& table) override {
        return inner_.ReadSharedStateRows(table);
    }
    bool WriteSharedStateRow(const std::string& table, const std::string& id, const std::string& json,
                             fw::SyncStatus status) override {
        return !diskFull_ && (killed() || inner_.WriteSharedStateRow(table, id, json, status));
    }
    bool SaveSharedState(const std::string& table, const std::string& id, const std::string& json) override {
        return !diskFull_ && (killed() || inner_.SaveSharedState(table, id, json));
    }
    bool DeleteSharedStateRow(const std::string& table, const std::string& id) override {
        return !diskFull_ && (killed() || inner_.DeleteSharedStateRow(table, id));
    }
    bool ClearSharedStateTable(const std::string& table) override {
        return !diskFull_ && (killed() || inner_.ClearSharedStateTable(table));
    }
    int SetSyncStatus(fw::SyncStatus oldStatus, fw::SyncStatus newStatus) override {
        return inner_.SetSyncStatus(oldStatus, newStatus);
    }
    int SetSyncStatus(const fw::SyncUpdates& rows, fw::SyncStatus oldStatus,
                      fw::SyncStatus newStatus) override {
        return inner_.SetSyncStatus(rows, oldStatus, newStatus);
    }
    fw::SyncUpdates GetOutdatedData() override { return inner_.GetOutdatedData(); }
    int GetOutdatedData(base::OrderedMap<std::string, std::string>& playerData) override {
        return inner_.GetOutdatedData(playerData);
    }
    std::vector<std::string> GetAllConfigTableNames() override { return inner_.GetAllConfigTableNames(); }
    // Saves made together are one save of the journal: a process that dies among them stored none
    // of them (the commit never happened), so they are dropped and the kill counts from before.
    bool SaveTogether(const std::function<bool()>& writes) override;

private:
    bool Journal(const std::string& stateId, const std::string& json, bool written);
    fw::IGameDB& inner_;
    std::vector<JournalSave> saves_;
    int killAfter_ = -1;
    bool diskFull_ = false;
    int togetherDepth_ = 0;
    int commits_ = 0;
    int prefsWrites_ = 0;
};

} // namespace moneytest
