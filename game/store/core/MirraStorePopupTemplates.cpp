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
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

#include <string>

namespace {

using studio::MirraStoreID;

// In the modal canvas's reference units: the popup's size and its buttons'.
constexpr engine::Vector2 kStorePopupSize{900.0f, 1200.0f};
constexpr engine::Vector2 kStoreButtonSize{400.0f, 120.0f};
constexpr engine::Vector2 kStoreCloseSize{120.0f, 120.0f};
constexpr engine::Vector2 kStoreCloseAt{kStorePopupSize.x / 2.0f - kStoreCloseSize.x / 2.0f,
                                        kStorePopupSize.y / 2.0f - kStoreCloseSize.y / 2.0f};

void StoreTemplateRect(engine::GameObject* go, engine::Vector2 size, engine::Vector2 at = {}) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
}

// Words never take the tap meant for the button they sit on.
engine::Text* StoreTemplateText(engine::Transform* parent, const char* name) {
    auto* text = engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
    text->set_raycastTarget(false);
    return text;
}

// A button at its place with the picture a touch hits.
template <class T>
T* StoreTemplateButton(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size = kStoreButtonSize) {
    auto* go = engine::GameObject::Create(name, parent);
    StoreTemplateRect(go, size, at);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<T>();
    button->set_requiresContext(false);
    return button;
}

game::MirraStoreItemButton* StoreTemplateItem(engine::Transform* parent, MirraStoreID id,
                                              engine::Vector2 at) {
    auto* button = StoreTemplateButton<game::MirraStoreItemButton>(parent, studio::ToString(id) + "Btn", at);
    button->m_StoreID = id;
    button->m_AnimationEnable = true;
    button->price = engine::Ref<engine::Text>(StoreTemplateText(button->transform(), "Price"));
    return button;
}

game::MirraNoadsButton* StoreTemplateNoAds(engine::Transform* parent, engine::Vector2 at) {
    auto* button = StoreTemplateButton<game::MirraNoadsButton>(parent, "NoAdsBtn", at);
    button->price = engine::Ref<engine::Text>(StoreTemplateText(button->transform(), "Price"));
    button->m_ItemName = engine::Ref<engine::Text>(StoreTemplateText(button->transform(), "Name"));
    return button;
}

void StoreTemplateClose(engine::Transform* parent) {
    StoreTemplateButton<studio::MirraUINormalButton>(parent, "CloseBtn", kStoreCloseAt, kStoreCloseSize)
        ->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
}

template <class T> T* StoreTemplateRoot(const char* path, engine::GameObject*& panel) {
    auto* root = engine::GameObject::Create(path);
    StoreTemplateRect(root, kStorePopupSize);
    root->AddComponent<fw::AppModalView>();
    auto* popup = root->AddComponent<T>();
    popup->m_PopupKey = path;
    panel = engine::GameObject::Create("Panel", root->transform());
    StoreTemplateRect(panel, kStorePopupSize);
    popup->m_ScaleParent = engine::Ref<engine::GameObject>(panel);
    return popup;
}

} // namespace

HF_TEMPLATE(game::MirraStoreKey::MiniStorePopupPath, [] {
    engine::GameObject* panel = nullptr;
    auto* popup = StoreTemplateRoot<game::MiniStoreManager>(game::MirraStoreKey::MiniStorePopupPath, panel);
    // The no-ads button above the one item the popup keeps; the way on to the main store below.
    auto* items = engine::GameObject::Create("Items", panel->transform());
    StoreTemplateRect(items, {kStorePopupSize.x, 400.0f}, {0.0f, 100.0f});
    popup->m_ItemsParent = engine::Ref<engine::GameObject>(items);
    StoreTemplateNoAds(items->transform(), {0.0f, 100.0f});
    for (MirraStoreID id : {MirraStoreID::AllItems, MirraStoreID::PremiumOutfit, MirraStoreID::ChristmasOutfit,
                            MirraStoreID::WinterLook, MirraStoreID::SpringLook, MirraStoreID::GrandHorse,
                            MirraStoreID::GreenFormal}) {
        StoreTemplateItem(items->transform(), id, {0.0f, -60.0f});
    }
    StoreTemplateButton<studio::MirraUINormalButton>(panel->transform(), "MainStore", {0.0f, -300.0f})
        ->set_ButtonKey("MainStore");
    StoreTemplateClose(panel->transform());
    return popup->gameObject();
})

HF_TEMPLATE(game::MirraStoreKey::MainStorePopupPath, [] {
    engine::GameObject* panel = nullptr;
    auto* popup =
        StoreTemplateRoot<game::MirraMainStorePopManager>(game::MirraStoreKey::MainStorePopupPath, panel);
    // The two offers and restore in a column, the legal links side by side at the bottom.
    StoreTemplateNoAds(panel->transform(), {0.0f, 300.0f});
    StoreTemplateItem(panel->transform(), MirraStoreID::AllItems, {0.0f, 150.0f});
    auto* restore =
        StoreTemplateButton<game::MirraRestoreButton>(panel->transform(), "RestoreBtn", {0.0f, 0.0f});
    popup->m_RestoreBtn = engine::Ref<engine::GameObject>(restore->gameObject());
    StoreTemplateButton<game::MirraPrivacyPolicyButton>(panel->transform(), "PrivacyPolicyBtn",
                                                        {-220.0f, -450.0f});
    StoreTemplateButton<game::MirraTermsOfUseButton>(panel->transform(), "TermsOfUseBtn", {220.0f, -450.0f});
    StoreTemplateClose(panel->transform());
    return popup->gameObject();
})
