#include "debug/tools/TamingEditorControl.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

namespace debugtools {

game::ComPopupBase* TamingEditorControl::CreatePopupPopup() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogWarning("TamingEditorControl->CreatePopupPopup: development builds only");
        return nullptr;
    }
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    return popups != nullptr ? popups->ShowPopupWithBase(kPopupName, game::PrePopHideType::NotHide) : nullptr;
}

} // namespace debugtools

HF_TEMPLATE(debugtools::TamingEditorControl::kPopupName,
            [] { return engine::GameObject::Create(debugtools::TamingEditorControl::kPopupName); })
