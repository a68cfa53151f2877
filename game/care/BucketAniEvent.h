#pragma once
// BucketAniEvent: sits on the bucket picture and stands for its intro animation's end event: the
// food list opens when the intro has played (AniEvent). PlayIntro runs the intro for its length,
// so a scene without animation clips still reaches the list. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace game {

class BucketView;

class BucketAniEvent : public engine::MonoBehaviour {
    HF_COMPONENT(BucketAniEvent, "game::BucketAniEvent")
public:
    BucketAniEvent() = default;
    BucketAniEvent(const BucketAniEvent&) = default;

    engine::Ref<BucketView> buView;
    // Length of the bucket's intro animation.
    float introSeconds = 0.5f;

    // The intro's end: opens the food list.
    void AniEvent();
    // Plays the intro and raises AniEvent at its end.
    void PlayIntro();

private:
    engine::Routine Intro();
};

} // namespace game
