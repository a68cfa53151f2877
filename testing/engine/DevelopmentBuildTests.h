#pragma once
// For test programs that talk to local servers over plain http and ws, which only a development
// build allows: every test of the program runs as one, whatever the build type of the test program
// (a release build defines NDEBUG). The refusal in release builds is tested on the entry check
// itself. One source file of the program registers it:
//     HF_RUN_TESTS_AS_DEVELOPMENT_BUILD();
#include "framework/kernel/boot/BuildSettings.h"

#include <gtest/gtest.h>

namespace hftest {

class DevelopmentBuildEnvironment : public ::testing::Environment {
public:
    void SetUp() override { fw::BuildSettings::set_DevelopmentBuild(true); }
    void TearDown() override { fw::BuildSettings::Reset(); }
};

} // namespace hftest

#define HF_RUN_TESTS_AS_DEVELOPMENT_BUILD()                                                   \
    [[maybe_unused]] static ::testing::Environment* const kHfDevelopmentBuildEnvironment = \
        ::testing::AddGlobalTestEnvironment(new ::hftest::DevelopmentBuildEnvironment)
