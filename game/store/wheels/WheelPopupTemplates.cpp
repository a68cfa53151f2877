// The wheel popups' templates. The level pack that carries the wheels lists them by these paths;
// each popup's key is its template name. Each carries the testers' panel (template "WheelDebug")
// when that template exists; the panel shows itself only in god mode.

#include "game/store/wheels/GameNoneWheelPopup.h"
#include "game/store/wheels/GamePremiumWheelDoublePopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/store/wheels/PremiumWheelGoldWedgePopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

#include <type_traits>

namespace {

template <class T> engine::GameObject* WheelTemplate(const char* name, studio::MirraStoreID storeId) {
    auto* root = engine::GameObject::Create(name);
    T* popup = root->AddComponent<T>();
    if constexpr (std::is_base_of_v<game::GamePremiumWheelPopup, T>) {
        popup->m_StoreID = storeId;
    }
    if (engine::TemplateBuilder debugPanel = engine::Templates::Builder("WheelDebug")) {
        if (engine::GameObject* panel = debugPanel()) {
            panel->transform()->SetParent(root->transform(), false);
        }
    }
    return root;
}

} // namespace

HF_TEMPLATE(game::GameSpinWheelPopupControl::kTemplateName, [] {
    return WheelTemplate<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName, {});
})

HF_TEMPLATE(game::GameNoneWheelPopup::kTemplateName, [] {
    return WheelTemplate<game::GameNoneWheelPopup>(game::GameNoneWheelPopup::kTemplateName, {});
})

HF_TEMPLATE(game::GameWheelDataControl::kPlainPopup, [] {
    return WheelTemplate<game::GamePremiumWheelPopup>(game::GameWheelDataControl::kPlainPopup,
                                                      studio::MirraStoreID::GoldSpinTheWheel);
})

// The sale's wheel sells the cheaper spin.
HF_TEMPLATE(game::GameWheelDataControl::kLowPricePopup, [] {
    return WheelTemplate<game::GamePremiumWheelPopup>(game::GameWheelDataControl::kLowPricePopup,
                                                      studio::MirraStoreID::SilverSpinTheWheel);
})

HF_TEMPLATE(game::GameWheelDataControl::kDoublePopup, [] {
    return WheelTemplate<game::GamePremiumWheelDoublePopup>(game::GameWheelDataControl::kDoublePopup,
                                                            studio::MirraStoreID::GoldSpinTheWheel);
})

HF_TEMPLATE(game::GameWheelDataControl::kGoldWedgePopup, [] {
    return WheelTemplate<game::PremiumWheelGoldWedgePopup>(game::GameWheelDataControl::kGoldWedgePopup,
                                                           studio::MirraStoreID::GoldSpinTheWheel);
})
