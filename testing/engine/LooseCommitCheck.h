#pragma once
// Every test program fails the running test at a loose commit of what the player owns (a save of an
// owned record outside one player action, or a price paid with nothing it buys; see
// framework/data/LooseCommit.h). What the game does inside the engine's frame is checked: the
// frame's callbacks, routines and touches are where a player's action and the game's timers run,
// while a test's own code outside a frame arranges its starting records. A test that plays the
// game's calls from its own code (the money harness) checks every commit between
// BeginCheckingEveryCommit and EndCheckingEveryCommit; a test that plays a loose commit on purpose catches
// the reports instead.

#include <string>
#include <vector>

namespace hftest {

// Installed once per test program (cmake/TestDataDir.cpp).
void FailTestsOnLooseCommits();

// Between these (they nest), commits made outside the engine's frame are checked too.
void BeginCheckingEveryCommit();
void EndCheckingEveryCommit();

// While it lives, every loose commit (in a frame or not) is collected instead of failing the test.
class CaughtLooseCommits {
public:
    CaughtLooseCommits();
    ~CaughtLooseCommits();
    CaughtLooseCommits(const CaughtLooseCommits&) = delete;
    CaughtLooseCommits& operator=(const CaughtLooseCommits&) = delete;
    const std::vector<std::string>& reports() const { return reports_; }

private:
    std::vector<std::string> reports_;
};

} // namespace hftest
