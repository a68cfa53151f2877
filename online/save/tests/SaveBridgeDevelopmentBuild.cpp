// The cloud-save bridge's tests talk to the local game server over plain http, which only a
// development build allows: every test of this program runs as one, whatever the build type of the
// test program (the sanitizer build defines NDEBUG).
#include "framework/kernel/boot/BuildSettings.h"

#include <gtest/gtest.h>

namespace {

class SaveBridgeDevelopmentBuild : public ::testing::Environment {
public:
    void SetUp() override { fw::BuildSettings::set_DevelopmentBuild(true); }
    void TearDown() override { fw::BuildSettings::Reset(); }
};

[[maybe_unused]] ::testing::Environment* const kSaveBridgeDevelopmentBuild =
    ::testing::AddGlobalTestEnvironment(new SaveBridgeDevelopmentBuild);

} // namespace
