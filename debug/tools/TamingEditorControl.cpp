#include "debug/tools/TamingEditorControl.h"

#include "debug/tools/DevelopmentPopups.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

namespace debugtools {

game::ComPopupBase* TamingEditorControl::CreatePopupPopup() {
    return ShowDevelopmentPopup("TamingEditorControl->CreatePopupPopup", kPopupName);
}

} // namespace debugtools

HF_TEMPLATE(debugtools::TamingEditorControl::kPopupName,
            [] { return engine::GameObject::Create(debugtools::TamingEditorControl::kPopupName); })
