#include "testing/money/MoneyJournalDB.h"

namespace moneytest {

bool MoneyJournalDB::Journal(const std::string& stateId, const std::string& json, bool written) {
    if (written) {
        saves_.push_back(JournalSave{stateId, json, declaredEntries ? declaredEntries() : 0});
    }
    return written;
}

bool MoneyJournalDB::UpdateState(const std::string& stateId, const std::string& json) {
    if (killed()) {
        return true; // the process is gone: nothing reaches the file
    }
    return Journal(stateId, json, inner_.UpdateState(stateId, json));
}

bool MoneyJournalDB::SyncState(const std::string& stateId, const std::string& json) {
    if (killed()) {
        return true;
    }
    return Journal(stateId, json, inner_.SyncState(stateId, json));
}

} // namespace moneytest
