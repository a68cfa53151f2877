#pragma once
// MirraStoreItemButton: a button bound to one store item. It shows the item's price, or that it is
// unlocked once owned, refreshes on every store update, may pulse gently, and buys the item when
// tapped (an owned item is not bought again; the tap is reported either way). The game's store
// buttons derive from it and override its hooks. Owned by the engine; it lives with its object.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "studio/core/store/MirraStoreID.h"
#include "studio/ui/MirraUINormalButton.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}
namespace studio {
class MirraStoreUpdateStateSignal;
}

namespace game {

class StoreClickSignal;

// What the MirraStoreItemButton holds once it runs; a clone of its template starts without it.
struct MirraStoreItemButtonRun {
    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> m_UpdateStateSingal;
    std::shared_ptr<StoreClickSignal> storeClickSignal;
};

struct MirraStoreItemButtonHeld {
    bool m_Pulsing = false;
};

class MirraStoreItemButton : public studio::MirraUINormalButton,
                             public base::FreshOnCopyFields<MirraStoreItemButtonRun>,
                             private base::FreshOnCopyFields<MirraStoreItemButtonHeld> {
    HF_COMPONENT(MirraStoreItemButton, "game::MirraStoreItemButton")
    HF_INJECTABLE(MirraStoreItemButton, studio::MirraUINormalButton);

public:
    struct FloatRange {
        float from = 0.97f;
        float to = 1.0f;
    };

    MirraStoreItemButton() = default;
    MirraStoreItemButton(const MirraStoreItemButton& other);

    // Set on the component.
    engine::Ref<engine::Text> price;
    studio::MirraStoreID m_StoreID = studio::MirraStoreID::None;
    bool m_AnimationEnable = false;
    bool m_AnimIgnoreTimeScale = true;
    float m_animTime = 0.8f;
    FloatRange m_range;
    engine::Vector3 DefaultScale = engine::Vector3::one();
    bool useISOCurrencySymbol = false;

    studio::MirraStoreID StoreID() const { return m_StoreID; }

    virtual void Purchase();
    virtual void OnPurchaseStart() {}
    virtual bool IsPurchased();
    virtual void UpdatePrice();

    void OnButtonPress(bool isPress) override;
    void OnClick() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // The store's price text of the item (empty while unknown).
    virtual std::string PriceText();
    void ReportClick(const std::string& name);
    void StartPulse();
    void StopPulse();

private:
};

} // namespace game
