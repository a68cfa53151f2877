// The studio store popups' templates: the mini store holds a button for every item a lockable item
// can point at (the popup keeps the one it was opened for) and a way on to the main store; the main
// store holds the no-ads and all-items buttons, restore and the two legal links.
#include "game/store/core/MiniStoreManager.h"
#include "game/store/core/MirraMainStorePopManager.h"
#include "game/store/core/MirraNoadsButton.h"
#include "game/store/core/MirraPrivacyPolicyButton.h"
#include "game/store/core/MirraRestoreButton.h"
#include "game/store/core/MirraStoreItemButton.h"
#include "game/store/core/MirraStoreKey.h"
#include "game/store/core/MirraTermsOfUseButton.h"

#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

#include <string>

namespace {

using studio::MirraStoreID;

engine::Text* StoreTemplateText(engine::Transform* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

template <class T> T* StoreTemplateButton(engine::Transform* parent, const std::string& name) {
    auto* button = engine::GameObject::Create(name, parent)->AddComponent<T>();
    button->set_requiresContext(false);
    return button;
}

game::MirraStoreItemButton* StoreTemplateItem(engine::Transform* parent, MirraStoreID id) {
    auto* button = StoreTemplateButton<game::MirraStoreItemButton>(parent, studio::ToString(id) + "Btn");
    button->m_StoreID = id;
    button->m_AnimationEnable = true;
    button->price = engine::Ref<engine::Text>(StoreTemplateText(button->transform(), "Price"));
    return button;
}

game::MirraNoadsButton* StoreTemplateNoAds(engine::Transform* parent) {
    auto* button = StoreTemplateButton<game::MirraNoadsButton>(parent, "NoAdsBtn");
    button->price = engine::Ref<engine::Text>(StoreTemplateText(button->transform(), "Price"));
    button->m_ItemName = engine::Ref<engine::Text>(StoreTemplateText(button->transform(), "Name"));
    return button;
}

void StoreTemplateClose(engine::Transform* parent) {
    StoreTemplateButton<studio::MirraUINormalButton>(parent, "CloseBtn")
        ->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
}

template <class T> T* StoreTemplateRoot(const char* path, engine::GameObject*& panel) {
    auto* root = engine::GameObject::Create(path);
    root->AddComponent<fw::AppModalView>();
    auto* popup = root->AddComponent<T>();
    popup->m_PopupKey = path;
    panel = engine::GameObject::Create("Panel", root->transform());
    popup->m_ScaleParent = engine::Ref<engine::GameObject>(panel);
    return popup;
}

} // namespace

HF_TEMPLATE(game::MirraStoreKey::MiniStorePopupPath, [] {
    engine::GameObject* panel = nullptr;
    auto* popup = StoreTemplateRoot<game::MiniStoreManager>(game::MirraStoreKey::MiniStorePopupPath, panel);
    auto* items = engine::GameObject::Create("Items", panel->transform());
    popup->m_ItemsParent = engine::Ref<engine::GameObject>(items);
    StoreTemplateNoAds(items->transform());
    for (MirraStoreID id : {MirraStoreID::AllItems, MirraStoreID::PremiumOutfit, MirraStoreID::ChristmasOutfit,
                            MirraStoreID::WinterLook, MirraStoreID::SpringLook, MirraStoreID::GrandHorse,
                            MirraStoreID::GreenFormal}) {
        StoreTemplateItem(items->transform(), id);
    }
    StoreTemplateButton<studio::MirraUINormalButton>(panel->transform(), "MainStore")->set_ButtonKey("MainStore");
    StoreTemplateClose(panel->transform());
    return popup->gameObject();
})

HF_TEMPLATE(game::MirraStoreKey::MainStorePopupPath, [] {
    engine::GameObject* panel = nullptr;
    auto* popup =
        StoreTemplateRoot<game::MirraMainStorePopManager>(game::MirraStoreKey::MainStorePopupPath, panel);
    StoreTemplateNoAds(panel->transform());
    StoreTemplateItem(panel->transform(), MirraStoreID::AllItems);
    auto* restore = StoreTemplateButton<game::MirraRestoreButton>(panel->transform(), "RestoreBtn");
    popup->m_RestoreBtn = engine::Ref<engine::GameObject>(restore->gameObject());
    StoreTemplateButton<game::MirraPrivacyPolicyButton>(panel->transform(), "PrivacyPolicyBtn");
    StoreTemplateButton<game::MirraTermsOfUseButton>(panel->transform(), "TermsOfUseBtn");
    StoreTemplateClose(panel->transform());
    return popup->gameObject();
})
