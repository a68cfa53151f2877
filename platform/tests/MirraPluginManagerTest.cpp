// The plug-in manager's pages open only where the device has a web view, and an alert that cannot
// be shown answers at once instead of waiting for a press that never comes.
#include "platform/native/MirraPluginManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/UrlOpenerSdk.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUISignals.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace platformtest {
namespace {

// ShowAlert returns a coroutine, which needs a component to run it. This empty one exists only to
// be that host.
class PluginManagerAlertHost : public engine::MonoBehaviour {
    HF_COMPONENT(PluginManagerAlertHost, "platformtest::PluginManagerAlertHost")
};

class PluginManagerTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        // The platform is static state that the policy test changes for each case, so it is put
        // back before the engine is torn down.
        engine::Application::ResetForTests();
        hftest::EngineFixture::TearDown();
    }
};

TEST_F(PluginManagerTest, PolicyPagesOpenOnlyOnAndroid) {
    struct Case {
        engine::RuntimePlatform platform;
        std::vector<std::string> opened;
    };
    platform::MirraPluginManager::set_PrivacyPolicyURL("https://pages.example/privacy");
    const std::vector<Case> cases = {
        {engine::RuntimePlatform::LinuxPlayer, {}},
        {engine::RuntimePlatform::Android,
         {"https://pages.example/privacy", platform::MirraPluginManager::TermsOfUseURL()}},
    };
    for (const auto& c : cases) {
        engine::Application::set_platform(c.platform);
        // Opened() keeps growing across the cases, so each one compares only what was added after
        // this point. On Linux nothing follows and the slice is empty; on Android it holds the
        // privacy page and then the terms page.
        const std::size_t before = sdk::UrlOpenerSdk::Current().Opened().size();
        platform::MirraPluginManager::showPrivacyPolicy();
        platform::MirraPluginManager::showTermsOfUse();
        const auto& opened = sdk::UrlOpenerSdk::Current().Opened();
        EXPECT_EQ(std::vector<std::string>(opened.begin() + static_cast<long>(before), opened.end()),
                  c.opened);
    }
}

TEST_F(PluginManagerTest, AnAlertThatCannotOpenAnswersFalseAtOnceAndLeavesNoListener) {
    auto context = std::make_unique<inject::Context>(engine::GameObject::Create("PluginRoot"));
    context->injectionBinder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    // The root is handed a plain pointer to a context this test owns, which is why it is set back
    // to null before the unique_ptr destroys the context.
    studio::MirraRoot::set_Context(context.get());
    auto* host = engine::GameObject::Create("AlertHost")->AddComponent<PluginManagerAlertHost>();
    std::optional<bool> answer;
    int calls = 0;
    host->StartCoroutine(
        platform::MirraPluginManager::ShowAlert("Title", "Message", "Yes", "", [&](bool first) {
            answer = first;
            ++calls;
        }));
    // The extra frame also gives a second, unwanted answer the chance to show up in calls.
    StepFrames(2);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_EQ(calls, 1);
    // The signal was bound as a singleton, so this is the same object an alert would have listened
    // on, and a listener left behind would be counted.
    auto signal = context->injectionBinder().GetInstance<studio::MirraUIButtonClickSignal>();
    EXPECT_EQ(signal->listenerCount(), 0u);
    studio::MirraRoot::set_Context(nullptr);
}

} // namespace
} // namespace platformtest

// The class sits in an unnamed namespace, so it can be registered only from this file.
HF_REGISTER_COMPONENT(platformtest::PluginManagerAlertHost)
