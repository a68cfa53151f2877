#pragma once
// CompetitionUIControl: the display of the obstacle-competition scene: the run plane (bars, pause,
// photo, pose and skill buttons) and the award plane, the start tip with the level's welcome text,
// the tutorial jump guide, the slide-out pose buttons, the 3-2-1 overlay and the perfect-run and
// award effects. The competition scene manager drives it by the run's state. Owned by the engine;
// it lives with the scene.

#include "game/core/GameStatus.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameCountdownControl;
struct LevelData;

class CompetitionUIControl : public engine::MonoBehaviour {
    HF_COMPONENT(CompetitionUIControl, "game::CompetitionUIControl")
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kGuideHideTime = 0.1f;
    static constexpr float kGuideSlowTimeScale = 0.02f;
    static constexpr float kDancePlaneShownX = 388.0f;
    static constexpr float kDanceButtonShownX = 464.0f;
    static constexpr float kDancePlaneHiddenX = -220.0f;
    static constexpr float kDanceButtonHiddenX = 104.0f;

    CompetitionUIControl() = default;
    CompetitionUIControl(const CompetitionUIControl& other) = default;

    // --- Scene values ---
    engine::Ref<engine::GameObject> _normalPlane;
    engine::Ref<engine::GameObject> _awardPlane;
    engine::Ref<engine::Transform> _danceButtonPlane;
    engine::Ref<engine::Transform> _danceButton;
    engine::Ref<GameCountdownControl> _countdown;
    engine::Ref<engine::GameObject> _profilePanel;
    engine::Ref<engine::CanvasGroup> _shieldCanvas;
    engine::Ref<engine::CanvasGroup> _FtueGuide;
    engine::Ref<engine::GameObject> _pauseButton;
    engine::Ref<engine::GameObject> _skipStepButton;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::ParticleSystem> _awardEffect;
    engine::Ref<engine::GameObject> _perfectEffect;
    engine::Ref<engine::GameObject> DebugButtonsRoot;
    engine::Ref<engine::Text> _startTip;
    // The photo button: shown after a podium place (1 to 3) while no popup is open.
    engine::Ref<engine::GameObject> _photoButton;
    float animTime = 0.3f;

    engine::GameObject* PerfectEffect() const;
    engine::GameObject* SkipStepButton() const;
    engine::GameObject* PauseButton() const;
    engine::CanvasGroup* FtueGuide() const;
    engine::GameObject* ProfilePanel() const;
    GameCountdownControl* Countdown() const;
    engine::Text* StartTip() const;
    bool IsGuide() const { return isGuide; }
    bool PlaneShowing() const { return _planeShowing; }
    GameStatus shownState() const { return _state; }
    // Whether the photo may be taken now: a result with a podium place and no popup open.
    bool PhotoAllowed() const;

    // Play: the run plane fades in; Awards: the award plane fades in; any other state: none.
    void ShowUIPlane(GameStatus state);
    void HideAllPlane();
    // The level's localised name in the title and in the welcome tip; nothing without data.
    void UpdateTip(const LevelData* data);
    // Shows or hides the target, fading its group over 0.3 s when it has one and fade is asked.
    void ControlUI(engine::GameObject* target, bool show, bool fade);
    // The tutorial jump guide; asked to slow down, game time runs at 0.02 while it shows.
    void ShowFtueGuide(bool slowDown);
    // Hides the guide and puts game time back to 1.
    void HideFtureGuide();
    void ControlDancePlane();
    void ShowDancePlane();
    void HideDancePlane();
    engine::Routine ShieldAnim();
    void ShowAwardEffect();

    void Update() override;
    void OnDestroy() override;

private:
    GameStatus _state = GameStatus::PrepareStart;
    bool _planeShowing = false;
    bool isGuide = false;
};

} // namespace game
