#include "debug/tools/TamingEditorControl.h"

#include "debug/CommonDebugData.h"
#include "debug/tools/DevelopmentPopups.h"
#include "debug/tools/MiniGameEditorPopup.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/InputField.h"
#include "studio/ui/MirraUINormalButton.h"

HF_REGISTER_COMPONENT(debugtools::TamingEditorControl)

namespace debugtools {

using game::TrainingData;

TamingEditorControl::TamingEditorControl(const TamingEditorControl& other)
    : game::ComPopupBase(other), tapsRequiredTxt(other.tapsRequiredTxt),
      numberOfDirectionsTxt(other.numberOfDirectionsTxt),
      spaceBetweenActionTapsTxt(other.spaceBetweenActionTapsTxt), tamingXPTxt(other.tamingXPTxt) {}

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
    if (name != MiniGameEditorPopup::kSaveButton) {
        game::ComPopupBase::ClickChildBtn(name);
        return;
    }
    if (!CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogWarning("TamingEditorControl->SaveData: the debug switch is off");
        return;
    }
    if (SaveTyped()) {
        CloseBtnClick();
    }
}

bool TamingEditorControl::SaveTyped() {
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
    const auto field = [root](const char* name) {
        return engine::GameObject::Create(name, root->transform())->AddComponent<engine::InputField>();
    };
    editor->tapsRequiredTxt = field("tapsRequiredTxt");
    editor->numberOfDirectionsTxt = field("numberOfDirectionsTxt");
    editor->spaceBetweenActionTapsTxt = field("spaceBetweenActionTapsTxt");
    editor->tamingXPTxt = field("tamingXPTxt");
    engine::GameObject::Create("SaveData", root->transform())
        ->AddComponent<studio::MirraUINormalButton>()
        ->set_ButtonKey(debugtools::MiniGameEditorPopup::kSaveButton);
    auto* close = engine::GameObject::Create("CloseBtn", root->transform())
                      ->AddComponent<studio::MirraUINormalButton>();
    close->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
    return root;
})
