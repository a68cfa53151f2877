/*
 * Opens the popup through the popup manager and fills its list from the given demands. The
 * template prepares the list that InitData fills, and InitData looks the list up itself when that
 * reference is empty.
 */
#include "game/competition/DemandTipPopup.h"

#include "game/competition/DemandCell.h"
#include "game/competition/DressageUiTool.h"
#include "game/competition/LabelTextTip.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"

namespace game {

DemandTipPopup* DemandTipPopup::Create(const std::vector<LabelDemandStruct>& demands) {
    ComPopupManager* popups = ComPopupManager::Instance();
    if (popups == nullptr) {
        engine::Debug::LogError("DemandTipPopup->Create: no popup manager; the demands are not shown");
        return nullptr;
    }
    ComPopupBase* base = popups->ShowPopupWithBase(kTemplatePath, PrePopHideType::HideAll);
    // The cast gives null both when no popup was opened and when the popup is of another type.
    auto* popup = dynamic_cast<DemandTipPopup*>(base);
    if (popup == nullptr) {
        return nullptr;
    }
    popup->InitData(demands);
    return popup;
}

void DemandTipPopup::InitData(const std::vector<LabelDemandStruct>& list) {
    // The popup keeps its own copy, so the caller's list need not outlive this call.
    demands = list;
    if (!listRoot) {
        listRoot = engine::Ref<engine::Transform>(DressageUiTool::Child(transform(), "List")->transform());
    }
    // Two demands give text, cell, text, cell. Nothing is cleared first, so a second InitData adds
    // its rows below the earlier ones.
    for (const LabelDemandStruct& demand : demands) {
        LabelTextTip::Create(demand, listRoot.get());
        DemandCell::Create(demand, listRoot.get());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DemandTipPopup)

// The demands' list on the body under its title, and the close button at the body's top right.
HF_TEMPLATE(game::DemandTipPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::DemandTipPopup::kTemplatePath);
    auto* popup = root->AddComponent<game::DemandTipPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_dressage_demand_title");
    auto* list = engine::GameObject::Create("List", game::PopupTemplates::Body(*popup));
    auto* rect = list->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({800.0f, 800.0f});
    // The reference is taken after the RectTransform has been added, so it holds the transform the
    // list has from then on.
    popup->listRoot = engine::Ref<engine::Transform>(list->transform());
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
