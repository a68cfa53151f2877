/*
 * Keeps the loading screen's path, instance and showing flag, together with the finished event, in
 * one OpenAdsState. ShowLoadingScreen creates the screen or wakes the existing one, and
 * CloseLoadingScreen only hides it, so later shows can reuse the instance.
 * NotifyOpenAdsHasFinished raises the event and leaves the screen alone.
 */
#include "platform/publishing/LMKOpenAds.h"

#include "platform/publishing/LMKImpl.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/resources/Resources.h"

namespace platform {

namespace {

struct OpenAdsState {
    std::string customPath;
    bool showing = false;
    engine::Ref<engine::GameObject> screen;
    base::Event<const OpenAdsCloseResult&> finished;
};

OpenAdsState& OpenAds() {
    return lmk::State<OpenAdsState>();
}

} // namespace

void LMKOpenAds::SetCustomLoadingScreen(const std::string& resourcePath) {
    OpenAds().customPath = resourcePath;
}

const std::string& LMKOpenAds::CustomLoadingScreen() {
    return OpenAds().customPath;
}

bool LMKOpenAds::showingLoadingScreen() {
    return OpenAds().showing;
}

void LMKOpenAds::ShowLoadingScreen() {
    OpenAdsState& state = OpenAds();
    std::string path = state.customPath;
    if (!path.empty()) {
        engine::Debug::Log("LMKOpenAds::ShowLoadingScreen:show custom loading screen:" + path);
    } else {
        engine::Debug::Log("LMKOpenAds::ShowLoadingScreen:show default loading screen");
        path = kDefaultLoadingScreen;
    }
    // An existing instance is reused as it is; the path chosen above decides the prefab only when
    // a new one must be created.
    if (engine::GameObject* shown = state.screen.get()) {
        shown->SetActive(true);
    } else if (auto* prefab = engine::Resources::Load<engine::GameObject>(path)) {
        engine::GameObject* screen = engine::Object::Instantiate(prefab);
        // Keeps the screen across scene loads, so state.screen can still reach it on the next
        // show.
        engine::Object::DontDestroyOnLoad(screen);
        state.screen = screen;
    }
    // Set even when no prefab loaded, so the flag records the request rather than a visible
    // object.
    state.showing = true;
}

void LMKOpenAds::CloseLoadingScreen() {
    OpenAdsState& state = OpenAds();
    if (!state.showing) {
        return;
    }
    state.showing = false;
    if (engine::GameObject* screen = state.screen.get()) {
        screen->SetActive(false);
    }
}

void LMKOpenAds::NotifyOpenAdsHasFinished(const OpenAdsCloseResult& result) {
    engine::Debug::Log("LMKOpenAds::NotifyOpenAdsHasFinished: ");
    OpenAds().finished.Invoke(result);
}

base::Event<const OpenAdsCloseResult&>& LMKOpenAds::OnShowingOpenAdsHasFinished() {
    return OpenAds().finished;
}

} // namespace platform
