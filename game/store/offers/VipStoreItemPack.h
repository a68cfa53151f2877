#pragma once
// VipStoreItemPack: one outfit pack tile of the VIP store, bought once for gems; a bought pack
// shows its done mark and effect. The tile's template carries the pack's tag as its name. The first
// press that pays ends buying. Owned by the engine, in the VIP store's row.

#include "framework/kernel/injection/GameView.h"
#include "game/core/SpecialOfferPackData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// What a VipStoreItemPack holds once it runs; a clone of its template starts without it.
struct VipStoreItemPackRun {
    std::string itemPackName;
    int gem = 0;
    bool isPurches = false;
    engine::Ref<engine::GameObject> doneEffect;
    std::string DDNAkey;
};

struct VipStoreItemPackHeld {
    inject::ListenerId _closedListener = 0;
    bool _listening = false;
    bool _buyListening = false;
};

class VipStoreItemPack : public fw::GameView,
                         public base::FreshOnCopyFields<VipStoreItemPackRun>,
                         private base::FreshOnCopyFields<VipStoreItemPackHeld> {
    HF_COMPONENT(VipStoreItemPack, "game::VipStoreItemPack")
    HF_INJECTABLE(VipStoreItemPack, fw::GameView);

public:
    static constexpr const char* kDoneEffect = "vipStoreItemPurchaed";

    VipStoreItemPack() = default;
    VipStoreItemPack(const VipStoreItemPack&) = default;

    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> doneObj;
    // The tile's buy button: a tap on it runs OnButtonClick.
    engine::Ref<engine::GameObject> buyButton;

    void InitPack(const SpecialOfferPackData& pack);
    void OnButtonClick();
    void PlayUnlockEffect();
    void OnpopupClose(const std::string& popupKey);

    void Awake() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void CreateDoneEffect();
    void ApplyHorseLook();
};

} // namespace game
