/*
 * Runs two independent animations on one button: a tween that slides it between a hidden and a
 * shown position, and an endless coroutine that fades from icon to icon. Update polls the ads
 * control and starts the slide in, while Start, OnEnable and OnDisable start and stop the icon
 * loop. Target, image and icons are filled in by Start unless they were set before.
 */
#include "game/store/ads/MirraMoreAppButton.h"

#include "game/store/ads/MirraAdsControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::MirraMoreAppButton)

namespace game {

void MirraMoreAppButton::Start() {
    studio::MirraUINormalButton::Start();
    if (!mTargetTransform) {
        mTargetTransform = engine::Ref<engine::Transform>(transform());
    }
    // Begins at the hidden position wherever the template stood; Update brings it in later.
    if (engine::Transform* t = mTargetTransform.get()) {
        t->set_localPosition(hidePosVec);
    }
    if (!mIconRawTexture) {
        mIconRawTexture = engine::Ref<engine::RawImage>(gameObject()->GetComponent<engine::RawImage>());
    }
    // With the defaults the names run from icon_moreapps_0 to icon_moreapps_9. A number without a
    // picture is skipped, so the list can be shorter than iconNumLimit.
    if (iconTexturesList.empty()) {
        for (int i = 0; i < iconNumLimit; ++i) {
            if (auto* icon = engine::Resources::Load<engine::Texture2D>(iconPathPrefix + std::to_string(i))) {
                iconTexturesList.emplace_back(icon);
            }
        }
    }
    // Set only after the icons are loaded. OnEnable runs before Start the first time and must not
    // start the loop with an empty list.
    m_Started = true;
    StartDisplay();
}

void MirraMoreAppButton::StartDisplay() {
    // The handle doubles as the running flag, so Start and OnEnable cannot set two loops going.
    if (displayImageCoro) {
        return;
    }
    // Checked here: a routine that ends at once would end before its handle is kept.
    if (!mIconRawTexture) {
        engine::Debug::LogError("MirraAppShelfFadeDisplay -> DisplayImage : mIconRawTexture is NULL");
        return;
    }
    if (iconTexturesList.empty()) {
        engine::Debug::LogError("MirraAppShelfFadeDisplay -> DisplayImage : icon Textures num is 0");
        return;
    }
    displayImageCoro = StartCoroutine(DisplayImage(), "DisplayImage");
}

void MirraMoreAppButton::Update() {
    // Besides its name's sense, hideIfNotReady means the slide in is still due: the first ready
    // answer clears it and the polling ends.
    if (!mIsNeedShow || !hideIfNotReady || engine::Time::unscaledTime() < checkTime) {
        return;
    }
    // Unscaled time keeps the checks going when game time is slowed or stopped. After a check at
    // 10.2 the next comes at 11.2 or later.
    checkTime = engine::Time::unscaledTime() + 1.0f;
    MirraAdsControl* ads = MirraAdsControl::Instance();
    if (ads != nullptr && ads->IsMoreAppsReady()) {
        hideIfNotReady = false;
        SlideTo(showPosVec, true);
    }
}

void MirraMoreAppButton::SlideTo(const engine::Vector3& target, bool elastic) {
    engine::Ref<engine::Transform> ref = mTargetTransform;
    if (!ref) {
        return;
    }
    // Ends a slide still under way, or two tweens would write the same position. The key is this
    // object's address, which SetTarget below gives to the new tween.
    tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(this)));
    tween::Tween::To([ref] { return ref ? ref->localPosition() : engine::Vector3{}; },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_localPosition(v);
                         }
                     },
                     target, kSlideSeconds)
        .SetEase(elastic ? tween::Ease::OutElastic : tween::Ease::InBack)
        .SetTarget(this)
        .SetLink([ref] { return ref.IsAlive(); });
}

