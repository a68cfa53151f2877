/*
 * Shows the four taming training values for editing and reads the typed ones in on Save. Start
 * fills the fields from TrainingData through MiniGameEditorPopup; a save press reads them again in
 * SaveTyped and closes the popup only when that succeeds. The template builds the popup's objects,
 * and a hook registered at start-up lets other code open it.
 */
#include "debug/tools/TamingEditorControl.h"

#include "debug/tools/DevelopmentPopups.h"
#include "debug/tools/MiniGameEditorPopup.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/InputField.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"

HF_REGISTER_COMPONENT(debugtools::TamingEditorControl)

namespace debugtools {

using game::TrainingData;

TamingEditorControl::TamingEditorControl(const TamingEditorControl&) = default;

game::ComPopupBase* TamingEditorControl::CreatePopupPopup() {
    return ShowDevelopmentPopup("TamingEditorControl->CreatePopupPopup", kPopupName);
}

void TamingEditorControl::Start() {
    game::ComPopupBase::Start();
    InitData();
}

void TamingEditorControl::InitData() {
    MiniGameEditorPopup::Show(tapsRequiredTxt, TrainingData::tapsRequired());
    MiniGameEditorPopup::Show(numberOfDirectionsTxt, TrainingData::numberOfDirections());
    MiniGameEditorPopup::Show(spaceBetweenActionTapsTxt, TrainingData::spaceBetweenActionTaps());
    MiniGameEditorPopup::Show(tamingXPTxt, TrainingData::tamingXP());
}

void TamingEditorControl::OnButtonClickWithButtonName(const std::string& name) {
    // Buttons other than Save keep the base popup's handling and do not depend on the debug
    // switch.
    if (name != MiniGameEditorPopup::kSaveButton) {
        game::ComPopupBase::ClickChildBtn(name);
        return;
    }
    // Checked at the press, so a popup opened earlier saves nothing while the switch is off; it
    // stays open with the typed text.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogWarning("TamingEditorControl->SaveData: the debug switch is off");
        return;
    }
    if (SaveTyped()) {
        CloseBtnClick();
    }
}

bool TamingEditorControl::SaveTyped() {
    // The && chain reads the fields in this order and stops at the first that fails: if
    // numberOfDirections is refused, the spacing and the XP are not read, the result is false and
    // the popup stays open.
    return MiniGameEditorPopup::ReadInt(tapsRequiredTxt, "tapsRequired", TrainingData::tapsRequired()) &&
           MiniGameEditorPopup::ReadInt(numberOfDirectionsTxt, "numberOfDirections",
                                        TrainingData::numberOfDirections()) &&
           MiniGameEditorPopup::ReadFloat(spaceBetweenActionTapsTxt, "spaceBetweenActionTaps",
                                          TrainingData::spaceBetweenActionTaps()) &&
           MiniGameEditorPopup::ReadInt(tamingXPTxt, "tamingXP", TrainingData::tamingXP());
}

} // namespace debugtools

HF_TEMPLATE(debugtools::TamingEditorControl::kPopupName, [] {
    auto* root = engine::GameObject::Create(debugtools::TamingEditorControl::kPopupName);
    auto* editor = root->AddComponent<debugtools::TamingEditorControl>();
    using debugtools::MiniGameEditorPopup;
    editor->tapsRequiredTxt = MiniGameEditorPopup::AddField(root, "tapsRequiredTxt");
    editor->numberOfDirectionsTxt = MiniGameEditorPopup::AddField(root, "numberOfDirectionsTxt");
    editor->spaceBetweenActionTapsTxt = MiniGameEditorPopup::AddField(root, "spaceBetweenActionTapsTxt");
    editor->tamingXPTxt = MiniGameEditorPopup::AddField(root, "tamingXPTxt");
    MiniGameEditorPopup::AddSaveAndClose(root);
    return root;
})

namespace {
// Constructed during static initialisation, so the hook is registered without an explicit call;
// the popup returned by CreatePopupPopup is dropped.
const decltype(studio::DebugToolHooks::OpenTamingEditor)::Registrar kTamingEditorControlHook{studio::DebugToolHooks::OpenTamingEditor, 
    [] { debugtools::TamingEditorControl::CreatePopupPopup(); }};
} // namespace
