#pragma once
// BridgeTest: a fresh engine posing as an Android device, so the bridge's facades take their device
// implementations over the publisher SDK stand-in. SetupBridge() runs the bridge's set-up (the message
// object and its receivers); Deliver posts a native message and steps a frame so it arrives.
#include "platform/LMKCore.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/PublisherSdk.h"
#include "testing/engine/EngineFixture.h"

#include <string>

namespace platformtest {

class BridgeTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        engine::Application::set_platform(engine::RuntimePlatform::Android);
    }
    sdk::PublisherSdk& native() { return sdk::PublisherSdk::Current(); }
    void SetupBridge() { platform::LMKCore::Setup(); }
    void Deliver(const std::string& receiver, const std::string& method, const std::string& message) {
        native().PostMessage(receiver, method, message);
        StepFrames(1);
    }
};

} // namespace platformtest
