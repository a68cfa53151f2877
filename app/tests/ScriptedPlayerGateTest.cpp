// The scripted run grants and buys through the SDK stand-ins, so only a development build plays it;
// a store build starts none and says so.
#include "app/ScriptedPlayer.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ScriptedPlayerGateTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        fw::BuildSettings::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(ScriptedPlayerGateTest, OnlyADevelopmentBuildStartsTheScriptedRun) {
    struct Case {
        bool development;
        bool plays;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.development ? "development build" : "store build");
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        app::ScriptedPlayer::Start();
        StepFrames(2);
        engine::GameObject* host = engine::GameObject::Find("ScriptedPlayer");
        EXPECT_EQ(host != nullptr, c.plays);
        EXPECT_EQ(log().Contains("ScriptedPlayer: the scripted run plays in development builds only"), !c.plays);
        EXPECT_FALSE(app::ScriptedPlayer::Failed());
        if (host != nullptr) {
            engine::Object::Destroy(host);
            StepFrames(1);
        }
        log().Clear();
    }
}

} // namespace
