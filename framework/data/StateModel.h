#pragma once
// StateModel<T>: the generic base of every persisted player record (wallet, inventory, progress,
// settings, ...). It loads its record from the `state` row named by T's GetStateName when the
// injector has built it, hands out copies (GetState), saves the whole record as JSON after every
// change (Save, synchronous) and reloads when the server sync names its row. The model owns the
// record; concrete models change it through Data() inside their own operations and then Save.
//
// A record that could not be loaded is never written over: a missing row starts a new player's
// record (saving it creates the row); an unreadable row leaves a new record in memory that Save
// refuses to write until a sync or a later load brings a readable one.

#include "framework/data/StateModelBase.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/TypeName.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace fw {

template <StateRecord T> class StateModel : public StateModelBase {
public:
    void Init() override {
        _class = inject::ShortTypeName(typeid(*this));
        engine::Debug::Log("Name is " + _class);
        Load();
        ValidateInit();
        if (syncStateSignal) {
            syncStateSignal->RemoveListener(syncListener_);
            syncListener_ = syncStateSignal->AddListener(
                [this](const std::vector<std::string>& ids) { OnStateSync(ids); });
        }
    }

    // Reads the record from the database; true (a failure leaves no record and is logged).
    bool Load() {
        StateRowRead read = StateRowRead::Failed;
        std::optional<T> loaded = _gameDB ? _gameDB->template LoadState<T>(&read) : std::nullopt;
        if (loaded) {
            _data = std::move(loaded);
            storedRowUnreadable_ = false;
            engine::Debug::Log("LOAD STATE (" + _class + ") " + _data->ToLogString());
        } else if (read == StateRowRead::Missing) {
            _data = T{};
            storedRowUnreadable_ = false;
            engine::Debug::Log("Loaded empty data for : " + _class + " (no row yet; starting a new record)");
        } else {
            _data.reset();
            storedRowUnreadable_ = true;
            engine::Debug::Log("Loaded empty data for : " + _class);
        }
        return true;
    }

    // Hook after the first load; the base does nothing.
    virtual bool ValidateInit() { return true; }
    // Hook after a reload caused by a sync; the base does nothing.
    virtual void PerformAfterSync() {}

    // Writes the record into its row, marked Outdated; false when the write failed or the stored
    // record could not be read (it is then kept rather than overwritten).
    bool Save() {
        if (!_data) {
            Load();
        }
        if (storedRowUnreadable_ || !_data) {
            engine::Debug::LogError("Error in " + _class + ".Save: - the stored " + T{}.GetStateName() +
                                    " could not be read; it is kept and this change is not saved");
            return false;
        }
        if (!_gameDB) {
            engine::Debug::LogError("Error in " + _class + ".Save: - no database was injected");
            return false;
        }
        return _gameDB->UpdateState(_data->GetStateName(), json::ToJson(*_data));
    }

    void OnStateSync(const std::vector<std::string>& stateIds) {
        const std::string name = T{}.GetStateName();
        if (std::find(stateIds.begin(), stateIds.end(), name) != stateIds.end()) {
            Load();
            PerformAfterSync();
        }
    }

    // A copy of the record; a new player's record (logged) when none could be loaded.
    T GetState() { return T(Data().Clone()); }

    // True when the model holds a record that came from (or may be written to) its row.
    bool HasRecord() const { return _data.has_value() && !storedRowUnreadable_; }

protected:
    // The held record, for the concrete model's own operations; loads first when there is none,
    // and falls back to a new player's record (logged) when nothing can be loaded.
    T& Data() {
        if (!_data) {
            Load();
        }
        if (!_data) {
            engine::Debug::LogWarning(_class + ": no stored record could be loaded; using a new record");
            _data = T{};
        }
        return *_data;
    }

    std::optional<T> _data;

private:
    bool storedRowUnreadable_ = false;
};

} // namespace fw
