// Compiled into each test executable: tells the shared test support where this module's test data
// lives (HF_TEST_DATA_DIR is set per executable).
namespace hftest {
extern const char* const kTestDataDir;
const char* const kTestDataDir = HF_TEST_DATA_DIR;
} // namespace hftest
