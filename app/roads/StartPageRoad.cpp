#include "app/roads/StartPageRoad.h"

#include "online/save/BaaSSaveBridge.h"
#include "online/save/StartPageUtil.h"
#include "online/save/game/SignInOptionPanel.h"
#include "online/save/game/StartPagePanel.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/time/Time.h"

#include <memory>
#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("StartPageRoad: " + text);
}

// The start page's screen as its scene lays it out: the connect button and the sign-mode chooser
// with one button per social network.
online::StartPagePanel* BuildScreen() {
    auto* screen = engine::GameObject::Create("StartPageScreen");
    auto* panel = screen->AddComponent<online::StartPagePanel>();
    panel->connectButtonGo = engine::Ref<engine::GameObject>(engine::GameObject::Create("ConnectButton", screen->transform()));
    auto* optionsGo = engine::GameObject::Create("SignInOptions", screen->transform());
    auto* options = optionsGo->AddComponent<online::SignInOptionPanel>();
    for (auto mode : {online::SignMode::Facebook, online::SignMode::Apple, online::SignMode::Google}) {
        auto* button = engine::GameObject::Create("Option", optionsGo->transform());
        options->optionButtons.push_back({mode, engine::Ref<engine::GameObject>(button)});
    }
    optionsGo->SetActive(false);
    panel->optionPanel = engine::Ref<online::SignInOptionPanel>(options);
    return panel;
}

} // namespace

engine::Routine StartPageRoad::Run() {
    online::BaaSSaveManager* cloud = online::BaaSSaveManager::Instance();
    if (cloud == nullptr) {
        Log("no cloud save in this run");
        co_return;
    }
    if (cloud->CurrPlatformId().empty()) {
        auto init = std::make_shared<async::Task<void>>(
            cloud->Initialize("local", online::BaaSSaveBridge::CurrentPlatformId(), std::nullopt));
        engine::WaitUntil initialised{[init] { return init->IsCompleted(); }};
        co_yield std::move(initialised);
    }
    Log(std::string("start page skipped on this platform: ") +
        (online::StartPageUtil::SkipStartPage() ? "yes" : "no"));
    Log("the start page runs the cloud-save start-up without creating an account");
    engine::Ref<online::StartPagePanel> panel(BuildScreen());
    co_yield nullptr;
    float waited = 0.0f;
    while (waited < 15.0f && (cloud->StartUpStatus() == online::StartUpStatus::Starting ||
                              cloud->StartUpStatus() == online::StartUpStatus::None)) {
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    Log("start-up: " + online::StartUpStatusName(cloud->StartUpStatus()) +
        (cloud->IsAuthenticated() ? ", signed in" : ", no account for this installation yet"));
    Log(std::string("cloud data sync: ") + (online::BaaSSaveBridge::IsCloudSyncEnabled() ? "on" : "off") +
        ", another installation's save pending: " + (online::BaaSSaveBridge::IsCloudDataPending() ? "yes" : "no"));
    const auto modes = online::StartPageUtil::NeedConnectedSignModes();
    Log(std::string("connect button: ") + (panel && panel->connectButtonGo && panel->connectButtonGo->activeSelf()
                                               ? "shown for " + std::to_string(modes ? modes->size() : 0) + " sign modes"
                                               : "hidden"));
    if (online::StartPagePanel* p = panel.get()) {
        engine::Object::Destroy(p->gameObject());
    }
}

} // namespace app
