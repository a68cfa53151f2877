#include "game/store/offers/SpecialOfferControl.h"

#include "game/core/GameGlobalData.h"
#include "game/ui/ComPopupData.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void SpecialOfferControl::ShowStarterPackPopup(const std::string& entry, const std::string& button,
                                               const std::string& shop, const std::string& buttonID) {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!global) {
        engine::Debug::LogError("SpecialOfferControl->ShowStarterPackPopup: no global data; [" + entry +
                                "] is not queued");
        return;
    }
    ComPopupData data(entry, entry, "", 1);
    data.specialPopupType = "StarterPack";
    global->AddPopupToDic(&data, false);
    engine::Debug::Log("SpecialOfferControl: queued [" + entry + "] from " + button + " / " + shop + " / " + buttonID);
}

void SpecialOfferControl::ShowSpecialOfferPopup(const std::string& entry, const std::string& button,
                                                const std::string& shop, const std::string& buttonID) {
    ShowStarterPackPopup(entry, button, shop, buttonID);
}

} // namespace game
