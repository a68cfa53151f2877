#pragma once
// NormalTimeBar: the small count-down bar of one slot of a production queue (mill, smith, pump):
// remaining minutes and seconds, a fill image and the slot's rush price. The slot calls
// ProcessUpdate every frame while the bar shows. Owned by the engine inside the queue view.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class NormalTimeBar : public fw::GameView {
    HF_COMPONENT(NormalTimeBar, "game::NormalTimeBar")
    HF_INJECTABLE(NormalTimeBar, fw::GameView);

public:
    NormalTimeBar() = default;
    NormalTimeBar(const NormalTimeBar&) = default;

    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> rushText;

    void ProcessUpdate(base::TimeSpan pTimeRemaining, float pBarMaxValue);
    void UpdatePrice(base::TimeSpan pTimeRemaining);

    // "mm:ss" of the remaining time, minutes counted in full (1 h 0 min 1 s reads 60:01).
    static std::string TimeText(base::TimeSpan remaining);
};

} // namespace game
