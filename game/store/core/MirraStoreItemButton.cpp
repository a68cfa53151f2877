/*
 * Keeps a store button's label, purchase tap and pulse in step with the store. The label is filled
 * at start and again whenever the update signal fires, while a tap goes through Purchase to
 * MirraStoreControl. Both paths ask IsPurchased, so a derived button that overrides it changes
 * what is shown and what can be bought together. DefaultScale is the resting scale shared by the
 * pulse, press and disable code, and it must be captured before StartPulse, which shrinks the
 * transform at once.
 */
#include "game/store/core/MirraStoreItemButton.h"

#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/MirraStoreKey.h"
#include "game/store/core/StoreClickSignal.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

HF_REGISTER_COMPONENT(game::MirraStoreItemButton)

namespace game {

MirraStoreItemButton::MirraStoreItemButton(const MirraStoreItemButton&) = default;

void MirraStoreItemButton::Start() {
    studio::MirraUINormalButton::Start();
    // A button whose animation was switched on after it was enabled starts pulsing here.
    if (m_AnimationEnable && !m_Pulsing) {
        DefaultScale = transform()->localScale();
        StartPulse();
    }
    if (engine::Text* label = price.get()) {
        // UpdatePrice leaves the label alone while the price is unknown, so without this the
        // template's own text would stay on screen as if it were a price.
        label->set_text("");
    }
    UpdatePrice();
}

void MirraStoreItemButton::AddListeners() {
    studio::MirraUINormalButton::AddListeners();
    if (!m_UpdateStateSingal) {
        m_UpdateStateSingal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    }
    if (!storeClickSignal) {
        storeClickSignal = studio::MirraRoot::TryGetInstance<StoreClickSignal>();
    }
    if (m_UpdateStateSingal) {
        m_UpdateStateSingal->AddListener(this, &MirraStoreItemButton::UpdatePrice);
    }
}

void MirraStoreItemButton::RemoveListeners() {
    if (m_UpdateStateSingal) {
        m_UpdateStateSingal->RemoveListener(this, &MirraStoreItemButton::UpdatePrice);
    }
    studio::MirraUINormalButton::RemoveListeners();
}

std::string MirraStoreItemButton::PriceText() {
    return MirraStoreControl::Instance()->GetPriceString(m_StoreID, useISOCurrencySymbol);
}

void MirraStoreItemButton::UpdatePrice() {
    engine::Text* label = price.get();
    if (label == nullptr) {
        return;
    }
    if (IsPurchased()) {
        label->set_text(studio::GameLocalization::Get(MirraStoreKey::Store_txt_Unlocked));
        return;
    }
    // An empty text means the store has no price yet; the label then keeps what it last showed
    // until a later update brings one.
    std::string text = PriceText();
    if (!text.empty()) {
        label->set_text(std::move(text));
    }
}

bool MirraStoreItemButton::IsPurchased() {
    return MirraStoreControl::Instance()->IsPurchased(m_StoreID, true);
}

void MirraStoreItemButton::OnClick() {
    studio::MirraUINormalButton::OnClick();
    Purchase();
}

void MirraStoreItemButton::ReportClick(const std::string& name) {
    if (storeClickSignal) {
        storeClickSignal->Dispatch(name);
    }
}

void MirraStoreItemButton::Purchase() {
    if (IsPurchased()) {
        engine::Debug::LogWarning("Is Already Buy Item");
    } else {
        // The callback holds a Ref instead of this, because the button can be destroyed before the
        // purchase starts; the callback then does nothing.
        engine::Ref<MirraStoreItemButton> self(this);
        MirraStoreControl::Instance()->PurchaseWithAction(
            m_StoreID,
            [self] {
                if (self) {
                    self->OnPurchaseStart();
                }
            },
            {});
    }
    ReportClick(studio::ToString(m_StoreID));
}

void MirraStoreItemButton::OnEnable() {
    studio::MirraUINormalButton::OnEnable();
    if (m_AnimationEnable) {
        // This reads the true resting scale because OnDisable put it back. Had the object been
        // disabled at 0.98 without that, 0.98 would become the new rest, the next pulse would run
        // from 0.9506 to 0.98, and the button would shrink a little more with each cycle.
        DefaultScale = transform()->localScale();
        StartPulse();
    }
}

void MirraStoreItemButton::OnDisable() {
    if (m_AnimationEnable) {
        // The tween has to stop before the scale is restored, or its next step would overwrite the
        // resting scale.
        StopPulse();
        transform()->set_localScale(DefaultScale);
    }
    studio::MirraUINormalButton::OnDisable();
}

void MirraStoreItemButton::StopPulse() {
    m_Pulsing = false;
    // The key is the game object's address, the same object StartPulse passes to SetTarget; the
    // two must match for the pulse to be found.
    tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(gameObject())));
}

// Stopping first keeps two pulses from driving one transform. With the default range and a resting
// scale of 1, the button jumps to 0.97, grows to 1.0 in 0.8 seconds and shrinks back in the next
// 0.8. The tween's callbacks hold a Ref and test it, so they stay harmless if the object goes
// away.
void MirraStoreItemButton::StartPulse() {
    StopPulse();
    m_Pulsing = true;
    engine::Ref<engine::GameObject> self(gameObject());
    transform()->set_localScale(DefaultScale * m_range.from);
    tween::Tween::To([self] { return self ? self->transform()->localScale() : engine::Vector3::zero(); },
                     [self](engine::Vector3 s) {
                         if (self) {
                             self->transform()->set_localScale(s);
                         }
                     },
                     DefaultScale * m_range.to, m_animTime)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetUpdate(m_AnimIgnoreTimeScale)
        .SetTarget(gameObject())
        .SetLink([self] { return static_cast<bool>(self); });
}

// A pulsing button bypasses the base press handling and plays the tap sound itself. Pressing holds
// it at its resting scale, and releasing restarts the pulse from the low end of the range.
void MirraStoreItemButton::OnButtonPress(bool isPress) {
    if (!m_AnimationEnable) {
        studio::MirraUINormalButton::OnButtonPress(isPress);
        return;
    }
    if (!IsTouchEnabled()) {
        return;
    }
    if (isPress) {
        StopPulse();
        transform()->set_localScale(DefaultScale);
        PlayTapSound();
    } else {
        StartPulse();
    }
}

} // namespace game
