#include "testing/money/MoneyJournalDB.h"

#include "framework/data/LooseCommit.h"
#include "runtime/engine/prefs/PlayerPrefsWriteGate.h"
#include "testing/engine/LooseCommitCheck.h"

#include <vector>

namespace moneytest {

namespace {
// The journal that watches the preferences now: the newest one.
const MoneyJournalDB* watching = nullptr;
} // namespace

// The harness plays the game's calls from the test's own code, outside the engine's frame: every
// commit through it is checked, not only those of a frame.
MoneyJournalDB::MoneyJournalDB(fw::IGameDB& inner) : inner_(inner) {
    hftest::BeginCheckingEveryCommit();
}

void MoneyJournalDB::WatchPreferences() {
    watching = this;
    engine::SetPlayerPrefsWriteGateForTests([this] {
        if (killed()) {
            return false;
        }
        ++prefsWrites_;
        ++commits_;
        return true;
    });
}

MoneyJournalDB::~MoneyJournalDB() {
    hftest::EndCheckingEveryCommit();
    if (watching == this) {
        watching = nullptr;
        engine::SetPlayerPrefsWriteGateForTests(nullptr);
    }
}

bool MoneyJournalDB::Journal(const std::string& stateId, const std::string& json, bool written) {
    if (written) {
        saves_.push_back(JournalSave{stateId, json, declaredEntries ? declaredEntries() : 0});
        if (togetherDepth_ == 0) {
            ++commits_;
        }
    }
    return written;
}

bool MoneyJournalDB::SaveTogether(const std::function<bool()>& writes) {
    // Writes dropped by a kill or a full disk are still one commit of the game's.
    const fw::OpenCommit together;
    if (diskFull_) {
        writes();
        return false;
    }
    if (killed()) {
        return writes(); // its writes are dropped one by one
    }
    if (togetherDepth_ > 0) {
        return writes(); // part of the enclosing commit
    }
    const size_t before = saves_.size();
    ++togetherDepth_;
    // A process that dies at a preferences write inside the commit never commits: none of it
    // reaches the file.
    const bool committed = inner_.SaveTogether([&] { return writes() && !killed(); });
    --togetherDepth_;
    if (killed()) {
        saves_.resize(before);
        return true; // the process is gone: nothing reaches the file
    }
    if (!committed) {
        saves_.resize(before); // rolled back: nothing of it reached the file
        return false;
    }
    if (saves_.size() > before) {
        ++commits_;
        // What the file holds after the commit: each record's last write within it, not the
        // intermediate states its writes passed through.
        std::vector<JournalSave> committedSaves;
        for (size_t i = before; i < saves_.size(); ++i) {
            bool laterWrite = false;
            for (size_t j = i + 1; j < saves_.size(); ++j) {
                laterWrite = laterWrite || saves_[j].stateId == saves_[i].stateId;
            }
            if (!laterWrite) {
                committedSaves.push_back(saves_[i]);
            }
        }
        saves_.resize(before);
        saves_.insert(saves_.end(), committedSaves.begin(), committedSaves.end());
    }
    return true;
}

bool MoneyJournalDB::UpdateState(const std::string& stateId, const std::string& json) {
    if (diskFull_ || killed()) {
        fw::NoteWrite(stateId); // the game wrote it, whether or not the file gets it
    }
    if (diskFull_) {
        return false;
    }
    if (killed()) {
        return true; // the process is gone: nothing reaches the file
    }
    return Journal(stateId, json, inner_.UpdateState(stateId, json));
}

bool MoneyJournalDB::SyncState(const std::string& stateId, const std::string& json) {
    if (diskFull_) {
        return false;
    }
    if (killed()) {
        return true;
    }
    return Journal(stateId, json, inner_.SyncState(stateId, json));
}

} // namespace moneytest
