#pragma once
// FeedFtueHandAni: the pointing hand's frame animation of the first-visit guides (feeding, picnic
// and washing): a drag gesture played frame by frame, or a sideways shake on one frame. Placed on
// the hand object by the scene; owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

// What a FeedFtueHandAni holds once it runs; a clone of its template starts without it.
struct FeedFtueHandAniHeld {
    int _shownFrame = -1;
};

class FeedFtueHandAni : public engine::MonoBehaviour, private base::FreshOnCopyFields<FeedFtueHandAniHeld> {
    HF_COMPONENT(FeedFtueHandAni, "game::FeedFtueHandAni")
public:
    static constexpr float kShakeOffset = 80.0f;
    static constexpr float kShakeMoveSeconds = 0.4f;
    static constexpr float kShakeEverySeconds = 0.5f;
    static constexpr int kShakeFrame = 5;

    FeedFtueHandAni() = default;
    FeedFtueHandAni(const FeedFtueHandAni&) = default;

    std::vector<engine::Ref<engine::Sprite>> m_Sprites;
    float timeDuration = 0.1f;
    int StartFarme = 0;

    // From StartFarme to the last frame, one every timeDuration seconds.
    void PlayDragAni();
    // The sixth frame, moved sideways by 80 units one way then the other, without end.
    void PlayShakeAni();
    void InitPos();
    // Index of the frame on show (-1 before any).
    int shownFrame() const { return _shownFrame; }

protected:
    void OnDestroy() override;

private:
    void ShowFrame(int index);
    void Stop();
    engine::Routine DragFrames();
    engine::Routine Shake();
};

} // namespace game
