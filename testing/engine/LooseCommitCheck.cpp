/*
 * Hands the commit checker a pair of hooks, one that tells whether a commit counts right now and
 * one that takes the report, and swaps the pair while a collector lives.
 */
#include "testing/engine/LooseCommitCheck.h"

#include "framework/data/LooseCommit.h"
#include "runtime/engine/core/Engine.h"

#include <gtest/gtest.h>

namespace hftest {

namespace {
int s_checkEveryCommit = 0;

bool InTheGamesFrame() {
    const engine::Engine* current = engine::Engine::Current();
    return s_checkEveryCommit > 0 || (current != nullptr && current->inFrame());
}

void FailTheRunningTest(const std::string& report) {
    ADD_FAILURE() << report;
}
} // namespace

void FailTestsOnLooseCommits() {
    fw::SetLooseCommitHooks({InTheGamesFrame, FailTheRunningTest});
}

void BeginCheckingEveryCommit() {
    ++s_checkEveryCommit;
}

void EndCheckingEveryCommit() {
    --s_checkEveryCommit;
}

CaughtLooseCommits::CaughtLooseCommits() {
    fw::SetLooseCommitHooks({nullptr, [this](const std::string& report) { reports_.push_back(report); }});
}

CaughtLooseCommits::~CaughtLooseCommits() {
    // The failing pair goes in, not whatever was installed at construction, so collectors must not
    // overlap.
    FailTestsOnLooseCommits();
}

} // namespace hftest
