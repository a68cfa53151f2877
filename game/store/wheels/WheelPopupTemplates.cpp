// The wheel popups' templates. The level pack that carries the wheels lists them by these paths;
// each popup's key is its template name. Each carries the testers' panel (template "WheelDebug")
// when that template exists; the panel shows itself only in god mode.

#include "game/store/wheels/GameNoneWheelPopup.h"
#include "game/store/wheels/GamePremiumWheelDoublePopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/store/wheels/PremiumWheelGoldWedgePopup.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/core/TransformSearch.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"

#include <type_traits>

namespace {

engine::GameObject* Part(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent);
}

// The scene parts every wheel popup has: the 3D wheel's picture, the UI wheel with its slot parent
// and touch area, the needle, the blur overlay, the star effect and the spin button; the speed
// curves (two for flicks, two for the button, all easing out) and the blur's rise and fall.
void AddWheelParts(game::GameWheelBasePopup& popup) {
    // The popup's rectangle first: it replaces the root's transform.
    game::PopupTemplates::EnsureRect(popup.gameObject());
    engine::Transform* root = popup.transform();
    popup.wheelAnimator = root->gameObject()->AddComponent<engine::Animator>();
    auto* picture = Part("Render3D", root)->AddComponent<engine::RawImage>();
    popup.render3DUi = picture;
    engine::GameObject* wheel = Part("SpinWheel", root);
    popup.spinUITransform = wheel->transform();
    popup.itemParent = Part("Items", wheel->transform())->transform();
    auto* area = wheel->AddComponent<engine::BoxCollider>();
    area->set_size({640.0f, 640.0f, 1.0f});
    popup.m_UICollider = area;
    popup.needleUITransform = Part("Needle", root)->transform();
    auto* blur = Part("Blur", root)->AddComponent<engine::CanvasGroup>();
    blur->set_alpha(0.0f);
    popup.blurUi = blur;
    // Shown when the wheel comes to rest.
    engine::GameObject* stars = Part("StarParticle", root);
    stars->AddComponent<engine::ParticleSystem>();
    stars->SetActive(false);
    popup.starParticle = stars;
    engine::GameObject* button = Part("SpinBtn", root);
    // Below the wheel, where a finger presses it.
    auto* place = button->AddComponent<engine::RectTransform>();
    place->set_sizeDelta({360.0f, 140.0f});
    place->set_anchoredPosition({0.0f, -480.0f});
    button->AddComponent<engine::Image>();
    popup.spinBtn = button->AddComponent<engine::Button>();
    button->AddComponent<engine::Animation>();
    popup.animationCurves = {
        engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}},
        engine::AnimationCurve{{0.0f, 0.0f}, {0.4f, 0.7f}, {1.0f, 1.0f}},
        engine::AnimationCurve{{0.0f, 0.0f}, {0.3f, 0.45f}, {0.7f, 0.93f}, {1.0f, 1.0f}},
        engine::AnimationCurve{{0.0f, 0.0f}, {0.35f, 0.55f}, {0.75f, 0.95f}, {1.0f, 1.0f}},
    };
    popup.blurCurve = engine::AnimationCurve{{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}};
    game::PopupTemplates::AddCloseButton(popup);
}

template <class T> engine::GameObject* WheelTemplate(const char* name, studio::MirraStoreID storeId) {
    auto* root = engine::GameObject::Create(name);
    T* popup = root->AddComponent<T>();
    if constexpr (std::is_base_of_v<game::GameWheelBasePopup, T>) {
        AddWheelParts(*popup);
    }
    if constexpr (std::is_base_of_v<game::GamePremiumWheelPopup, T>) {
        popup->m_StoreID = storeId;
        // Both wait hidden for the stop; the overlay carries no graphic, so the close button stays
        // pressable under it.
        engine::GameObject* mask = Part("Mask", root->transform());
        mask->SetActive(false);
        popup->mask = mask;
        engine::GameObject* big = Part("BigParticle", root->transform());
        big->AddComponent<engine::ParticleSystem>();
        big->SetActive(false);
        popup->bigParticle = big;
    }
    if (engine::TemplateBuilder debugPanel = engine::Templates::Builder("WheelDebug")) {
        if (engine::GameObject* panel = debugPanel()) {
            panel->transform()->SetParent(root->transform(), false);
        }
    }
    return root;
}

} // namespace

// The 3D wheel: a camera rendering into the popup's picture, the wheel ("collider", turned about z)
// and the needle ("needle", a rigid body the wheel's pegs knock about). No meshes ship headless.
HF_TEMPLATE(game::GameWheelBasePopup::kWheel3D, [] {
    auto* root = engine::GameObject::Create(game::GameWheelBasePopup::kWheel3D);
    Part("Camera", root->transform())->AddComponent<engine::Camera>();
    engine::GameObject* wheel = Part("collider", root->transform());
    wheel->AddComponent<engine::BoxCollider>();
    engine::GameObject* needle = Part("needle", root->transform());
    needle->AddComponent<engine::BoxCollider>();
    needle->AddComponent<engine::Rigidbody>();
    return root;
})

HF_TEMPLATE(game::GameSpinWheelPopupControl::kTemplateName, [] {
    engine::GameObject* root =
        WheelTemplate<game::GameSpinWheelPopupControl>(game::GameSpinWheelPopupControl::kTemplateName, {});
    auto* popup = root->GetComponent<game::GameSpinWheelPopupControl>();
    // The overlay shown when the wheel stops; it carries no graphic, so the close button stays
    // pressable under it.
    engine::GameObject* mask = Part("Mask", root->transform());
    mask->SetActive(false);
    popup->mask = mask;
    if (auto* controller =
            engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/SpinWheelPopupAnimator")) {
        popup->wheelAnimator->set_runtimeAnimatorController(controller);
    }
    if (engine::Transform* close = engine::FindDescendant(root->transform(), "CloseBtn")) {
        popup->closeBtn = close->gameObject();
    }
    return root;
})

// The gray wheel is looked at, not spun: its title with the countdown, and the close button.
HF_TEMPLATE(game::GameNoneWheelPopup::kTemplateName, [] {
    engine::GameObject* root =
        WheelTemplate<game::GameNoneWheelPopup>(game::GameNoneWheelPopup::kTemplateName, {});
    auto* popup = root->GetComponent<game::GameNoneWheelPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_none_wheel_title");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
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
