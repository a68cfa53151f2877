#pragma once
// SaveRecordTogether: one commit of the writes that change a single record model (a grant that pays
// into the wallet alone, the store's ownership answers written into the inventory). What the writes
// save reaches the file in one commit of the model's database; when they answer false or the commit
// fails, the model's record is put back in memory as it was, so nothing shows that the next start
// would not read. Actions that change several records use IGameDB::SaveTogether with each record
// taken part (game::PlayerAction). Main thread only.

#include "framework/data/IGameDB.h"

#include <functional>
#include <memory>
#include <utility>

namespace fw {

// False when the writes answered false or the commit failed (the record is then as it was); without
// a model nothing runs; without a database the writes run alone.
template <class Model>
bool SaveRecordTogether(const std::shared_ptr<Model>& model, const std::function<bool()>& writes) {
    if (!model) {
        return false;
    }
    auto before = model->SnapshotRecord();
    const std::shared_ptr<IGameDB> db = model->_gameDB;
    if (db ? db->SaveTogether(writes) : writes()) {
        return true;
    }
    model->RestoreRecord(std::move(before));
    return false;
}

} // namespace fw
