#pragma once
// UISatisfactionControl: the satisfaction bar of the heads-up display: a fill coloured by the mood
// band, a mood icon and a picture of the player's own horse making the band's face. The faces are
// rendered from the horse's avatar when the map starts and kept class-wide (per engine world), so
// other scenes show them too. The bar is scaled to nothing while the feature is off. The care
// scenes slide it in and let it fill (DoUpdateState), then slide it out (HideAtPos); elsewhere it
// redraws on every change the manager announces. The class-wide instance is the bar that awoke
// first and still lives; owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <string>

namespace engine {
class Camera;
class Image;
class RawImage;
class Texture2D;
} // namespace engine

namespace game {

class GameRoleControl;
enum class BarState;

// What a UISatisfactionControl holds once it runs; a clone of its template starts without it.
struct UISatisfactionControlRun {
    engine::Ref<engine::Image> _icon;
    engine::Color _targetColor;
    bool _isShowing = false;
};

struct UISatisfactionControlHeld {
    bool m_ShowsFeature = false;
    bool _listening = false;
    inject::ListenerId _valueListener = 0;
    engine::Color _startColor;
};

class UISatisfactionControl : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<UISatisfactionControlRun>,
                              private base::FreshOnCopyFields<UISatisfactionControlHeld> {
    HF_COMPONENT(UISatisfactionControl, "game::UISatisfactionControl")
public:
    static constexpr const char* icon_green = "UI/icon_Mood_green";
    static constexpr const char* icon_yellow = "UI/icon_Mood_yellow";
    static constexpr const char* icon_red = "UI/icon_Mood_red";
    // Seconds of fill animation per whole bar of difference, and the least in the care routine.
    static constexpr float kSecondsPerBar = 2.0f;
    static constexpr float kCareMinSeconds = 0.4f;
    static constexpr float kSlideInSeconds = 0.25f;

    UISatisfactionControl();
    UISatisfactionControl(const UISatisfactionControl&) = default;

    // The live bar, or none.
    static UISatisfactionControl* instance();
    // The horse's faces of the red, yellow and green band; empty until the first rendering.
    static engine::Ref<engine::Texture2D>& _redFace();
    static engine::Ref<engine::Texture2D>& _yellowFace();
    static engine::Ref<engine::Texture2D>& _greenFace();
    // Fill duration for a change of the fill fraction.
    static float ChangeSeconds(float from, float to);
    static float CareSeconds(float from, float to);

    engine::Ref<engine::Image> _progress;
    engine::Ref<engine::RawImage> _horsePic;
    float _hidePos = 0.0f;
    float _showPos = 0.0f;
    bool DefaultShow = true;
    engine::Color _greenColor;
    engine::Color _yellowColor;
    engine::Color _redColor;
    int texSize = 200;
    int avatarSize = 82;

    // Brings what the bar shows in line with the feature switch: scale 1 while on, 0 while off.
    void UpdateContent();
    // The feature state the bar shows since its last refresh.
    bool showsFeature() const { return m_ShowsFeature; }
    // The band's face, colour and icon.
    void UpdateHeadPic();
    // Slides in (when hidden), waits, then fills to the value (the care scenes' routine).
    void DoUpdateState(float waitTime);
    void HideAtPos(float time);
    void SetProgress(float value);
    float fillAmount() const;
    // Renders the three faces from the avatar through the camera; a non-horse avatar renders none.
    engine::Coroutine TakeShotAvatar(GameRoleControl* pRole, engine::Camera* pCam);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChange();
    void AnimateTo(float target, float seconds);
    void MoveTo(float y, float seconds, bool easeInBack);
    float Target() const;
    engine::Routine UpdateStateRoutine(float waitTime);
    engine::Routine ShotRoutine(engine::Ref<GameRoleControl> role, engine::Ref<engine::Camera> camera);
    engine::Texture2D* CaptureFace(engine::Camera* camera);
};

} // namespace game
