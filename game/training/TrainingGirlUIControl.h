#pragma once
// TrainingGirlUIControl: the interface of the rider-training scene: the choice screen with its
// training button, the in-training back button, the heads-up bars, the riding centre's timer panel
// and the reward start points, with the button animations in and out. Owned by the engine with the
// scene's canvas; the scene's manager drives it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <vector>

namespace engine {
class GameObject;
class GraphicRaycaster;
} // namespace engine

namespace game {

class BuildingCountDownControl;
class ComUiBarBase;
class GameUISelectButton;

// What a TrainingGirlUIControl holds once it runs; a clone of its template starts without it.
struct TrainingGirlUIControlRun {
    engine::Ref<engine::GameObject> _selectUI;
    engine::Ref<engine::GameObject> _trainingBackbtn;
    std::vector<engine::Ref<ComUiBarBase>> _comUiBars;
    engine::Ref<GameUISelectButton> _trainingButton;
    engine::Ref<BuildingCountDownControl> _buildingCountDownControl;
    std::vector<engine::Ref<engine::GameObject>> _allButton;
    engine::Ref<engine::GameObject> xpPos;
    engine::Ref<engine::GameObject> skillPos;
    engine::Ref<engine::GraphicRaycaster> GraphicRaycaster;
};

class TrainingGirlUIControl : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<TrainingGirlUIControlRun> {
    HF_COMPONENT(TrainingGirlUIControl, "game::TrainingGirlUIControl")
public:
    TrainingGirlUIControl() = default;
    TrainingGirlUIControl(const TrainingGirlUIControl&) = default;

    // Every bar at its hidden height at once.
    void HideAllUI();
    engine::Routine SetButtonActive();
    engine::Routine SetButtonUnActive();
    engine::Routine SetTopAndBottomButtonState(bool shown);
    // Turns the interface's input receiver on or off (nothing without one).
    void SetInputEnabled(bool enabled);

protected:
    void Start() override;
};

} // namespace game
