// Compiled into each test executable: tells the shared test support where this module's test data
// lives (HF_TEST_DATA_DIR is set per executable).
#include "testing/engine/EngineFixture.h"

namespace {
[[maybe_unused]] const bool kRegistered = (hftest::SetTestDataDir(HF_TEST_DATA_DIR), true);
} // namespace
