#pragma once
// A fixture for the prototype, overlay and test-panel tools: a development build with the debug
// settings on and every developer switch off; tests switch on what they need. TearDown puts the
// build type and the switches back.
#include "framework/kernel/boot/BuildSettings.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace prototypetest {

class PrototypeDebugFixture : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        if (studio::CommonDebugData::SettingsInstance() == nullptr) {
            studio::DebugSettings::Instance()->AddModule(std::make_unique<studio::CommonDebugData>());
        }
        ResetSwitches();
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings::Instance()->set_IsEnabled(true);
    }
    void TearDown() override {
        ResetSwitches();
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    static void ResetSwitches() {
        auto* s = studio::CommonDebugData::SettingsInstance();
        s->godMode = false;
        s->m_IsFpsHudEnable = false;
    }
    static studio::CommonDebugData::Settings& Switches() {
        return *studio::CommonDebugData::SettingsInstance();
    }
    // Global switch and development build as a case asks.
    static void SetGate(bool developmentBuild, bool globalSwitch) {
        fw::BuildSettings::set_DevelopmentBuild(developmentBuild);
        studio::DebugSettings::Instance()->set_IsEnabled(globalSwitch);
    }
};

} // namespace prototypetest
