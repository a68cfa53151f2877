#pragma once
// SharedStateModel<T>: holds the rows of one <name>_state table, player data made of many items
// that each sync on their own (the result of each level, the progress of each event). It loads
// the whole table when the injector has built it, hands out copies, saves one record at a time
// (then re-reads the table) and reloads when the server sync names its table. The model owns the
// held records.

#include "framework/core/logging/SecretMasker.h"
#include "framework/data/SharedStateModelBase.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/TypeName.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace fw {

template <SharedRecord T> class SharedStateModel : public SharedStateModelBase {
public:
    void Init() override {
        _class = inject::ShortTypeName(typeid(*this));
        if (_gameDB) {
            _gameDB->RegisterAndInitSharedState(T{}.GetTableName());
        }
        Load();
        ValidateInit();
        if (syncSharedStateSignal) {
            syncSharedStateSignal->RemoveListener(syncListener_);
            syncListener_ = syncSharedStateSignal->AddListener(
                [this](const std::vector<std::string>& tables) { OnSharedStateSync(tables); });
        }
    }

    // Reloads the records from the table; always true (rows that do not convert are skipped).
    bool Load() {
        _sharedStateItems.clear();
        if (_gameDB) {
            _sharedStateItems = _gameDB->template LoadSharedState<T>();
        }
        std::string text =
            "LOAD SHAREDSTATE (" + _class + ") got " + std::to_string(_sharedStateItems.size());
        if (_shortLoadLog) {
            text += " sharedStates.\n(Set _fullLoadLog=true to get full loading log)";
        } else {
            text += " sharedStates:";
            for (const T& item : _sharedStateItems) {
                text += "\n" + SecretMasker::Mask(item.ToLogString());
            }
        }
        engine::Debug::Log(text);
        return true;
    }

    virtual bool ValidateInit() { return true; }
    virtual bool ValidateAfterSync() { return true; }

    // Writes the record as Outdated, then reloads the table; false (and no reload) when the write
    // failed.
    bool Save(const T& record) {
        if (!_gameDB || !_gameDB->UpdateSharedState(record)) {
            return false;
        }
        Load();
        return true;
    }

    // Removes the first held record with the record's id and deletes its row.
    bool DeleteSharedState(const T& record) {
        const std::string id = record.GetId();
        auto it = std::find_if(_sharedStateItems.begin(), _sharedStateItems.end(),
                               [&](const T& item) { return item.GetId() == id; });
        if (it != _sharedStateItems.end()) {
            _sharedStateItems.erase(it);
        }
        return _gameDB && _gameDB->DeleteSharedState(record);
    }

    void OnClearSharedState() {
        _sharedStateItems.clear();
        if (_gameDB) {
            _gameDB->template ClearSharedStateData<T>();
        }
    }

    void OnSharedStateSync(const std::vector<std::string>& tables) {
        const std::string table = T{}.GetTableName();
        if (std::find(tables.begin(), tables.end(), table) != tables.end()) {
            Load();
            ValidateAfterSync();
        }
    }

    // A copy of every held record, in table order.
    std::vector<T> GetAllSharedState() const {
        std::vector<T> copies;
        copies.reserve(_sharedStateItems.size());
        for (const T& item : _sharedStateItems) {
            copies.push_back(T(item.Clone()));
        }
        return copies;
    }

    // A copy of the first record with that id (exact match); none when there is none.
    virtual std::optional<T> GetSharedStateItem(const std::string& id) const {
        for (const T& item : _sharedStateItems) {
            if (item.GetId() == id) {
                return T(item.Clone());
            }
        }
        return std::nullopt;
    }

protected:
    std::vector<T> _sharedStateItems;
};

} // namespace fw
