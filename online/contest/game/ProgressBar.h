#pragma once
// ProgressBar: a bar with a "current/maximum" text; the fill is moved sideways between the two ends
// of progressPosXRange. A change is shown at once or moved there in progressStepTime seconds. A
// component on the bar; it owns nothing but its state.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace online {

class ProgressBar : public engine::MonoBehaviour {
    HF_COMPONENT(ProgressBar, "online::ProgressBar")
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar& other)
        : engine::MonoBehaviour(other), progressText(other.progressText), progressImage(other.progressImage),
          progressPosXRange(other.progressPosXRange), progressStepTime(other.progressStepTime),
          _lastProgress(other._lastProgress) {}

    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressImage;
    // Local x of the fill at 0 and at the maximum.
    engine::Vector2 progressPosXRange{-194.0f, 0.0f};
    float progressStepTime = 0.2f;

    // Current is limited to the maximum; the fill at x0 + (x1 - x0) * current / maximum.
    void SetProgress(int currProgress, int maxProgress, bool immediately);
    // The value shown last.
    int LastProgress() const { return _lastProgress; }

private:
    void ShowProgress(int progress, int maxProgress, bool immediately);
    engine::Routine ForgetRoutine(float delay);

    int _lastProgress = 0;
    engine::Coroutine _progressCoro;
};

} // namespace online
