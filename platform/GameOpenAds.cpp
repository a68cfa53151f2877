/*
 * Reports each call to the native SDK, hands over the loading screen and, in the editor only,
 * starts a coroutine that acts out one ad. The coroutine posts three messages by name to the
 * OpenAdsDelegate object, with a random wait between them. No state is kept between calls.
 */
#include "platform/GameOpenAds.h"

#include "platform/publishing/LMKOpenAds.h"
#include "platform/publishing/OpenAdsDelegate.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Random.h"
#include "runtime/sdk/NativeSdk.h"
#include "runtime/sdk/PublisherSdk.h"
#include "studio/core/logging/LogUtil.h"

namespace platform {

void GameOpenAds::PreInit() {
    sdk::NativeSdk::Current().Call("GameOpenAds", "PreInit", CUSTOM_LOADING_SCREEN);
    LMKOpenAds::SetCustomLoadingScreen(CUSTOM_LOADING_SCREEN);
}

void GameOpenAds::Init() {
    const bool editor = engine::Application::isEditor();
    sdk::NativeSdk::Current().Call("GameOpenAds", "Init", editor ? "editor" : "device");
    if (!editor) {
        return;
    }
    // The receiver hosts the simulation, so it ends with the bridge's object.
    if (auto* receiver = engine::Object::FindObjectOfType<OpenAdsDelegate>()) {
        // Without a receiver in the scene, no simulation starts and nothing is logged.
        receiver->StartCoroutine(SimulateAdsCoro(), "SimulateAdsCoro");
    }
}

engine::Routine GameOpenAds::SimulateAdsCoro() {
    // Both waits are drawn first so one log line can give them. Draws of 0.5 and 2.0 post the
    // shown message about 0.5 seconds after the loading screen and the closed one about 2.5
    // seconds after it.
    const float loadingTime = engine::Random::Range(0.0f, 2.0f);
    const float shownTime = engine::Random::Range(0.0f, 3.0f);
    studio::LogUtil::Log("[MW Game]", studio::LogUtil::LogLevel::Verbose, "GameOpenAds->SimulateAdsCoro",
                         base::Format("loading time: {0}, shownTime: {1}", loadingTime, shownTime));
    auto& native = sdk::PublisherSdk::Current();
    native.PostMessage("OpenAdsDelegate", "ShowLoadingScreen");
    co_yield engine::WaitForSeconds{loadingTime};
    native.PostMessage("OpenAdsDelegate", "OnOpenAdShown");
    co_yield engine::WaitForSeconds{shownTime};
    // The payload's result is the text "true", not a JSON boolean.
    native.PostMessage("OpenAdsDelegate", "OnOpenAdClosed", "{\"result\":\"true\"}");
}

} // namespace platform
