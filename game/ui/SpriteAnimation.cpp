/*
 * Steps through a list of sprites by time passed. Play resets the counters and shows the first
 * frame; Update then turns elapsed time into frame steps, with ShowFrame writing each to the
 * image.
 */
#include "game/ui/SpriteAnimation.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"

namespace game {

void SpriteAnimation::Play() {
    _frame = 0;
    _loops = 0;
    _elapsed = 0.0f;
    // A frame time of zero or less must not play: the loop in Update would subtract nothing and
    // never end.
    _playing = !sprites.empty() && frameTime > 0.0f;
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    engine::Image* target = image.get();
    if (target == nullptr) {
        target = GetComponent<engine::Image>();
    }
    if (target != nullptr && _frame < static_cast<int>(sprites.size())) {
        target->set_sprite(sprites[static_cast<std::size_t>(_frame)]);
    }
}

void SpriteAnimation::Update() {
    if (!_playing) {
        return;
    }
    _elapsed += ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const int count = static_cast<int>(sprites.size());
    // A long frame catches up: 0.25 s at a frame time of 0.1 s moves two frames on and keeps 0.05
    // s for the next Update.
    while (_playing && _elapsed >= frameTime) {
        _elapsed -= frameTime;
        if (_frame + 1 < count) {
            ++_frame;
        } else if (LoopTimes > 0 && _loops + 1 >= LoopTimes) {
            _loops = LoopTimes;
            _playing = false;
            // The state is already final here and nothing runs after the callback, so it may call
            // Play again.
            if (onFinished) {
                onFinished();
            }
            return;
        } else {
            ++_loops;
            _frame = 0;
        }
        ShowFrame();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SpriteAnimation)
