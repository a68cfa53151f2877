#pragma once
// SkillDebugControl: the testers' panel on the competition's level selection. While god mode is on
// it lets a tester skip the levels' skill requirements (with forced skill values), show the skill
// info and the landing-safe zones of a run, move the newest open level (saved at once; the level
// map is rebuilt) and open the common debug popup. Without god mode the panel's object is
// destroyed when it starts, and every action asks god mode again when it acts. Owned by the
// engine; it lives under the level selection.

#include "game/core/RoleSkillType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace game {
class CompetitionData;
class LevelSelectPopup;
} // namespace game

namespace debugtools {

// What a SkillDebugControl holds once it runs; a clone of its template starts without it.
struct SkillDebugControlRun {
    // The chosen level.
    int _level = 0;
};

struct SkillDebugControlHeld {
    game::CompetitionData* _data = nullptr;
    std::shared_ptr<game::CompetitionData> _dataHold;
};

class SkillDebugControl : public engine::MonoBehaviour,
                          public base::FreshOnCopyFields<SkillDebugControlRun>,
                          private base::FreshOnCopyFields<SkillDebugControlHeld> {
    HF_COMPONENT(SkillDebugControl, "debugtools::SkillDebugControl")

public:
    static constexpr const char* kDebugPopupName = "ComDebugPopup";

    SkillDebugControl() = default;
    SkillDebugControl(const SkillDebugControl& other);

    // Builds the panel's objects under the parent (the level selection's template).
    static SkillDebugControl* BuildPanel(engine::Transform* parent);

    // Template parts.
    engine::Ref<engine::GameObject> _mainPlane;
    engine::Ref<engine::Toggle> _debugToggle;
    engine::Ref<engine::Button> _debugButton;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _levelNum;
    engine::Ref<engine::Toggle> _showSkillToggle;
    engine::Ref<engine::Toggle> _showSafeArea;
    engine::Ref<engine::Transform> _layout;
    // The buttons bound to UpdateLevelState and OpenDebugPopup.
    engine::Ref<engine::Button> _updateLevelButton;
    engine::Ref<engine::Button> _openDebugPopupButton;
    // The owning level selection (found above the panel when not set).
    engine::Ref<game::LevelSelectPopup> _levelSelectPopup;

    void Start() override;
    // Takes the competition data, hides the panel, binds its controls, lets the slider reach one
    // past the last level and applies its value.
    void Init();
    void OnSliderValueChange(float value);
    // The chosen level (at least 1) becomes the newest open level; saved, and the map is rebuilt.
    void UpdateLevelState();
    void UpdateData(game::RoleSkillType type, int value);
    void ControlMain();
    void ToggleCallBack(bool on);
    void ShowSkillToggleCallBack(bool on);
    void ShowSafeAreaToggleCallBack(bool on);
    // "ComDebugPopup" over the others, while the debug panel switch is on.
    void OpenDebugPopup();

    game::CompetitionData* data() const { return _data; }
};

} // namespace debugtools
