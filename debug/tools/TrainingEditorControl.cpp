#include "debug/tools/TrainingEditorControl.h"

#include "debug/tools/DevelopmentPopups.h"
#include "game/core/GameRecordStateModel.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Toggle.h"
#include "studio/ui/MirraUINormalButton.h"

#include <string>

HF_REGISTER_COMPONENT(debugtools::TrainingEditorControl)

namespace debugtools {

using game::TrainingData;

TrainingEditorControl::TrainingEditorControl(const TrainingEditorControl& other)
    : MiniGameEditorPopup(other), maxOfMovesTxt(other.maxOfMovesTxt), intervalTimeTxt(other.intervalTimeTxt),
      timePerGestureTxt(other.timePerGestureTxt), totalScoreToPassTxt(other.totalScoreToPassTxt),
      gesturePercentTxt(other.gesturePercentTxt) {}

game::ComPopupBase* TrainingEditorControl::CreatePopupPopup() {
    return ShowDevelopmentPopup("TrainingEditorControl->CreatePopupPopup", kPopupName);
}

bool TrainingEditorControl::IsTestMode() const {
    return TrainingData::isTestMode();
}

void TrainingEditorControl::SetTestMode(bool on) {
    TrainingData::isTestMode() = on;
}

int TrainingEditorControl::RecordLevel(game::GameRecordStateModel& record) const {
    return record.TrainingLevel();
}

void TrainingEditorControl::SetRecordLevel(game::GameRecordStateModel& record, int level,
                                           bool alsoMax) const {
    record.set_TrainingLevel(level);
    if (alsoMax) {
        record.set_TrainingRecordMaxLevel(level);
    }
}

void TrainingEditorControl::LoadLevel(int level) {
    if (auto row = TrainingData::SetData(level)) {
        TrainingData::ApplyLevelRow(*row);
    }
}

void TrainingEditorControl::ShowValues() {
    Show(maxOfMovesTxt, TrainingData::maxOfMoves());
    Show(intervalTimeTxt, TrainingData::intervalTime());
    Show(timePerGestureTxt, TrainingData::timePerGesture());
    Show(totalScoreToPassTxt, TrainingData::totalScoreToPass());
    for (std::size_t i = 0; i < gesturePercentTxt.size() && i < kGestureCount; ++i) {
        Show(gesturePercentTxt[i], TrainingData::gesturePercent()[i]);
    }
}

bool TrainingEditorControl::SaveTyped() {
    int moves = 0;
    if (!ReadInt(maxOfMovesTxt, "maxOfMoves", moves)) {
        return false;
    }
    TrainingData::maxOfMoves() = moves;
    float* decimals[] = {&TrainingData::intervalTime(), &TrainingData::timePerGesture(),
                         &TrainingData::totalScoreToPass()};
    const engine::Ref<engine::InputField>* fields[] = {&intervalTimeTxt, &timePerGestureTxt,
                                                       &totalScoreToPassTxt};
    const char* names[] = {"intervalTime", "timePerGesture", "totalScoreToPass"};
    for (int i = 0; i < 3; ++i) {
        if (!ReadFloat(*fields[i], names[i], *decimals[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < gesturePercentTxt.size() && i < kGestureCount; ++i) {
        if (!ReadFloat(gesturePercentTxt[i], "gesturePercent", TrainingData::gesturePercent()[i])) {
            return false;
        }
    }
    return true;
}

} // namespace debugtools

namespace {

engine::InputField* TrainingEditorControlField(engine::GameObject* root, const std::string& name) {
    return engine::GameObject::Create(name, root->transform())->AddComponent<engine::InputField>();
}

} // namespace

HF_TEMPLATE(debugtools::TrainingEditorControl::kPopupName, [] {
    auto* root = engine::GameObject::Create(debugtools::TrainingEditorControl::kPopupName);
    auto* editor = root->AddComponent<debugtools::TrainingEditorControl>();
    editor->maxOfMovesTxt = TrainingEditorControlField(root, "maxOfMovesTxt");
    editor->intervalTimeTxt = TrainingEditorControlField(root, "intervalTimeTxt");
    editor->timePerGestureTxt = TrainingEditorControlField(root, "timePerGestureTxt");
    editor->totalScoreToPassTxt = TrainingEditorControlField(root, "totalScoreToPassTxt");
    for (int i = 0; i < debugtools::TrainingEditorControl::kGestureCount; ++i) {
        editor->gesturePercentTxt.emplace_back(
            TrainingEditorControlField(root, "gesturePercentTxt" + std::to_string(i)));
    }
    editor->levelTxt = TrainingEditorControlField(root, "levelTxt");
    editor->testModeToggle =
        engine::GameObject::Create("testModeToggle", root->transform())->AddComponent<engine::Toggle>();
    engine::GameObject::Create("SaveData", root->transform())
        ->AddComponent<studio::MirraUINormalButton>()
        ->set_ButtonKey(debugtools::MiniGameEditorPopup::kSaveButton);
    auto* close = engine::GameObject::Create("CloseBtn", root->transform())
                      ->AddComponent<studio::MirraUINormalButton>();
    close->set_ButtonID(studio::MirraUIButtonID::Popup_Close);
    return root;
})