void MirraMoreAppButton::OnMoreAppsButtonShowOrHide(bool show) {
    if (!show) {
        mIsNeedShow = false;
        SlideTo(hidePosVec, false);
        return;
    }
    // Slides in only before the first ready answer; once hidden after that it stays hidden.
    mIsNeedShow = true;
}

void MirraMoreAppButton::OnClick() {
    // The shelf only: the plain button's click handling does not run.
    if (MirraAdsControl* ads = MirraAdsControl::Instance()) {
        ads->showMoreApps();
    }
}

void MirraMoreAppButton::OnEnable() {
    studio::MirraUINormalButton::OnEnable();
    if (m_Started) {
        StartDisplay();
    }
}

void MirraMoreAppButton::OnDisable() {
    if (displayImageCoro) {
        StopCoroutine(displayImageCoro);
        // Must be emptied, because StartDisplay returns early on a set handle and the icons would
        // stand still after the next enable.
        displayImageCoro = {};
    }
    studio::MirraUINormalButton::OnDisable();
}

void MirraMoreAppButton::OnDestroy() {
    // The tween's own link only watches the target transform, which can be another object that
    // outlives this button.
    tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(this)));
    mIconRawTexture = nullptr;
    for (auto& icon : iconTexturesList) {
        icon = nullptr;
    }
    studio::MirraUINormalButton::OnDestroy();
}

void MirraMoreAppButton::ShowIcon(engine::Texture2D* icon) {
    if (engine::RawImage* image = mIconRawTexture.get()) {
        image->set_texture(icon);
    }
}

engine::Routine MirraMoreAppButton::DisplayImage() {
    if (!mIconRawTexture || iconTexturesList.empty()) {
        co_return;
    }
    // Read once for the whole loop, so the list must not shrink while it runs; OnDestroy empties
    // the entries and keeps the size.
    const int count = static_cast<int>(iconTexturesList.size());
    ShowIcon(iconTexturesList[engine::Random::Range(0, count)].get());
    while (true) {
        if (curDiplayIconIndex < 0 || curDiplayIconIndex >= count) {
            curDiplayIconIndex = 0;
        }
        engine::Ref<engine::Texture2D> next = iconTexturesList[curDiplayIconIndex];
        // Moves on before the waits, so a loop stopped midway resumes with the following picture.
        // Three icons give 0, 1, 2, 0.
        curDiplayIconIndex = (curDiplayIconIndex + 1) % count;
        co_yield engine::WaitForSeconds{engine::Random::Range(1.0f, 3.0f)};
        engine::Routine clear = ChangColor(true);
        co_yield std::move(clear);
        // Swapped while the image is fully transparent, so the change is not seen.
        ShowIcon(next.get());
        engine::Routine back = ChangColor(false);
        co_yield std::move(back);
        // Together with the wait at the top of the loop, a picture stands for 2 to 6 seconds
        // between fades.
        co_yield engine::WaitForSeconds{engine::Random::Range(1.0f, 3.0f)};
    }
}

engine::Routine MirraMoreAppButton::ChangColor(bool clear) {
    engine::RawImage* image = mIconRawTexture.get();
    if (image == nullptr) {
        co_return;
    }
    const engine::Color target = clear ? engine::Color(1.0f, 1.0f, 1.0f, 0.0f) : engine::Color::white();
    // Starting from the present colour lets a fade that was cut off go on without a jump.
    const engine::Color start = image->color();
    float blend = 0.0f;
    while (blend < 1.0f) {
        // A frame of 0.125 seconds adds 0.125 / 0.25 = 0.5, so the fade then takes two frames.
        blend += engine::Time::deltaTime() / kFadeSeconds;
        // Fetched anew each frame, since the image may be destroyed between two yields.
        if (engine::RawImage* live = mIconRawTexture.get()) {
            live->set_color(engine::Color::Lerp(start, target, blend));
        } else {
            co_return;
        }
        co_yield nullptr;
    }
}

} // namespace game
