#include "game/ui/ComPopupManager.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"

#include <algorithm>

namespace game {

void ComPopupBase::Close() {
    if (auto* manager = ComPopupManager::Instance()) {
        manager->OnPopupClosed(this);
    }
    engine::Object::Destroy(gameObject());
}

ComPopupBase* ComPopupManager::ShowPopupWithBase(const std::string& templatePath, PrePopHideType hideType,
                                                 engine::Transform* parent) {
    auto* templ = engine::Resources::Load<engine::GameObject>(templatePath);
    if (templ == nullptr) {
        engine::Debug::LogError("ComPopupManager->ShowPopupWithBase: no popup template [" + templatePath +
                                "]");
        return nullptr;
    }
    return Show(templ, templatePath, hideType, parent);
}

engine::GameObject* ComPopupManager::ShowPopup(engine::GameObject* templ, PrePopHideType hideType,
                                               engine::Transform* parent) {
    if (templ == nullptr) {
        engine::Debug::LogError("ComPopupManager->ShowPopup: no popup template");
        return nullptr;
    }
    return Show(templ, templ->name(), hideType, parent)->gameObject();
}

ComPopupBase* ComPopupManager::Show(engine::GameObject* templ, const std::string& popupName,
                                    PrePopHideType hideType, engine::Transform* parent) {
    if (hideType != PrePopHideType::NotHide) {
        for (ComPopupBase* below : OpenPopups()) {
            below->gameObject()->SetActive(false);
        }
    }
    auto* go = engine::Object::Instantiate(templ, parent ? parent : transform(), false);
    auto* popup = go->GetComponent<ComPopupBase>();
    if (popup == nullptr) {
        popup = go->AddComponent<ComPopupBase>();
    }
    popup->_popupName = popupName;
    popup->_hideType = hideType;
    _stack.emplace_back(popup);
    return popup;
}

std::vector<ComPopupBase*> ComPopupManager::OpenPopups() {
    std::vector<ComPopupBase*> open;
    for (const auto& ref : _stack) {
        if (ComPopupBase* p = ref.get(); p != nullptr && !p->IsDestroyPending()) {
            open.push_back(p);
        }
    }
    return open;
}

void ComPopupManager::OnPopupClosed(ComPopupBase* popup) {
    std::erase_if(_stack, [popup](const engine::Ref<ComPopupBase>& r) { return r.get() == popup || !r; });
    // The popups the closed one hid show again, down to one that hid the rest itself.
    if (popup->hideType() == PrePopHideType::NotHide) {
        return;
    }
    auto open = OpenPopups();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        (*it)->gameObject()->SetActive(true);
        if ((*it)->hideType() != PrePopHideType::NotHide) {
            break;
        }
    }
}

void ComPopupManager::LogMissingPopup(const char* caller, const std::string& templatePath) {
    engine::Debug::LogError(std::string(caller) + ": the template [" + templatePath + "] has no popup of its kind");
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComPopupBase)
HF_REGISTER_COMPONENT(game::ComPopupManager)
