// The store's connectivity check: a store that shows the first gem pack's price needs no ping;
// otherwise the configured address is pinged up to repeatCount times and the tip shows once when
// nothing answered; a device without network stops at the first attempt; a completed check is not
// run again.
#include "game/store/core/GameConnectivityManager.h"
#include "game/store/core/GameConnectivityTipPopup.h"
#include "game/store/core/tests/StoreControlSupport.h"
#include "framework/net/VexaPing.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/web/Ping.h"

#include <gtest/gtest.h>

namespace storecontroltest {

class StoreConnectivityTest : public StoreControlTest {
protected:
    // The probe takes the place of real pings. It records the address and keeps the completion, so
    // a target stays silent until a test calls that completion itself.
    void SetUp() override {
        StoreControlTest::SetUp();
        engine::Ping::SetProbe([this](const std::string& address, engine::Ping::Completion complete) {
            probed.push_back(address);
            pending.push_back(std::move(complete));
        });
    }
    void TearDown() override {
        // The probe captures the fixture, so it is removed before the fixture goes away.
        engine::Ping::SetProbe(nullptr);
        StoreControlTest::TearDown();
    }
    // Fills in the configuration before the first frame and leaves the check unstarted. Each test
    // calls StartCheck when its own conditions are in place.
    game::GameConnectivityManager* Attach() {
        auto* popup = engine::GameObject::Create("StorePopupHost");
        auto* manager = popup->AddComponent<game::GameConnectivityManager>();
        manager->m_ConfigData.url = "reach.example:443";
        manager->m_ConfigData.timeout = 2;
        manager->m_ConfigData.repeatCount = 3;
        StepFrames(1);
        return manager;
    }
    // Counts the tips in the whole world, not those of one manager.
    int TipsShown() {
        return static_cast<int>(engine::Object::FindObjectsOfType<game::GameConnectivityTipPopup>().size());
    }
    std::vector<std::string> probed;
    std::vector<engine::Ping::Completion> pending;
};

TEST_F(StoreConnectivityTest, AShownGemPackPriceEndsTheCheckWithoutAPing) {
    MakeControl();
    // Makes sure the store control really provides a price. Without one, the empty ping list below
    // would say nothing about the shortcut.
    ASSERT_TRUE(game::GameConnectivityManager::GetPriceEnable());
    game::GameConnectivityManager* manager = Attach();
    manager->StartCheck();
    StepSeconds(1.5f, 0.1f);
    EXPECT_TRUE(manager->m_CheckCompleted);
    EXPECT_TRUE(probed.empty());
    EXPECT_EQ(TipsShown(), 0);
}

TEST_F(StoreConnectivityTest, ASilentTargetIsTriedRepeatCountTimesThenTheTipShowsOnce) {
    game::GameConnectivityManager* manager = Attach(); // no store control: no price shown
    ASSERT_FALSE(game::GameConnectivityManager::GetPriceEnable());
    manager->StartCheck();
    StepSeconds(1.2f, 0.1f);
    // After 1.2 seconds the first attempt is under way and the second has not begun, so the
    // attempts run one after another.
    EXPECT_EQ(probed.size(), 1u);
    StepSeconds(10.0f, 0.1f);
    EXPECT_EQ(probed, (std::vector<std::string>(3, "reach.example:443")));
    EXPECT_TRUE(manager->m_CheckCompleted);
    EXPECT_FALSE(manager->m_Connected);
    EXPECT_EQ(TipsShown(), 1);
    manager->StartCheck();
    StepSeconds(5.0f, 0.1f);
    EXPECT_EQ(probed.size(), 3u) << "a completed check does not run again";
    EXPECT_EQ(TipsShown(), 1);

    auto tips = engine::Object::FindObjectsOfType<game::GameConnectivityTipPopup>();
    // Confirming the tip must remove it and also release the flag that marks a tip as showing. Two
    // frames are allowed for that.
    tips[0]->m_ButtonOK->onClick().Invoke();
    StepFrames(2);
    EXPECT_EQ(TipsShown(), 0);
    EXPECT_FALSE(manager->m_InShowTip) << "the tip may show again for a new check";
}

TEST_F(StoreConnectivityTest, AnAnswerEndsTheCheckAndADeviceWithoutNetworkStopsAtOnce) {
    {
        game::GameConnectivityManager* manager = Attach();
        manager->StartCheck();
        StepSeconds(1.2f, 0.1f);
        ASSERT_EQ(pending.size(), 1u);
        // Calling the stored completion is the answer. It arrives during the first of three
        // allowed attempts, and the other two must not follow.
        pending[0](35);
        StepSeconds(3.0f, 0.1f);
        EXPECT_TRUE(manager->m_Connected);
        EXPECT_TRUE(manager->m_CheckCompleted);
        EXPECT_EQ(probed.size(), 1u);
        EXPECT_EQ(TipsShown(), 0);
    }
    // The first manager stays in the same world, so its ping is removed from the record. It showed
    // no tip, which means the one counted at the end belongs to the offline check.
    probed.clear();
    // Set before StartCheck, because the first attempt already depends on it.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    game::GameConnectivityManager* offline = Attach();
    offline->StartCheck();
    StepSeconds(3.0f, 0.1f);
    EXPECT_TRUE(probed.empty()) << "nothing to ping without a network";
    EXPECT_TRUE(offline->m_CheckCompleted);
    EXPECT_EQ(TipsShown(), 1);
}

TEST_F(StoreConnectivityTest, DestroyingThePopupStopsItsCheck) {
    game::GameConnectivityManager* manager = Attach();
    manager->StartCheck();
    StepSeconds(1.2f, 0.1f);
    ASSERT_EQ(probed.size(), 1u);
    // The ping is still unanswered at this point, so destroying the object has to end a running
    // attempt as well as the repeats to come.
    engine::Object::Destroy(manager->gameObject());
    // The silent target test gets through all its attempts in the same stretch of time, so a check
    // that survived would ping again here.
    StepSeconds(10.0f, 0.1f);
    EXPECT_EQ(probed.size(), 1u);
    EXPECT_EQ(TipsShown(), 0);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<fw::VexaPing>().empty()) << "its ping went with it";
}

} // namespace storecontroltest
