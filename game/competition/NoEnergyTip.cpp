/*
 * Shows and hides the out-of-energy tip by switching its own object on and off. Awake wires the
 * buttons once: mask and close button both lead to Close, the start button to OnClickStart.
 */
#include "game/competition/NoEnergyTip.h"

#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/store/popup/GameStorePopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

namespace game {

void NoEnergyTip::Awake() {
    engine::Ref<NoEnergyTip> self(this);
    for (engine::Button* button : {_maskButton.get(), _closeButton.get()}) {
        if (button != nullptr) {
            // Each listener tests its Ref at the tap, so a click after the tip is gone does
            // nothing.
            button->onClick().AddListener([self] {
                if (NoEnergyTip* tip = self.get()) {
                    tip->Close();
                }
            });
        }
    }
    if (engine::Button* start = _startButton.get()) {
        start->onClick().AddListener([self] {
            if (NoEnergyTip* tip = self.get()) {
                tip->OnClickStart();
            }
        });
    }
}

void NoEnergyTip::Show() {
    gameObject()->SetActive(true);
}

void NoEnergyTip::Close() {
    gameObject()->SetActive(false);
}

// OnStart runs last, after the store call, and may be empty. The tip does not hide itself here.
void NoEnergyTip::OnClickStart() {
    GameStorePopup::Open(StoreOpenType::Energy, PrePopHideType::HideAll, "NoEnergyTip->OnClickStart");
    game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOE);
    if (OnStart) {
        OnStart();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::NoEnergyTip)
