/*
 * Connects the shared mini-game editor popup to the training game's settings. The base class works
 * through the overrides here: Game tells it which record accessors to use, LoadLevel applies a
 * level's row, and ShowValues and SaveTyped carry values between the input fields and
 * TrainingData. Those settings are static, so edits act on the values the game itself reads, not
 * on a copy. The template at the end creates the fields, and a hook lets other code open the popup
 * without naming this class.
 */
#include "debug/tools/TrainingEditorControl.h"

#include "debug/tools/DevelopmentPopups.h"
#include "game/core/GameRecordStateModel.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/InputField.h"
#include "studio/core/debug/DebugToolHooks.h"

#include <string>

HF_REGISTER_COMPONENT(debugtools::TrainingEditorControl)

namespace debugtools {

using game::TrainingData;

TrainingEditorControl::TrainingEditorControl(const TrainingEditorControl&) = default;

game::ComPopupBase* TrainingEditorControl::CreatePopupPopup() {
    return ShowDevelopmentPopup("TrainingEditorControl->CreatePopupPopup", kPopupName);
}

// Built on the first call and shared by all editors. It holds only a name and addresses, nothing
// of one instance, so the returned pointer stays valid after the popup is gone.
const MiniGameEditorPopup::GameBinding* TrainingEditorControl::Game() const {
    static const GameBinding binding{"TrainingEditorControl", &TrainingData::isTestMode,
                                     &game::GameRecordStateModel::TrainingLevel,
                                     &game::GameRecordStateModel::set_TrainingLevel,
                                     &game::GameRecordStateModel::set_TrainingRecordMaxLevel};
    return &binding;
}

// A level for which SetData yields no row is not applied.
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
    // Bounded by both the fields present and the number of weights, so a template with fewer or
    // more fields than kGestureCount never reads past either.
    for (std::size_t i = 0; i < gesturePercentTxt.size() && i < kGestureCount; ++i) {
        Show(gesturePercentTxt[i], TrainingData::gesturePercent()[i]);
    }
}

// Reads the moves, then the three decimals, then the weights, and returns false at the first field
// that cannot be read. Values go into TrainingData as the fields are read, so the moves are
// already stored when the interval is tried.
bool TrainingEditorControl::SaveTyped() {
    int moves = 0;
    if (!ReadInt(maxOfMovesTxt, "maxOfMoves", moves)) {
        return false;
    }
    TrainingData::maxOfMoves() = moves;
    // These three arrays run in parallel: position 1 pairs the timePerGesture setting with its
    // input field and its name. A new decimal needs an entry at the same position in each, and a
    // higher loop bound.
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
        // The weight fields share one name, so that name does not tell which of them could not be
        // read.
        if (!ReadFloat(gesturePercentTxt[i], "gesturePercent", TrainingData::gesturePercent()[i])) {
            return false;
        }
    }
    return true;
}

} // namespace debugtools

HF_TEMPLATE(debugtools::TrainingEditorControl::kPopupName, [] {
    using E = debugtools::TrainingEditorControl;
    auto* root = engine::GameObject::Create(E::kPopupName);
    auto* editor = root->AddComponent<E>();
    editor->maxOfMovesTxt = E::AddField(root, "maxOfMovesTxt");
    editor->intervalTimeTxt = E::AddField(root, "intervalTimeTxt");
    editor->timePerGestureTxt = E::AddField(root, "timePerGestureTxt");
    editor->totalScoreToPassTxt = E::AddField(root, "totalScoreToPassTxt");
    // Fields are appended in order, "gesturePercentTxt0" to "gesturePercentTxt7", because
    // ShowValues and SaveTyped match field and weight by position alone.
    for (int i = 0; i < E::kGestureCount; ++i) {
        editor->gesturePercentTxt.emplace_back(E::AddField(root, "gesturePercentTxt" + std::to_string(i)));
    }
    E::AddLevelAndTestMode(*editor, root);
    E::AddSaveAndClose(root);
    return root;
})

namespace {
// Constructed during static initialisation, which puts the opener into the hook before anyone can
// ask for the editor. The lambda drops the returned popup, as the hook's callers get no handle to
// it.
const decltype(studio::DebugToolHooks::OpenTrainingEditor)::Registrar kTrainingEditorControlHook{studio::DebugToolHooks::OpenTrainingEditor, 
    [] { debugtools::TrainingEditorControl::CreatePopupPopup(); }};
} // namespace
