/*
 * Animates the guide hand in one of two ways, as a run through the sprite frames or as an endless
 * sideways shake. Each way is a named coroutine, and starting either first stops both, kills the
 * running tween and recentres the hand, so the two never overlap.
 */
#include "game/care/FeedFtueHandAni.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::FeedFtueHandAni)

namespace game {

void FeedFtueHandAni::InitPos() { transform()->set_localPosition(engine::Vector3::zero()); }

void FeedFtueHandAni::ShowFrame(int index) {
    // The index is recorded even when there is no image or no such sprite, so shownFrame can name
    // a frame that was not drawn.
    _shownFrame = index;
    engine::Image* image = GetComponent<engine::Image>();
    if (image != nullptr && index >= 0 && index < static_cast<int>(m_Sprites.size())) {
        image->set_sprite(m_Sprites[index]);
    }
}

void FeedFtueHandAni::Stop() {
    // The names must match those given to StartCoroutine. The tween runs apart from the coroutines
    // and would go on moving the hand after InitPos if it were not killed too.
    StopCoroutine("FeedHandFrames");
    StopCoroutine("FeedHandShake");
    tween::Tween::Kill(this);
}

void FeedFtueHandAni::PlayDragAni() {
    Stop();
    InitPos();
    StartCoroutine(DragFrames(), "FeedHandFrames");
}

engine::Routine FeedFtueHandAni::DragFrames() {
    // With 8 sprites, StartFarme 2 and the default 0.1 s, frames 2 to 7 play in 0.6 s and the last
    // one stays on show. An empty list gives last = -1, so a start at 0 shows nothing.
    const int last = static_cast<int>(m_Sprites.size()) - 1;
    for (int frame = StartFarme; frame <= last; ++frame) {
        ShowFrame(frame);
        co_yield engine::WaitForSeconds{timeDuration};
    }
}

void FeedFtueHandAni::PlayShakeAni() {
    Stop();
    InitPos();
    ShowFrame(kShakeFrame);
    StartCoroutine(Shake(), "FeedHandShake");
}

engine::Routine FeedFtueHandAni::Shake() {
    engine::Ref<engine::Transform> hand(transform());
    float sign = 1.0f;
    while (true) {
        if (!hand) {
            co_return;
        }
        // The target is taken from the world X but applied as the local X, as the hand was placed.
        const float target = hand->position().x + sign * kShakeOffset;
        tween::Tween::To([hand] { return hand ? hand->localPosition().x : 0.0f; },
                         [hand](float x) {
                             if (hand) {
                                 engine::Vector3 p = hand->localPosition();
                                 p.x = x;
                                 hand->set_localPosition(p);
                             }
                         },
                         target, kShakeMoveSeconds)
            .SetTarget(this);
        sign = -sign;
        // The wait outlasts the 0.4 s move, so the hand has settled before its position is read
        // for the next target.
        co_yield engine::WaitForSeconds{kShakeEverySeconds};
    }
}

void FeedFtueHandAni::OnDestroy() { tween::Tween::Kill(this); }

} // namespace game
