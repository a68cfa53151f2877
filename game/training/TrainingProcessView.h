#pragma once
// TrainingProcessView: the progress bar of the taming and trick-drawing games. It restarts on
// GameSignals::ProcessBarInit, takes amounts from GameSignals::ProcessBarFill (the bar's icon
// animation plays, then the target moves and the visible fill steps toward it each frame), and
// raises GameSignals::ProcessBarFinish once when the visible fill first reaches full. The
// isFillAddEffect flag of the global game data is shared with the other activity bars. A scene view
// owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
}

namespace game {

class GameGlobalData;

// What a TrainingProcessView holds once it runs; a clone of its template starts without it.
struct TrainingProcessViewRun {
    std::shared_ptr<GameGlobalData> globalData;
    float value = 0.0f;
    float add_off = 0.005f;
    float crt_pro = 0.0f;
    bool tFinish = false;
    bool isPlaying = false;
};

struct TrainingProcessViewHeld {
    inject::ListenerId m_InitListener = 0;
    inject::ListenerId m_FillListener = 0;
    float m_Fill = 0.0f;
    bool m_LocalFillEffect = false;
};

class TrainingProcessView : public fw::GameView,
                            public base::FreshOnCopyFields<TrainingProcessViewRun>,
                            private base::FreshOnCopyFields<TrainingProcessViewHeld> {
    HF_COMPONENT(TrainingProcessView, "game::TrainingProcessView")
    HF_INJECTABLE(TrainingProcessView, fw::GameView);

public:
    static constexpr std::int32_t MAX_VALUE = 100;
    static constexpr float kStepHoldSeconds = 0.3f;
    // Debug builds: the key adds this much.
    static constexpr std::int32_t kDebugAdd = 20;

    TrainingProcessView() = default;
    TrainingProcessView(const TrainingProcessView&) = default;

    engine::Ref<engine::Image> imgPro;

    void InitProcess();
    // Ignored once the bar is full.
    void SetValue(float add);
    // The visible fill (0 without the image).
    float fill() const;

    void Update() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine FillStep(float add);
    void set_isFillAddEffect(bool on);
    bool isFillAddEffect() const;
    void set_fill(float amount);
};

} // namespace game
