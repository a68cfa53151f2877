/*
 * Instantiates promotion templates by name and hands them back only if they carry the expected
 * component. ShowPanel initialises the panel before returning it, while ShowPopup ties the
 * caller's end action to the popup's closing.
 */
#include "game/ui/promotions/PromoHelper.h"

#include "game/ui/ComPopupBase.h"
#include "game/ui/promotions/PromoUiPanel.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/util/MirraLoad.h"

#include <memory>
#include <utility>

namespace game {

PromoUiPanel* PromoHelper::ShowPanel(const std::string& panelName, const std::string& rewardType) {
    engine::GameObject* go = studio::MirraLoad::Instantiate(std::string(RES_ROOT_PATH) + "/" + panelName,
                                                            nullptr, studio::MirraLoad::TransStayOption::Non);
    PromoUiPanel* panel = go ? go->GetComponent<PromoUiPanel>() : nullptr;
    if (panel == nullptr) {
        // An object without the component is of no use to the caller and is destroyed, so it does
        // not stay in the scene.
        if (go != nullptr) {
            engine::Object::Destroy(go);
        }
        return nullptr;
    }
    panel->Init(rewardType);
    return panel;
}

engine::GameObject* PromoHelper::ShowPopup(const std::string& popupName, engine::Transform* parent,
                                           std::function<void()> endAction) {
    engine::GameObject* go = studio::MirraLoad::Instantiate(std::string(RES_ROOT_PATH) + "/" + popupName,
                                                            parent, studio::MirraLoad::TransStayOption::Non);
    game::ComPopupBase* popup = go ? go->GetComponent<game::ComPopupBase>() : nullptr;
    if (popup == nullptr) {
        if (go != nullptr) {
            engine::Object::Destroy(go);
        }
        if (endAction) {
            endAction();
        }
        return nullptr;
    }
    // The action sits in a shared holder, so that copies of the handler all see the same one and
    // see when it has been used.
    auto once = std::make_shared<std::function<void()>>(std::move(endAction));
    popup->onWillClose.Subscribe([once](game::ComPopupBase*) {
        if (*once) {
            // The holder is emptied before the call, so a close signalled again from within the
            // action finds nothing to run.
            auto action = std::exchange(*once, nullptr);
            action();
        }
    });
    return go;
}

} // namespace game
