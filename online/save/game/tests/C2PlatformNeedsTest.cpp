// What the cloud save needs of the platform bridge: the native alert runs the pressed button's
// action once, the prompt is a short toast, and push registers once.

#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushManager.h"
#include "platform/native/MirraNative.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/sdk/NativeAlertSdk.h"
#include "runtime/sdk/NativeSdk.h"
#include "runtime/sdk/NativeToastSdk.h"
#include "runtime/engine/core/ComponentType.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// An otherwise empty component, there because a coroutine needs a MonoBehaviour to run on.
class C2RoutineHost : public engine::MonoBehaviour {
    HF_COMPONENT(C2RoutineHost, "online::tests::C2RoutineHost")
public:
    C2RoutineHost() = default;
    C2RoutineHost(const C2RoutineHost& other) : engine::MonoBehaviour(other) {}
};

HF_REGISTER_COMPONENT(C2RoutineHost)

namespace {

class C2PlatformNeedsTest : public hftest::EngineFixture {};

// Both pointers refer to locals of the test, which have to outlive the routine. The remote action
// is given first and the local one second, so they belong to buttons 0 and 1.
engine::Routine C2RunAlert(std::vector<std::string>* ran, bool* ended) {
    std::function<void()> remote = [ran] { ran->push_back("remote"); };
    std::function<void()> local = [ran] { ran->push_back("local"); };
    engine::Routine alert = platform::MirraNative::ShowAlertView(
        "Server Change", "Please select the data version what you want to use.", "Remote", remote, "Local", local);
    // Yielding the alert's routine holds this one until the alert has been answered, so ended
    // turns true only after a button press.
    co_yield std::move(alert);
    *ended = true;
}

TEST_F(C2PlatformNeedsTest, TheAlertRunsThePressedButtonsActionOnceAndThePromptIsAShortToast) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<C2RoutineHost>();
    std::vector<std::string> ran;
    bool ended = false;
    host->StartCoroutine(C2RunAlert(&ran, &ended));
    // Gives the routine frames to start and put up the alert. More frames would not end it, since
    // no button has been pressed.
    StepFrames(3);
    auto& alerts = sdk::NativeAlertSdk::Current();
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].title, "Server Change");
    EXPECT_FALSE(ended) << "it waits for a button";
    // The first argument picks the alert, the second its button, so this presses "Local". The
    // second press is refused, and ran ends up with one entry.
    EXPECT_TRUE(alerts.Press(0, 1));
    EXPECT_FALSE(alerts.Press(0, 0)) << "an alert answers once";
    // The press is noticed by the waiting routine in a later frame, so the result is checked only
    // after stepping.
    StepFrames(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(ran, std::vector<std::string>{"local"});

    platform::MirraNative::ShowPrompt("CDP: [cdpState] are updated.");
    ASSERT_EQ(sdk::NativeToastSdk::Current().toasts().size(), 1u);
    EXPECT_EQ(sdk::NativeToastSdk::Current().toasts()[0].text, "CDP: [cdpState] are updated.");
    EXPECT_TRUE(sdk::NativeToastSdk::Current().toasts()[0].shortDuration);
}

TEST_F(C2PlatformNeedsTest, PushRegistersOnlyOnce) {
    auto* push = platform::DDNAPushManager::Instance();
    push->set_Adapter(platform::DDNAPushAdapter::Instance()); // registration needs the game's adapter
    push->RegisterForPush();
    push->RegisterForPush();
    // Counts calls at the native layer, where the second RegisterForPush must leave no trace,
    // while the manager still reports itself as registered.
    const auto& calls = sdk::NativeSdk::Current().Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DDNAPushManager.RegisterForPush"), 1);
    EXPECT_TRUE(push->IsRegisteredForPush());
}

} // namespace
