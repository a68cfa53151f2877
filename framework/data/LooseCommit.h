#pragma once
// LooseCommit: the list of allowed loose commits. What the player owns and the state it pays for
// (the `state` rows whose models count them as owned: the game record, the records a player action
// takes part, the purchase ledger, the dress and building records) reach the file inside one commit with the
// action that changes them (IGameDB::SaveTogether, through game::PlayerAction). A save of such a
// record that commits on its own is a fault in waiting: a kill after it leaves half an action. In
// development builds it is reported (a logged error, and the failure of the running test), unless
// the site that caused it holds a LooseCommit that names why it may commit alone (a timer's tick
// that pays nothing, a setting, a first-start default). A guard lives at the calling site, never in
// a shared save helper, so `git grep LooseCommit` lists every loose commit the game allows.
// Guards and open commits count on the thread that holds them; guards nest and live for one call.

#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace fw {

class LooseCommit {
public:
    explicit LooseCommit(const char* reason, std::source_location where = std::source_location::current());
    ~LooseCommit();
    LooseCommit(const LooseCommit&) = delete;
    LooseCommit& operator=(const LooseCommit&) = delete;

    // The innermost guard open now; none when no site allowed a loose commit.
    static const LooseCommit* Open();
    const char* reason() const { return reason_; }
    const std::source_location& where() const { return where_; }

private:
    const char* reason_;
    std::source_location where_;
    const LooseCommit* outer_;
};

// The commits of the database open now: a write inside one is part of it. The database's
// SaveTogether holds one for its writes.
class OpenCommit {
public:
    OpenCommit();
    ~OpenCommit();
    OpenCommit(const OpenCommit&) = delete;
    OpenCommit& operator=(const OpenCommit&) = delete;
    static bool Any();
};

// The words every report of a loose commit carries (tests and the scripted run look for them).
inline constexpr const char* kLooseCommitReport = "committed on its own, outside a player action";

// Counts the `state` row as one that holds what the player owns; called once by its model's source
// (a static registrar: `const bool kOwned = fw::CountAsOwned("GameRecordState");`). True.
bool CountAsOwned(const char* stateRow);
// Called by the database right before it writes the `state` row `record`: reports the write when the
// row is owned and it commits on its own outside any guard, in a development build. Every write of
// the database is noted (NoteWrite) whether owned or not.
void CheckOwnedCommit(const std::string& record);
// Reports a loose commit `what` (the same way CheckOwnedCommit does), in a development build.
void ReportLooseCommit(const std::string& what);
// Notes a row the database wrote, for the actions that ask what their commit wrote.
void NoteWrite(const std::string& row);
// The rows written since the outermost open commit began (all of them when none is open): a
// position into it marks where an action started.
const std::vector<std::string>& WrittenRows();

// The test programs' hooks (the game sets none): `applies` answers whether a loose commit now is the
// game's to answer for (a test arranging its starting records is not), `report` gets each report's
// text (the test support fails the running test).
struct LooseCommitHooks {
    std::function<bool()> applies;
    std::function<void(const std::string&)> report;
};
void SetLooseCommitHooks(LooseCommitHooks hooks);

} // namespace fw
