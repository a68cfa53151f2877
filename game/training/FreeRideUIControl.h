#pragma once
// FreeRideUIControl: the free ride's heads-up display, a screen canvas: the speed bar, the bag
// button (a finger taps it at the right edge) and the bag panel, the back button, and the
// first-ride guide's widgets (dialog bubble, swipe hints, hand tip) created on first use and only
// hidden afterwards. A component of the scene; the engine owns it and
// its widgets.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace game {

class PackUIControl;

// What a FreeRideUIControl holds once it runs; a clone of its template starts without it.
struct FreeRideUIControlHeld {
    engine::Ref<engine::GameObject> _dialogUnit;
    engine::Ref<engine::GameObject> _leftSwipeGuideUnit;
    engine::Ref<engine::GameObject> _upSwipeGuideUnit;
    engine::Ref<engine::GameObject> _handTip;
    bool _bagShowing = false;
    float _screenWidth = -1.0f;
    std::string _dialogText;
    std::string _lastTip;
    int _tipCount = 0;
};

class FreeRideUIControl : public engine::MonoBehaviour,
                          private base::FreshOnCopyFields<FreeRideUIControlHeld> {
    HF_COMPONENT(FreeRideUIControl, "game::FreeRideUIControl")

public:
    // The container at the display's right edge that holds the bag's button and panel.
    static constexpr const char* kBagSide = "BagSide";
    static constexpr engine::Vector2 kBagButtonSize{150.0f, 150.0f};

    FreeRideUIControl() = default;
    FreeRideUIControl(const FreeRideUIControl&) = default;

    void HideAllUI();
    // Opens or closes the bag panel.
    void OnBagClick();
    void ShowBag();
    bool BagShowing() const { return _bagShowing; }
    void SetSpeedProgress(float fraction);
    // The speed bar's fill.
    float SpeedProgress() const;
    // The width of the interface root, read once.
    float ScreenWidth();
    // Shows the object, fading it in over the time.
    void ShowUIUnit(engine::GameObject* unit, float time);
    void ShowSpeedBar();
    void ShowBagButton();
    void ShowDialog(const std::string& text, engine::Vector3 localPosition);
    void HideDialog();
    void ShowLeftSwipeUnit();
    void HideLeftSwipe();
    void ShowUpSwipeUnit();
    void HideUpSwipe();
    // Screen position; the tip is placed where the interface camera sees it, on first use.
    void ShowHandTip(engine::Vector3 position);
    void HideHandTip();
    // The tip bubble over the bag (bag full).
    void ShowTip(const std::string& text);

    // The text of the dialog bubble while it shows; empty when hidden.
    const std::string& dialogText() const { return _dialogText; }
    const std::string& lastTip() const { return _lastTip; }
    int tipCount() const { return _tipCount; }
    // A widget by its template name ("Dialog", "LeftSwipeGuide", "UpSwipeGuide", "HandTipPrefab"),
    // null before its first use.
    engine::GameObject* Widget(const std::string& name) const;

    engine::Ref<engine::GameObject> _bagPlane;
    engine::Ref<engine::GameObject> _bagButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> _speedBar;
    engine::Ref<engine::Image> _speedProgress;
    engine::Ref<engine::GameObject> _uiRoot;
    engine::Ref<engine::GameObject> _guideRoot;
    engine::Ref<engine::GameObject> _maskRect;
    // The bag panel's view.
    engine::Ref<PackUIControl> packUIControl;

protected:
    void Awake() override;

private:
    engine::GameObject* ShowWidget(const char* name, engine::Ref<engine::GameObject>& slot);
    engine::Transform* GuideRoot() const;
    void BuildBagPanel();
};

} // namespace game
