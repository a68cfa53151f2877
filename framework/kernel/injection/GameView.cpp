/*
 * Registers a view with the main or the game context and makes its OnRegister and OnUnRegister
 * calls. Awake attempts the registration; Start fires OnRegister for a view that became registered
 * only after that. Both test _isRegisterFired, which keeps OnRegister to one call and lets
 * OnDestroy undo only what was done.
 */
#include "framework/kernel/injection/GameView.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/inject/Context.h"
#include "runtime/inject/TypeName.h"

namespace fw {

void GameView::Awake() {
    RegisterView();
    inject::View::Awake();
    if (registeredWithContext() && !_isRegisterFired) {
        _isRegisterFired = true;
        OnRegister();
    }
}

void GameView::Start() {
    inject::View::Start();
    if (registeredWithContext() && !_isRegisterFired) {
        _isRegisterFired = true;
        OnRegister();
    }
}

void GameView::OnDestroy() {
    if (registeredWithContext() && _isRegisterFired) {
        OnUnRegister();
    }
    inject::View::OnDestroy();
}

void GameView::RegisterView() {
    RegisterWithContextType(ViewType::GameView);
}

void GameView::RegisterWithContextType(ViewType type) {
    // A registered view is not added a second time. With no kernel, module container or root the
    // view is left unregistered and nothing is logged.
    if (registeredWithContext()) {
        return;
    }
    GameApplication* app = GameApplication::Loaded();
    if (app == nullptr || app->ModuleContainer() == nullptr) {
        return;
    }
    auto* root = app->ModuleContainer()->Get<StrangeRoot>();
    if (root == nullptr) {
        return;
    }
    try {
        if (type == ViewType::MainView) {
            if (inject::Context* c = root->context()) {
                c->AddView(*this);
            }
        } else if (type == ViewType::GameView) {
            GameRoot* gameRoot = root->gameRoot();
            if (gameRoot == nullptr || gameRoot->context() == nullptr) {
                engine::Debug::LogError("Error loading game context, Game Root (the bootstrap) is null");
                return;
            }
            gameRoot->context()->AddView(*this);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("view ") + name() + " could not be injected: " + e.what());
    }
}

void GameView::OnRegister() {
    AddListeners();
    SetTag();
}

void GameView::SetTag() {
    // typeid of *this gives the dynamic type, so a subclass is tagged with its own name and not
    // with GameView's.
    _tag = inject::ShortTypeName(typeid(*this));
}

void GameView::OnUnRegister() {
    // The view leaves its context first, then drops its listeners; OnDestroy calls this ahead of
    // the base OnDestroy.
    if (inject::Context* c = context()) {
        c->RemoveView(*this);
    }
    RemoveListeners();
}

const std::string& GameCommand::Tag() {
    if (_tag.empty()) {
        _tag = inject::ShortTypeName(typeid(*this));
    }
    return _tag;
}

void GameCommand::Log(const std::string& message) {
    engine::Debug::Log(Tag() + ": " + message);
}

} // namespace fw
