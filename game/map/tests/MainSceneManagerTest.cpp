// The map's process lock and the busy test the cloud-save start-up flow is launched with.
#include "game/map/MainSceneManager.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "runtime/sdk/NativeSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maptest {

using Calls = std::vector<std::string>;

// Runs a real map object and checks what it tells the native save bridge and the log about being
// busy. The fixture lets the map finish its own start-up and then empties the call journal and the
// log, so each test sees only what it caused itself. RetainProcessLock sets the lock directly,
// while ReleaseProcessLock is a coroutine that has to be started on the map.
class MainSceneManagerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // ShowPopupWithBase is given this name, so a bare object is registered under it for the
        // popup test.
        engine::Templates::Register("MapTest/Popup", [] { return engine::GameObject::Create("MapTest/Popup"); });
        map_ = engine::GameObject::Create("SceneManager")->AddComponent<game::MainSceneManager>();
        StepSeconds(1.0f); // the map's own start-up takes and releases the lock
        sdk::NativeSdk::Current().ClearCalls();
        ClearLog();
    }
    void TearDown() override {
        hftest::EngineFixture::TearDown();
        engine::Templates::Unregister("MapTest/Popup");
    }
    const Calls& Journal() { return sdk::NativeSdk::Current().Calls(); }

    game::MainSceneManager* map_ = nullptr;
};

TEST_F(MainSceneManagerTest, TheStartupFlowIsBusyWhileAPopupIsOpenOrTheLockIsHeld) {
    map_->LaunchStartupFlow();

    map_->RetainProcessLock();
    map_->LaunchStartupFlow();
    // The lock flag drops as soon as the coroutine starts, so the launch on the next line already
    // reports not busy, with no frame between.
    map_->StartCoroutine(map_->ReleaseProcessLock());
    map_->LaunchStartupFlow();

    game::ComPopupBase* popup =
        game::ComPopupManager::Instance()->ShowPopupWithBase("MapTest/Popup", game::PrePopHideType::HideAll, nullptr);
    ASSERT_NE(popup, nullptr);
    map_->LaunchStartupFlow();
    popup->Close();
    // One frame passes after Close before the popup is expected to no longer count as open.
    StepFrames(1);
    map_->LaunchStartupFlow();

    // The argument is the busy flag, one entry per launch: free, locked, released, popup open,
    // popup closed.
    const Calls expected = {
        "BaaSSaveBridge.LaunchBaaSStartUpFlow(false)", "BaaSSaveBridge.LaunchBaaSStartUpFlow(true)",
        "BaaSSaveBridge.LaunchBaaSStartUpFlow(false)", "BaaSSaveBridge.LaunchBaaSStartUpFlow(true)",
        "BaaSSaveBridge.LaunchBaaSStartUpFlow(false)",
    };
    EXPECT_EQ(Journal(), expected);
}

TEST_F(MainSceneManagerTest, ReleasingTheLockClearsItAtOnceAndEndsTwoFrameEndsLater) {
    // Taken before any step, so the retain line and the release start line must both carry this
    // same frame number.
    const int frame = engine::Time::frameCount();
    map_->RetainProcessLock();
    EXPECT_TRUE(map_->isProcessLocking);
    ExpectLogContains("BaaSSaveBridge->RetainProcessLock: " + std::to_string(frame));

    map_->StartCoroutine(map_->ReleaseProcessLock());
    EXPECT_FALSE(map_->isProcessLocking);
    ExpectLogContains("BaaSSaveBridge->ReleaseProcessLock: start: " + std::to_string(frame));
    // After one frame the coroutine is still waiting; its end line appears only after the second.
    StepFrames(1);
    EXPECT_FALSE(LogContains("BaaSSaveBridge->ReleaseProcessLock: end:"));
    StepFrames(1);
    ExpectLogContains("BaaSSaveBridge->ReleaseProcessLock: end: ");
}

} // namespace maptest
