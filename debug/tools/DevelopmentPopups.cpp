#include "debug/tools/DevelopmentPopups.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Debug.h"

namespace debugtools {

game::ComPopupBase* ShowDevelopmentPopup(const std::string& caller, const char* popupName) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogWarning(caller + ": development builds only");
        return nullptr;
    }
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    return popups != nullptr ? popups->ShowPopupWithBase(popupName, game::PrePopHideType::NotHide) : nullptr;
}

} // namespace debugtools
