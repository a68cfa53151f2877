/*
 * Runs the countdown as a routine: each pass sets the digit's sprite, shows it at half size,
 * starts a grow tween, plays the sound and waits out the showing time and the gap. The tween runs
 * beside these waits, so its callbacks and the routine each test the image again before using it.
 */
#include "game/ui/GameCountdownControl.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"

namespace game {

engine::Routine GameCountdownControl::Play() {
    for (int i = 0; i < kDigits; ++i) {
        engine::Ref<engine::Image> image = digitImage;
        if (image) {
            if (i < static_cast<int>(spriteList.size()) && spriteList[i]) {
                image->set_sprite(spriteList[i]);
            }
            // Set before the image is shown, so that the digit does not appear at the full size
            // left by the one before.
            image->transform()->set_localScale(engine::Vector3::one() * 0.5f);
            image->gameObject()->SetActive(true);
            tween::Tween::To([image] { return image ? image->transform()->localScale() : engine::Vector3::one(); },
                             [image](engine::Vector3 s) {
                                 if (image) {
                                     image->transform()->set_localScale(s);
                                 }
                             },
                             engine::Vector3::one(), kGrowTime)
                .SetEase(tween::Ease::InOutBack)
                .SetLink([image] { return static_cast<bool>(image); });
        }
        // Sound and waits also run without an image, so the countdown keeps its length.
        studio::MirraAudio::PlayOnTarget(gameObject(), studio::MirraAudioID::counter_3_2_1);
        co_yield engine::WaitForSeconds{kGrowTime + stayTime};
        if (image) {
            image->gameObject()->SetActive(false);
        }
        co_yield engine::WaitForSeconds{kGapTime};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameCountdownControl)
