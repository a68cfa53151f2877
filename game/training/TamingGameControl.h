#pragma once
// TamingGameControl: the taming game of the horse training scene. Rows of arrows light up one by
// one and the player presses the matching direction button within the time of each arrow; a correct
// press fills the training progress bar (through GameSignals::ProcessBarFill), a wrong press or a
// missed arrow costs one of three hearts. A full bar wins, the last heart loses (the fail popup and
// GameSignals::TamingCompleteSignal, on which the scene dismounts the horse). The training scene
// starts and leaves it; a scene view owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace studio {
class MirraUIButtonClickSignal;
class MirraUINormalButton;
} // namespace studio

namespace game {

class TamingItemControl;

// What a TamingGameControl holds once it runs; a clone of its template starts without it.
struct TamingGameControlRun {
    static constexpr int kStartRounds = 100;
    static constexpr int kHearts = 3;

    std::shared_ptr<studio::MirraUIButtonClickSignal> uiButtonClickSignal;
    std::vector<engine::Ref<engine::GameObject>> tipPos;
    std::vector<engine::Ref<engine::GameObject>> directionItems;
    bool isComplete = false;
    std::int32_t count = kStartRounds;
    std::int32_t heartCount = kHearts;
    bool isTamingGame = false;
    std::vector<engine::Ref<TamingItemControl>> tipItemList;
    std::int32_t currentIndex = 0;
};

struct TamingGameControlHeld {
    engine::Coroutine m_Game;
    bool m_GameRunning = false;
    inject::ListenerId m_ClickListener = 0;
    inject::ListenerId m_FinishListener = 0;
};

class TamingGameControl : public fw::GameView,
                          public base::FreshOnCopyFields<TamingGameControlRun>,
                          private base::FreshOnCopyFields<TamingGameControlHeld> {
    HF_COMPONENT(TamingGameControl, "game::TamingGameControl")
    HF_INJECTABLE(TamingGameControl, fw::GameView);

public:
    static constexpr const char* kFailPopup = "TrainingPopupFail";

    TamingGameControl() = default;
    TamingGameControl(const TamingGameControl&) = default;

    engine::Ref<engine::GameObject> TamingUI;
    // Arrow slots for rounds of 5, 4, 1, 2 and 3 arrows; tipPos4's four objects are also the arrow
    // templates, one per direction.
    std::vector<engine::Ref<engine::GameObject>> tipPos5;
    std::vector<engine::Ref<engine::GameObject>> tipPos4;
    std::vector<engine::Ref<engine::GameObject>> tipPos1;
    std::vector<engine::Ref<engine::GameObject>> tipPos2;
    std::vector<engine::Ref<engine::GameObject>> tipPos3;
    // A heart is alive while its image is fully opaque.
    std::vector<engine::Ref<engine::Image>> hearts;
    engine::Ref<engine::GameObject> topWood;
    std::vector<engine::Ref<engine::GameObject>> directionBtn;
    float intervalTime = 0.05f;
    engine::Ref<engine::Transform> cameraParent;

    void StartTamingGame();
    // Back to the choice screen: the interface goes and the game stops.
    void BackGame();
    void StopGame();
    // The game is won (a full bar, or the last round played); once per game.
    void TamingComplete();
    void DeleteHeart();
    void ClickDirection(std::int32_t direction);
    TamingItemControl* GenerateItem(engine::GameObject* slot);
    void OnUIButtonClick(studio::MirraUINormalButton* button);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine GameRoutine();
    void SelectSlots();
    void SelectDirections();
    void StopRoutine();
    void Win(bool fromRoutine);
    void Lose();
};

} // namespace game
