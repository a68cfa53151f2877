#pragma once
// StateModel<T>: the generic base of every persisted player record (wallet, inventory, progress,
// settings, ...). It loads its record from the `state` row named by T's GetStateName when the
// injector has built it, hands out copies (GetState), saves the whole record as JSON after every
// change (Save, synchronous) and reloads when the server sync names its row. The model owns the
// record; concrete models change it through Data() inside their own operations and then Save.
//
// A record that could not be loaded is never written over: a missing row starts a new player's
// record (saving it creates the row); an unreadable row leaves a new record in memory that Save
// refuses to write until a sync or a later load brings a readable one, or the model replaces the
// record with one imported from elsewhere (ReplaceRecord).

#include "framework/core/logging/SecretMasker.h"
#include "framework/data/StateModelBase.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/TypeName.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

template <StateRecord T> class StateModel : public StateModelBase {
public:
    void Init() override;

    // Reads the record from the database; false when the stored row could not be read (no record
    // is held then, and Save refuses to write over the row). A missing row starts a new record.
    bool Load();

    // Hook after the first load; the base does nothing.
    virtual bool ValidateInit() { return true; }
    // Hook after a reload caused by a sync; the base does nothing.
    virtual void PerformAfterSync() {}

    // Writes the record into its row, marked Outdated; false when the write failed or the stored
    // record could not be read (it is then kept rather than overwritten).
    // While saves are held (HoldSaves) a save that could be written is only noted, answers true, and
    // is written once by ReleaseSaves.
    bool Save();

    // Holds this model's saves until the matching ReleaseSaves, so that a change made of several
    // steps is written once. Holds nest.
    void HoldSaves() { ++heldSaves_; }
    // Ends a hold; the last one writes the record when a save was held, and answers that write's
    // result (true when nothing was waiting). With drop, a held save is forgotten instead.
    bool ReleaseSaves(bool drop = false);

    // A save is being held (HoldSaves) and waits to be written.
    bool SaveHeld() const { return heldSaves_ > 0 && savePending_; }

    // The record held now (none when nothing could be loaded), to be put back with RestoreRecord
    // when a change must be undone.
    std::optional<T> SnapshotRecord() const { return _data; }
    // Puts back a record taken with SnapshotRecord, in memory only; whether the stored row may be
    // written over stays as it was.
    void RestoreRecord(std::optional<T> snapshot) { _data = std::move(snapshot); }

    void OnStateSync(const std::vector<std::string>& stateIds);

    // A copy of the record; a new player's record (logged) when none could be loaded.
    T GetState() { return T(Data().Clone()); }

    // True when the model holds a record that came from (or may be written to) its row.
    bool HasRecord() const { return _data.has_value() && !storedRowUnreadable_; }

protected:
    // The held record, for the concrete model's own operations; loads first when there is none,
    // and falls back to a new player's record (logged) when nothing can be loaded.
    T& Data();

    // Makes the record one read from elsewhere (an import of the player's data): it is this model's
    // record from now on, so the next Save writes it, also over a stored row that could not be read.
    void ReplaceRecord(T record) {
        _data = std::move(record);
        storedRowUnreadable_ = false;
    }

    std::optional<T> _data;

private:
    bool storedRowUnreadable_ = false;
    int heldSaves_ = 0;
    bool savePending_ = false;
};

// Holds a model's saves while it lives, so that a change made of several steps is written once,
// when it ends, or at Release, which answers that write's result. Declared after the site's
// LooseCommit guard or inside its action, so that the write it makes is still covered.
template <class Model> class HeldSaves {
public:
    explicit HeldSaves(Model& model) : model_(&model) { model_->HoldSaves(); }
    ~HeldSaves() { Release(); }
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;

    bool Release() { return model_ == nullptr || std::exchange(model_, nullptr)->ReleaseSaves(); }

private:
    Model* model_;
};

// Defined outside the class so that a model whose record is large can be compiled once (an explicit
// instantiation in its own source, declared extern in its header) rather than in every user.

template <StateRecord T> void StateModel<T>::Init() {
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

template <StateRecord T> bool StateModel<T>::Load() {
    StateRowRead read = StateRowRead::Failed;
    std::optional<T> loaded;
    try {
        loaded = _gameDB ? _gameDB->template LoadState<T>(&read) : std::nullopt;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Error in " + _class + ".Load: - " + e.what());
        _data.reset();
        storedRowUnreadable_ = true;
        return false;
    }
    if (loaded) {
        _data = std::move(loaded);
        storedRowUnreadable_ = false;
        // A record may print ids (the player's, the social networks', friends'): by the one list.
        engine::Debug::Log("LOAD STATE (" + _class + ") " + SecretMasker::Mask(_data->ToLogString()));
        return true;
    }
    if (read == StateRowRead::Missing) {
        _data = T{};
        storedRowUnreadable_ = false;
        engine::Debug::Log("Loaded empty data for : " + _class + " (no row yet; starting a new record)");
        return true;
    }
    _data.reset();
    storedRowUnreadable_ = true;
    engine::Debug::Log("Loaded empty data for : " + _class);
    return false;
}

template <StateRecord T> bool StateModel<T>::Save() {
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
    if (heldSaves_ > 0) {
        savePending_ = true;
        return true;
    }
    return _gameDB->UpdateState(_data->GetStateName(), json::ToJson(*_data));
}

template <StateRecord T> bool StateModel<T>::ReleaseSaves(bool drop) {
    if (heldSaves_ == 0) {
        return true;
    }
    if (--heldSaves_ > 0) {
        return true;
    }
    const bool pending = std::exchange(savePending_, false);
    return drop || !pending || Save();
}

template <StateRecord T> void StateModel<T>::OnStateSync(const std::vector<std::string>& stateIds) {
    const std::string name = T{}.GetStateName();
    if (std::find(stateIds.begin(), stateIds.end(), name) != stateIds.end()) {
        Load();
        PerformAfterSync();
    }
}

template <StateRecord T> T& StateModel<T>::Data() {
    if (!_data) {
        Load();
    }
    if (!_data) {
        engine::Debug::LogWarning(_class + ": no stored record could be loaded; using a new record");
        _data = T{};
    }
    return *_data;
}

} // namespace fw
