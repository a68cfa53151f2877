#pragma once
// MirraMoreAppButton: the cross-promotion button. It waits below the screen until the publisher's
// app shelf is ready (asked once a second through the ads control), then slides in, cycles through
// the icon pictures it found with a fade, and asks the ads control for the shelf when tapped.
// Owned by the engine; it lives in its screen.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Coroutine.h"
#include "studio/ui/MirraUINormalButton.h"

#include <string>
#include <vector>

namespace engine {
class RawImage;
class Texture2D;
class Transform;
} // namespace engine

namespace game {

// What a MirraMoreAppButton holds once it runs; a clone of its template starts without it.
struct MirraMoreAppButtonRun {
    int curDiplayIconIndex = 0;
    float checkTime = 0.0f; // unscaled time of the next readiness check
};

struct MirraMoreAppButtonHeld {
    engine::Coroutine displayImageCoro;
    bool m_Started = false;
};

class MirraMoreAppButton : public studio::MirraUINormalButton,
                           public base::FreshOnCopyFields<MirraMoreAppButtonRun>,
                           private base::FreshOnCopyFields<MirraMoreAppButtonHeld> {
    HF_COMPONENT(MirraMoreAppButton, "game::MirraMoreAppButton")
    HF_INJECTABLE(MirraMoreAppButton, studio::MirraUINormalButton);

public:
    MirraMoreAppButton() = default;
    MirraMoreAppButton(const MirraMoreAppButton&) = default;

    engine::Ref<engine::RawImage> mIconRawTexture;
    std::vector<engine::Ref<engine::Texture2D>> iconTexturesList;
    std::string iconPathPrefix = "icon_moreapps_";
    int iconNumLimit = 10;
    engine::Vector3 showPosVec{-61.0f, 50.0f, 0.0f};
    engine::Vector3 hidePosVec{-61.0f, -110.0f, 0.0f};
    engine::Ref<engine::Transform> mTargetTransform;
    bool mIsNeedShow = true;
    bool hideIfNotReady = true;

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.25f;

    void OnClick() override;
    void OnMoreAppsButtonShowOrHide(bool show);
    engine::Routine DisplayImage();
    engine::Routine ChangColor(bool clear);
    bool IsDisplaying() const { return static_cast<bool>(displayImageCoro); }

    void Update() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartDisplay();
    void SlideTo(const engine::Vector3& target, bool elastic);
    void ShowIcon(engine::Texture2D* icon);
};

} // namespace game
