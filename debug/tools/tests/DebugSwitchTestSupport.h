#pragma once
// Test support of the debug tools: the debug data's module in the debug settings, the global debug
// switch, a development build, and a fixture over any engine fixture that starts each test in a
// development build with the debug switch on and puts the build type back afterwards.
#include "framework/kernel/boot/BuildSettings.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace debugswitchtest {

// The debug switch on, with the debug data's module added when it is not there yet (its switches
// are then at CommonDebugData::SettingsInstance()).
inline void DebugSwitchOn() {
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    ASSERT_NE(debug, nullptr);
    if (studio::CommonDebugData::SettingsInstance() == nullptr) {
        debug->AddModule(std::make_unique<studio::CommonDebugData>());
    }
    debug->set_IsEnabled(true);
}

// A development build with the debug switch on and the debug data's module.
inline void DevelopmentDebugOn() {
    fw::BuildSettings::set_DevelopmentBuild(true);
    DebugSwitchOn();
}

template <class Base = hftest::EngineFixture> class DevelopmentBuildTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings::Instance()->set_IsEnabled(true);
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        Base::TearDown();
    }
};

} // namespace debugswitchtest
