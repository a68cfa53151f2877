#include "debug/tools/TrainingEditorControl.h"

#include "debug/tools/DevelopmentPopups.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

namespace debugtools {

game::ComPopupBase* TrainingEditorControl::CreatePopupPopup() {
    return ShowDevelopmentPopup("TrainingEditorControl->CreatePopupPopup", kPopupName);
}

} // namespace debugtools

HF_TEMPLATE(debugtools::TrainingEditorControl::kPopupName,
            [] { return engine::GameObject::Create(debugtools::TrainingEditorControl::kPopupName); })
