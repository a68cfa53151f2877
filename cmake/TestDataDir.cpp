// Compiled into each test executable: tells the shared test support where this module's test data
// lives (HF_TEST_DATA_DIR is set per executable), and makes a loose commit fail the running test.
#include "testing/engine/EngineFixture.h"
#include "testing/engine/LooseCommitCheck.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    (hftest::SetTestDataDir(HF_TEST_DATA_DIR), hftest::FailTestsOnLooseCommits(), true);
} // namespace
