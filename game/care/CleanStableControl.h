#pragma once
// CleanStableControl: the stable's find-the-dung memory game. A square grid (3x3 to 6x6) shows a
// few dung heaps one after the other, covers every cell with grass and lets the player tap the
// cells that held dung; a wrong tap costs a heart and the last heart lost opens the shared fail
// popup. Every completed turn sends its experience to the activity fill bar
// (GameSignals::ProcessBarFill); the game runs at most 100 turns. Settings come from StableData:
// outside test mode the row of the record's dung level is read when a game starts.
// StartGame, StopGame, StopGameSuccess, TryAgainGame and CloseAllUI are for whoever hosts the game.
// An injected view owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class CleanStableBgEffectControl;
class CleanStableItemControl;
class GameRecordStateModel;

// What a CleanStableControl holds once it runs; a clone of its template starts without it.
struct CleanStableControlRun {
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::vector<engine::Ref<CleanStableItemControl>> pooItems;
    engine::Ref<engine::GameObject> cleanStableGridUI;
    std::vector<int> randomPooIndex;
    int allCount = 3;
    int round = 0;
    int pooCount = 0;
    int clickRightCount = 0;
    int herartCount = 3;
    bool isFail = false;
};

struct CleanStableControlHeld {
    bool _playing = false;
    std::vector<std::pair<base::EventToken, base::EventToken>> _cellTokens;
};

class CleanStableControl : public fw::GameView,
                           public base::FreshOnCopyFields<CleanStableControlRun>,
                           private base::FreshOnCopyFields<CleanStableControlHeld> {
    HF_COMPONENT(CleanStableControl, "game::CleanStableControl")
    HF_INJECTABLE(CleanStableControl, fw::GameView);

public:
    static constexpr int kMaxRounds = 100;
    // The last level of "MGPoopData".
    static constexpr int kMaxPooLevel = 26;
    static constexpr const char* kFailPopup = "TrainingPopupFail";
    static constexpr engine::Color kHeartLit{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kHeartLost{0.0f, 0.0f, 0.0f, 0.2509804f};
    static constexpr engine::Color kHeartOff{0.0f, 0.0f, 0.0f, 0.0f};

    CleanStableControl() = default;
    CleanStableControl(const CleanStableControl&) = default;

    HF_INJECT_HELD(std::shared_ptr<GameRecordStateModel>, recordStateModel);

    using Cells = std::vector<engine::Ref<CleanStableItemControl>>;
    Cells poo9Items;
    Cells poo16Items;
    Cells poo25Items;
    Cells poo36Items;
    engine::Ref<engine::GameObject> cleanStable9GridUI;
    engine::Ref<engine::GameObject> cleanStable16GridUI;
    engine::Ref<engine::GameObject> cleanStable25GridUI;
    engine::Ref<engine::GameObject> cleanStable36GridUI;
    engine::Ref<CleanStableBgEffectControl> Grid9Parent;
    engine::Ref<CleanStableBgEffectControl> Grid16Parent;
    engine::Ref<CleanStableBgEffectControl> Grid25Parent;
    engine::Ref<CleanStableBgEffectControl> Grid36Parent;
    engine::Ref<engine::GameObject> processUI;
    std::array<engine::Ref<engine::Image>, 3> hearts;
    engine::Ref<engine::Image> countDown;
    std::vector<engine::Ref<engine::Sprite>> countDownImg;
    engine::Ref<engine::GameObject> otherUIObj;
    engine::Ref<engine::GameObject> pooCountObj;
    engine::Ref<engine::Text> pooCountText;

    void StartGame();
    void StopGame();
    void CloseAllUI();
    void StopGameSuccess();
    void TryAgainGame();
    void ClickRight();
    void ClickError();
    void InitHeart();
    // The game routine runs.
    bool IsPlaying() const { return _playing; }

private:
    engine::Routine PlayGame();
    engine::Routine GameFail();
    engine::Routine HideAfter(float seconds);
    void StopPlayRoutine();
    void HideCounterAndCountDown();
    void HideGrids();
    void BindCells(bool bind);
    std::array<engine::Ref<CleanStableBgEffectControl>, 4> Backgrounds() const {
        return {Grid9Parent, Grid16Parent, Grid25Parent, Grid36Parent};
    }
};

} // namespace game
