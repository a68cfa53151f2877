/*
 * Places the fill sideways and writes the progress text, either at once or through a tween.
 * SetProgress first stops the running tween and coroutine, then hands the limited value to
 * ShowProgress, which works out the target x and picks one of the two ways. In the animated case
 * the text changes only when the tween completes, while _lastProgress holds the new value from the
 * start.
 */
#include "online/contest/game/ProgressBar.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <string>

HF_REGISTER_COMPONENT(online::ProgressBar)

namespace online {

void ProgressBar::SetProgress(int currProgress, int maxProgress, bool immediately) {
    if (engine::Image* fill = progressImage.get()) {
        // The key is built from the fill's transform, which ShowProgress also passes to SetTarget,
        // so this finds the earlier tween. Left running, it would keep writing positions against
        // the new one.
        tween::Tween::Kill(tween::TweenKey(fill->transform()));
    }
    if (_progressCoro) {
        StopCoroutine(_progressCoro);
        _progressCoro = {};
    }
    ShowProgress(std::min(currProgress, maxProgress), maxProgress, immediately);
}

void ProgressBar::ShowProgress(int progress, int maxProgress, bool immediately) {
    const float x0 = progressPosXRange.x;
    const float x1 = progressPosXRange.y;
    // A maximum of 0 would divide by zero, so the fill goes to x0 instead. With the default range,
    // 5 of 10 gives -194 + 194 * 5 / 10 = -97.
    const float x = maxProgress != 0 ? x0 + (x1 - x0) * static_cast<float>(progress) / static_cast<float>(maxProgress)
                                     : x0;
    const std::string text = base::Format("{0}/{1}", std::to_string(progress), std::to_string(maxProgress));
    _lastProgress = progress;
    engine::Transform* fill = progressImage ? progressImage->transform() : nullptr;
    engine::Ref<engine::Text> label = progressText;
    if (immediately || fill == nullptr) {
        if (fill != nullptr) {
            engine::Vector3 position = fill->localPosition();
            position.x = x;
            fill->set_localPosition(position);
        }
        if (label) {
            label->set_text(text);
        }
        return;
    }
    engine::Ref<engine::Transform> target(fill);
    engine::Vector3 end = fill->localPosition();
    end.x = x;
    tween::Tween::To([target] { return target ? target->localPosition() : engine::Vector3::zero(); },
                     [target](engine::Vector3 v) {
                         if (target) {
                             target->set_localPosition(v);
                         }
                     },
                     end, progressStepTime)
        .SetEase(tween::Ease::OutQuad)
        .SetTarget(fill)
        .OnComplete([label, text] {
            if (label) {
                label->set_text(text);
            }
        });
    _progressCoro = StartCoroutine(ForgetRoutine(progressStepTime), "ProgressBar.Progress");
}

engine::Routine ProgressBar::ForgetRoutine(float delay) {
    co_yield engine::WaitForSeconds(delay);
    // Once the delay is over the handle is dropped, so a later SetProgress has no finished
    // coroutine to stop.
    _progressCoro = {};
}

} // namespace online
