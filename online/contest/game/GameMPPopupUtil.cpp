#include "online/contest/game/GameMPPopupUtil.h"

#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

namespace online {

namespace {

void SetText(engine::Transform* root, const char* path, const std::string& text) {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    engine::Text* label = found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (label != nullptr) {
        label->set_text(text);
    }
}

engine::GameObject* BuildMessagePopup(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* popup = root->AddComponent<game::ComPopupBase>();
    game::PopupTemplates::AddFrame(*popup, "", "txt_empty");
    auto* button = engine::GameObject::Create("Button", popup->scaleCanvas->transform())
                       ->AddComponent<studio::MirraUINormalButton>();
    button->set_requiresContext(false);
    button->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
    engine::GameObject::Create("Label", button->transform())->AddComponent<engine::Text>();
    return root;
}

} // namespace

game::ComPopupBase* GameMPPopupUtil::ShowMessagePopup(const PopupMessageInfo& info, std::function<void()> endAction,
                                                      const std::string& templateName) {
    game::ComPopupManager* manager = game::ComPopupManager::Instance();
    game::ComPopupBase* popup =
        manager ? manager->ShowPopupWithBase(templateName, game::PrePopHideType::NotHide) : nullptr;
    if (popup == nullptr) {
        engine::Debug::LogError("GameMPPopupUtil->ShowMessagePopup: no popup " + templateName);
        if (endAction) {
            endAction();
        }
        return nullptr;
    }
    engine::Transform* body = popup->scaleCanvas ? popup->scaleCanvas->transform() : popup->transform();
    SetText(body, "Title", info.title);
    SetText(body, "Content", info.message);
    SetText(body, "Button/Label", info.button);
    if (endAction) {
        popup->onClose.Subscribe([endAction](game::ComPopupBase*) { endAction(); });
    }
    return popup;
}

} // namespace online

HF_TEMPLATE("baas_bridge/MPMessagePopup", [] { return online::BuildMessagePopup("MPMessagePopup"); })
HF_TEMPLATE("MPMessagePopup_FashionContestEnergy",
            [] { return online::BuildMessagePopup("MPMessagePopup_FashionContestEnergy"); })
HF_TEMPLATE("MPMessagePopup_FashionContestDiamond",
            [] { return online::BuildMessagePopup("MPMessagePopup_FashionContestDiamond"); })
HF_TEMPLATE("Popup_InternetFailed_Message", [] { return online::BuildMessagePopup("Popup_InternetFailed_Message"); })
