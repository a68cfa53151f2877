/*
 * Runs the start page. Start subscribes to the chooser and the buttons, sets the connect button,
 * then launches the cloud-save start-up. Play and connect each begin an asynchronous task and
 * share the _isProcessing flag, so a tap on one is dropped while the other is still out. The task
 * callbacks hold an engine::Ref and look the panel up again when they run, because the screen can
 * be gone by then. RefreshConnectButton stores the modes still to connect; that set decides
 * whether the button shows and is later handed to the chooser.
 */
#include "online/save/game/StartPagePanel.h"

#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/core/GameModuleManager.h"
#include "online/client/BaaSUtil.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/StartPageUtil.h"
#include "online/save/game/SignInOptionPanel.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MirraUINormalButton.h"

#include <functional>

HF_REGISTER_COMPONENT(online::StartPagePanel)

namespace online {

namespace {

// Gives the suffix of the interaction event that OnConnect sends, so SignMode::Apple ends up as
// "Connect_Apple". The last return covers a value outside the listed modes.
const char* ModeName(SignMode signMode) {
    switch (signMode) {
    case SignMode::Facebook: return "Facebook";
    case SignMode::Apple: return "Apple";
    case SignMode::Google: return "Google";
    case SignMode::PersistentAnonymous: return "PersistentAnonymous";
    case SignMode::DynamicAnonymous: return "DynamicAnonymous";
    case SignMode::None: return "None";
    }
    return "None";
}

} // namespace

void StartPagePanel::Start() {
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Enter_Start_page, 0, 0, 0);
    engine::Ref<StartPagePanel> self(this);
    if (SignInOptionPanel* panel = optionPanel.get()) {
        // The subscription is scoped: it lasts as long as _signIn holds it, and OnDestroy resets
        // it.
        _signIn = panel->onSignIn.SubscribeScoped([self](SignMode mode) {
            if (StartPagePanel* p = self.get()) {
                p->OnConnect(mode);
            }
        });
    }
    ListenToButtons();
    // Set once from what is known now and again when the start-up ends. The callback ignores the
    // auth info it is given, so a null result refreshes the button too.
    RefreshConnectButton();
    BaaSUtil::TaskToAction<std::shared_ptr<IServerAuthInfo>>(BaaSSaveBridge::StartUpAsync(false, false),
                                                             [self](std::shared_ptr<IServerAuthInfo>) {
                                                                 if (StartPagePanel* p = self.get()) {
                                                                     p->RefreshConnectButton();
                                                                 }
                                                             });
}

void StartPagePanel::OnDestroy() {
    // From here on the methods that touch the chooser or the connect button return early, even if
    // a late callback still reaches the panel.
    _isDestroyed = true;
    _signIn.Reset();
    _taps.clear();
}

void StartPagePanel::ListenToButtons() {
    // Skips an unset object or one without a MirraUINormalButton, so a screen may leave a button
    // out. The handler keeps Refs instead of pointers, and act can receive a null object.
    auto listen = [this](engine::GameObject* go, std::function<void(StartPagePanel&, engine::GameObject*)> act) {
        auto* button = go != nullptr ? go->GetComponent<studio::MirraUINormalButton>() : nullptr;
        if (button == nullptr) {
            return;
        }
        engine::Ref<StartPagePanel> owner(this);
        engine::Ref<engine::GameObject> target(go);
        _taps.push_back(button->OnClickEvent.SubscribeScoped([owner, target, act](studio::MirraUINormalButton*) {
            if (StartPagePanel* p = owner.get()) {
                act(*p, target.get());
            }
        }));
    };
    listen(playButtonGo.get(), [](StartPagePanel& p, engine::GameObject*) { p.OnPlay(); });
    listen(connectButtonGo.get(), [](StartPagePanel& p, engine::GameObject*) { p.OnShowOptions(); });
    if (SignInOptionPanel* panel = optionPanel.get()) {
        for (const SignInOptionPanel::OptionButton& option : panel->optionButtons) {
            // The tap only passes the button on to the chooser; the mode comes back through
            // onSignIn to OnConnect.
            listen(option.buttonGo.get(), [](StartPagePanel& p, engine::GameObject* go) {
                if (SignInOptionPanel* options = p.optionPanel.get()) {
                    options->OnOptionClick(go);
                }
            });
        }
    }
}

void StartPagePanel::OnPlay() {
    if (_isProcessing) {
        return;
    }
    _isProcessing = true;
    StartPageUtil::SendUIInteractionEvent("Play");
    engine::Ref<StartPagePanel> self(this);
    BaaSUtil::TaskToAction<bool>(StartPageUtil::CheckDataSyncAsync(), [self](bool synced) {
        // PreStart needs a successful sync, but the cover page is entered either way, and even if
        // the panel has died meanwhile.
        if (synced) {
            if (game::GameModuleManager* modules = game::GameModuleManager::Instance()) {
                modules->PreStart();
            }
        }
        if (StartPagePanel* p = self.get()) {
            p->_isProcessing = false;
        }
        studio::MirraMainController::EnterScene(studio::MirraSceneID::CoverPage);
    });
}

void StartPagePanel::OnShowOptions() {
    if (_isDestroyed) {
        return;
    }
    if (SignInOptionPanel* panel = optionPanel.get()) {
        panel->ShowOptions(_neededSignModes);
    }
}

void StartPagePanel::OnConnect(SignMode signMode) {
    if (_isProcessing) {
        return;
    }
    _isProcessing = true;
    StartPageUtil::SendUIInteractionEvent(std::string("Connect_") + ModeName(signMode));
    engine::Ref<StartPagePanel> self(this);
    BaaSUtil::TaskToAction<bool>(StartPageUtil::ConnectSignModeAsync(signMode), [self](bool connected) {
        StartPagePanel* p = self.get();
        if (p == nullptr) {
            return;
        }
        // After a failed connect the chooser stays up, and clearing the flag below lets the player
        // tap a mode again.
        if (connected) {
            p->HideOptionPanel();
        }
        p->RefreshConnectButton();
        p->_isProcessing = false;
    });
}

void StartPagePanel::HideOptionPanel() {
    if (_isDestroyed) {
        return;
    }
    if (SignInOptionPanel* panel = optionPanel.get()) {
        panel->HideOptions();
    }
}

void StartPagePanel::RefreshConnectButton() {
    if (_isDestroyed) {
        return;
    }
    _neededSignModes = StartPageUtil::NeedConnectedSignModes();
    // No set and an empty set both hide the button; a set holding just Google shows it.
    ShowConnectButton(_neededSignModes.has_value() && !_neededSignModes->empty());
}

void StartPagePanel::ShowConnectButton(bool show) {
    if (engine::GameObject* go = connectButtonGo.get()) {
        go->SetActive(show);
    }
}

} // namespace online
