// The game's side of the studio's game shell (StudioBridges.h): the popup manager's camera and its
// no-internet popup, and the days since install by the game's record.
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/render/Camera.h"
#include "studio/core/StudioBridges.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>

namespace game {

namespace {

class GameShell : public studio::IGameShell {
public:
    engine::Camera* PopupCamera() override {
        auto* popups = engine::Object::FindObjectOfType<ComPopupManager>();
        return popups != nullptr ? popups->GetComponent<engine::Camera>() : nullptr;
    }
    void ShowNoInternetPopup() override {
        if (auto* popups = ComPopupManager::Instance()) {
            popups->ShowPopupWithBase("Popup_NoInternet", PrePopHideType::NotHide, nullptr);
        }
    }
    std::optional<double> DaysSinceInstall() override {
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        if (!record) {
            return std::nullopt;
        }
        return (record->nowTime() - record->installTime()).TotalDays();
    }
};

GameShell kGameShellObject;
const base::Provided<studio::IGameShell>::Registrar kGameShell{kGameShellObject};

} // namespace

} // namespace game
