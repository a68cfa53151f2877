#pragma once
// SpriteAnimation: a frame-by-frame UI animation (a sparkle, a waving hand) that swaps the sprites
// of an image at a fixed frame rate. It plays LoopTimes times (0 or less: for ever) from when it is
// enabled, then stays on its last frame and runs onFinished. Owned by the engine; it lives with its
// object.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

// What a SpriteAnimation is given once it runs; a clone of its template starts without it.
struct SpriteAnimationRun {
    std::function<void()> onFinished;
};

struct SpriteAnimationHeld {
    bool _playing = false;
    int _frame = 0;
    int _loops = 0;
    float _elapsed = 0.0f;
};

class SpriteAnimation : public engine::MonoBehaviour,
                        public base::FreshOnCopyFields<SpriteAnimationRun>,
                        private base::FreshOnCopyFields<SpriteAnimationHeld> {
    HF_COMPONENT(SpriteAnimation, "game::SpriteAnimation")
public:
    SpriteAnimation() = default;
    SpriteAnimation(const SpriteAnimation&) = default;

    // The image the frames go to; the object's own image when none is set.
    engine::Ref<engine::Image> image;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    float frameTime = 0.1f;
    int LoopTimes = 0;
    bool ignoreTimeScale = true;

    // From the first frame again.
    void Play();
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    int curFrame() const { return _frame; }
    int playedLoops() const { return _loops; }

    void Update() override;

protected:
    void OnEnable() override { Play(); }

private:
    void ShowFrame();
};

} // namespace game
