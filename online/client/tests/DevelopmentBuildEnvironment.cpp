// The client's tests talk to local servers over plain http and ws, which only a development build
// allows: every test of this program runs as one, whatever the build type of the test program
// (the sanitizer build defines NDEBUG). The refusal in release builds is tested on the entry check
// itself.
#include "framework/kernel/boot/BuildSettings.h"

#include <gtest/gtest.h>

namespace {

class DevelopmentBuildEnvironment : public ::testing::Environment {
public:
    void SetUp() override { fw::BuildSettings::set_DevelopmentBuild(true); }
    void TearDown() override { fw::BuildSettings::Reset(); }
};

[[maybe_unused]] ::testing::Environment* const kDevelopmentBuildEnvironment =
    ::testing::AddGlobalTestEnvironment(new DevelopmentBuildEnvironment);

} // namespace
