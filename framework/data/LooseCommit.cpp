/*
 * Tracks, per thread, the innermost open guard, the number of open commits and the rows written,
 * and from these decides whether a write of an owned row has to be reported. The set of owned rows
 * and the test hooks are shared by the whole program.
 */
#include "framework/data/LooseCommit.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/Debug.h"

#include <set>
#include <utility>

namespace fw {

namespace {
// A commit and its writes run on one thread (the database's lock orders the threads' writes).
thread_local const LooseCommit* s_openGuard = nullptr;
// A depth, not a flag: nested commits belong to the outermost one.
thread_local int s_openCommits = 0;

std::vector<std::string>& WrittenRowStore() {
    thread_local std::vector<std::string> rows;
    return rows;
}

// Built on first use, because static registrars in other source files may call in before this
// file's own statics are set up.
std::set<std::string, std::less<>>& OwnedRows() {
    static std::set<std::string, std::less<>> rows;
    return rows;
}

LooseCommitHooks& LooseCommitHookStore() {
    static LooseCommitHooks hooks;
    return hooks;
}
} // namespace

LooseCommit::LooseCommit(const char* reason, std::source_location where)
    : reason_(reason), where_(where), outer_(s_openGuard) {
    s_openGuard = this;
}

LooseCommit::~LooseCommit() {
    // Restores the guard that was open before, so guards must end in the reverse order of their
    // start.
    s_openGuard = outer_;
}

const LooseCommit* LooseCommit::Open() {
    return s_openGuard;
}

OpenCommit::OpenCommit() {
    // Only the step from 0 to 1 clears the list; a nested commit keeps the rows noted so far.
    if (s_openCommits++ == 0) {
        WrittenRowStore().clear();
    }
}

OpenCommit::~OpenCommit() {
    --s_openCommits;
}

bool OpenCommit::Any() {
    return s_openCommits > 0;
}

void ReportLooseCommit(const std::string& what) {
    const LooseCommitHooks& hooks = LooseCommitHookStore();
    // Without an `applies` hook every loose commit counts.
    if (!BuildSettings::IsDevelopmentBuild() || (hooks.applies && !hooks.applies())) {
        return;
    }
    const std::string text = what + " " + kLooseCommitReport +
                             " (neither SaveTogether nor a LooseCommit guard at the calling site holds it)";
    engine::Debug::LogError(text);
    if (hooks.report) {
        hooks.report(text);
    }
}

bool CountAsOwned(const char* stateRow) {
    OwnedRows().insert(stateRow);
    return true;
}

void CheckOwnedCommit(const std::string& record) {
    // A write of "progressState" with no commit and no guard open is reported as "the record
    // progressState was committed on its own, ...".
    if (OpenCommit::Any() || LooseCommit::Open() != nullptr || OwnedRows().count(record) == 0) {
        return;
    }
    ReportLooseCommit("the record " + record + " was");
}

void NoteWrite(const std::string& row) {
    std::vector<std::string>& rows = WrittenRowStore();
    if (s_openCommits == 0) {
        // Outside a commit each write stands alone: only the last is kept.
        rows.clear();
    }
    rows.push_back(row);
}

const std::vector<std::string>& WrittenRows() {
    return WrittenRowStore();
}

void SetLooseCommitHooks(LooseCommitHooks hooks) {
    LooseCommitHookStore() = std::move(hooks);
}

} // namespace fw
