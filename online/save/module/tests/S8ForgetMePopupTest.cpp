// The testers' forget-me confirmation against the local game server: only the exact word starts
// the request, a success is told once and remembered by a reopened popup, and the debug button
// opens the popup in development builds only.

#include "framework/kernel/boot/BuildSettings.h"
#include "online/client/tests/StorageServerSupport.h"
#include "online/save/game/NakamaForgetMeButton.h"
#include "online/save/game/NakamaForgetMeConfirmPopup.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/RpcResponse.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using online::NakamaForgetMeConfirmPopup;

// Goes to the server's RPC registration and in front of the adapter's RPC id, so both sides change
// together; the request is sent as hf_mp_delete_account.
constexpr const char* kS8Prefix = "hf";

class S8ForgetMeAdapter : public s2test::RecordingSaveAdapter {
public:
    void OnAuthenticationChanged(online::SignMode, std::shared_ptr<online::IServerAuthInfo>, bool, bool) override {}
    std::shared_ptr<online::RpcRequest> PrivacyForgetMeDeleteAccountRpcRequest() override {
        auto request = std::make_shared<online::RpcRequest>();
        request->RpcId = std::string(kS8Prefix) + "_mp_delete_account";
        request->PayloadJson = "{}";
        return request;
    }
};

class S8ForgetMePopupTest : public storagetest::StorageServerFixture {
protected:
    // The base SetUp comes first because the server is used right after it. The adapter is in
    // place before Initialize, so initialisation and sign-in already run against it.
    void SetUp() override {
        storagetest::StorageServerFixture::SetUp();
        server->RegisterPrivacyRpcs(kS8Prefix);
        engine::SystemInfo::set_deviceUniqueIdentifier("s8-forget-me-device");
        manager = online::BaaSSaveManager::Instance();
        manager.get()->set_Adapter(adapter);
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication};
        auto init = manager.get()->Initialize("local", "gp", configuration);
        // Initialize finishes over later frames, so they are stepped here; a failed assertion
        // returns before the sign-in.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }));
        SignIn("s8-forget-me-device");
    }

    // Create can give null, as it does outside development builds, so callers check the returned
    // reference before using it.
    engine::Ref<NakamaForgetMeConfirmPopup> Open() {
        engine::Ref<NakamaForgetMeConfirmPopup> popup(NakamaForgetMeConfirmPopup::Create());
        StepFrames(1);
        return popup;
    }

    // Returns right after the click without stepping a frame, so a caller can look at the popup
    // while its request is still running.
    void Confirm(const engine::Ref<NakamaForgetMeConfirmPopup>& popup, const std::string& word) {
        popup->m_Input->set_text(word);
        popup->m_ConfirmButton->onClick().Invoke();
    }

    std::shared_ptr<S8ForgetMeAdapter> adapter = std::make_shared<S8ForgetMeAdapter>();
    engine::Ref<online::BaaSSaveManager> manager;
};

TEST_F(S8ForgetMePopupTest, OnlyTheExactWordRequestsTheForgetMeAndASuccessIsRemembered) {
    auto popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_TextTip->text(), "");

    // Differs from the accepted word in case alone. The three frames give a wrongly started
    // request time to show up before the count is read as 0.
    Confirm(popup, "delete");
    StepFrames(3);
    EXPECT_FALSE(popup->IsInWrite());
    EXPECT_EQ(server->Faults().CallCount("POST /v2/rpc/*"), 0);

    Confirm(popup, "DELETE");
    // No frame has passed since the click, so the click itself must have raised the flag.
    EXPECT_TRUE(popup->IsInWrite());
    // The popup stays while the request runs.
    popup->m_CloseButton->onClick().Invoke();
    StepFrames(1);
    ASSERT_TRUE(popup);
    // Waits for both the end of the write and a message, so the text compared next is the outcome.
    ASSERT_TRUE(StepUntil([&] { return !popup->IsInWrite() && popup->m_TextTip->text() != ""; }));
    EXPECT_EQ(popup->m_TextTip->text(), "Forget me success!");
    EXPECT_TRUE(popup->HasForgetMe());
    EXPECT_TRUE(online::BaaSSaveManager::IsForgetMe());
    // The pattern covers every RPC path, so the count is kept as a baseline: the repeated confirm
    // below must leave it unchanged.
    const int calls = server->Faults().CallCount("POST /v2/rpc/*");
    EXPECT_GT(calls, 0);

    Confirm(popup, "DELETE");
    StepFrames(3);
    EXPECT_EQ(server->Faults().CallCount("POST /v2/rpc/*"), calls);

    popup->m_CloseButton->onClick().Invoke();
    StepFrames(1);
    EXPECT_FALSE(popup);

    // The first popup is gone by now, so the message must come from state kept outside it.
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->m_TextTip->text(), "Already foreget me.");
    engine::Object::Destroy(reopened->gameObject());
}

TEST_F(S8ForgetMePopupTest, TheDebugButtonOpensThePopupInDevelopmentBuildsOnly) {
    // The button as the layer-2 menu makes it, from its entry's template.
    auto makeButton = [] {
        engine::GameObject* original = engine::Templates::Load(online::NakamaForgetMeButton::kLayerTemplate);
        EXPECT_NE(original, nullptr);
        // EXPECT_NE does not leave the lambda, so a missing template still needs the null check
        // and ends as an empty reference.
        engine::GameObject* go = original ? engine::Object::Instantiate(original) : nullptr;
        return engine::Ref<engine::Button>(go ? go->GetComponent<engine::Button>() : nullptr);
    };
    auto countPopups = [] { return engine::Object::FindObjectsOfType<NakamaForgetMeConfirmPopup>().size(); };

    auto button = makeButton();
    StepFrames(1);
    button->onClick().Invoke();
    EXPECT_EQ(countPopups(), 1u);

    // The first popup stays open on purpose: a count still at 1 after the second click shows that
    // the release button added none.
    fw::BuildSettings::set_DevelopmentBuild(false);
    auto release = makeButton();
    StepFrames(1);
    release->onClick().Invoke();
    EXPECT_EQ(NakamaForgetMeConfirmPopup::Create(), nullptr);
    // The flag is static and outlives this test. The EXPECT checks above do not return on failure,
    // so it is set back even when one of them fails.
    fw::BuildSettings::set_DevelopmentBuild(true);
    EXPECT_EQ(countPopups(), 1u);
}

} // namespace
