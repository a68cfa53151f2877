/*
 * Runs the countdown as one coroutine begun in Start, and registers the template that builds the
 * popup with its three images. The coroutine hides every image, then shows them in list order and
 * finally destroys its own object.
 */
#include "game/ui/TimeCountDownPopup.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

void TimeCountDownPopup::Start() {
    ComPopupBase::Start();
    StartCoroutine(ShowUiEffect(), "ShowUiEffect");
}

engine::Routine TimeCountDownPopup::ShowUiEffect() {
    for (auto& image : countDownImages) {
        if (image) {
            image->SetActive(false);
        }
    }
    // Cleared by the first image that exists, so an empty first entry leaves the sound to the next
    // one.
    bool first = true;
    // The loop holds a reference into the list across its waits, so `countDownImages` must not
    // change while the countdown runs.
    for (const engine::Ref<engine::GameObject>& image : countDownImages) {
        if (engine::GameObject* go = image.get()) {
            go->transform()->set_localScale(engine::Vector3::zero());
            go->SetActive(true);
            // The tween's callbacks run after this step has moved on, so they capture a Ref and
            // test it each time, in case the image is destroyed meanwhile.
            engine::Ref<engine::GameObject> target = image;
            tween::Tween::To([target] { return target ? target->transform()->localScale() : engine::Vector3::one(); },
                             [target](engine::Vector3 s) {
                                 if (target) {
                                     target->transform()->set_localScale(s);
                                 }
                             },
                             engine::Vector3::one(), kGrowTime)
                .SetEase(tween::Ease::OutBack)
                .SetLink([target] { return static_cast<bool>(target); });
            if (first) {
                studio::MirraAudio::PlaySound("321_all");
                first = false;
            }
        }
        // The tween runs alongside this wait, which therefore covers growing and showing: 0.5 +
        // 0.5 = 1 s. With the pause an image takes 1.5 s, so three take 4.5 s. An empty entry
        // waits just as long.
        co_yield engine::WaitForSeconds{kGrowTime + kShowTime};
        if (engine::GameObject* go = image.get()) {
            go->SetActive(false);
        }
        co_yield engine::WaitForSeconds{kPauseTime};
    }
    engine::Object::Destroy(gameObject());
}

} // namespace game

HF_REGISTER_COMPONENT(game::TimeCountDownPopup)

HF_TEMPLATE(game::TimeCountDownPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("TimeCountDownPopup");
    auto* popup = root->AddComponent<game::TimeCountDownPopup>();
    popup->needAudio = false;
    popup->forceHandleBackEvent = false;
    // The order of creation is the order shown, as each image is appended to the popup's list.
    for (const char* digit : {"Num3", "Num2", "Num1"}) {
        auto* image = engine::GameObject::Create(digit, root->transform());
        image->AddComponent<engine::Image>();
        image->SetActive(false);
        popup->countDownImages.emplace_back(image);
    }
    return root;
})
