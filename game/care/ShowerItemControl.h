#pragma once
// ShowerItemControl: the brush of the washing scene, a drag button. Dragged over the horse's
// collider it reports whether it is scrubbing (moving more than 0.1 world units between two move
// events) through OnCleanEvent, with dust and a looped brushing sound that stop shortly after the
// scrubbing does. It refuses to start a drag while the inventory lacks the wash's water: the player
// then sees the pump tip (pump not built) or the offer to buy the missing water. It shows the water
// cost in green or red every frame. Owned by the engine; it lives in the washing scene's brush
// panel and finds its scene manager when it starts.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "studio/ui/MirraUIDragButton.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class CleanSceneManager;
class ShowerPlayerControl;

// What a ShowerItemControl holds once it runs; a clone of its template starts without it.
struct ShowerItemControlRun {
    // Raised with true while the brush scrubs the horse, false when it rests or leaves it.
    base::Event<bool> OnCleanEvent;
    bool isFinish = false;
    bool haveShowEffect = false;
    engine::Ref<CleanSceneManager> sceneManager;
    engine::Vector3 lastPos = engine::Vector3::zero();
    bool isPlaying = false;
    bool audioIsCountDown = false;
    float audioTimer = 0.5f;
    bool ParticleStopCountDown = false;
    float timer = 0.0f;
    bool waterEnough = false;
};

struct ShowerItemControlHeld {
    bool m_BackRunning = false;
};

class ShowerItemControl : public studio::MirraUIDragButton,
                          public base::FreshOnCopyFields<ShowerItemControlRun>,
                          private base::FreshOnCopyFields<ShowerItemControlHeld> {
    HF_COMPONENT(ShowerItemControl, "game::ShowerItemControl")
    HF_INJECTABLE(ShowerItemControl, studio::MirraUIDragButton);

public:
    static constexpr const char* kHorseColliderName = "HorseCollider";
    static constexpr const char* kWaterName = "Water";
    static constexpr const char* kLoopSound = "brush_horse_loop";
    // Brush travel between two move events above which it counts as scrubbing.
    static constexpr float kScrubDistance = 0.1f;
    static constexpr float kRayDistance = 500.0f;
    static constexpr float kDustStopSeconds = 0.2f;
    static constexpr float kSoundStopSeconds = 0.5f;
    static constexpr float kTrayDragY = -300.0f;
    static constexpr float kTraySeconds = 0.3f;
    // Return speed of the brush, in UI units a second.
    static constexpr float kMoveBackSpeed = 3000.0f;
    static constexpr const char* kEnoughColor = "62356C";
    static constexpr const char* kShortColor = "FF0000";

    ShowerItemControl() = default;
    ShowerItemControl(const ShowerItemControl&) = default;

    engine::Ref<ShowerPlayerControl> horsePlayerControl;
    engine::Ref<engine::GameObject> woodBg;
    float woodBgPosY = -10.0f;
    engine::Ref<engine::GameObject> DustObj;
    // Scrubbing time before the water is shown running out of the brush.
    float intervalTime = 1.0f;
    engine::Ref<engine::GameObject> waterPlane;
    engine::Ref<engine::Text> waterCost;
    int cost = 0;

    void OnMCDragStart(engine::PointerEventData& eventData) override;
    void OnMCDragMove(engine::PointerEventData& eventData) override;
    void OnMCDragEnd(engine::PointerEventData& eventData) override;
    void StopDrag(engine::PointerEventData& eventData) override;

    // True with enough water; otherwise shows the pump tip or the water offer and answers false.
    bool CheckHaveEnoughGoods();
    bool haveEnoughGoods() const { return waterEnough; }
    void ShowWaterEffect();
    void UpdateUI();
    // The wash is over: the brush goes back and stays there.
    void CleanEnd();
    void InitCost(int pCost);
    // The brush back to where the drag started, at kMoveBackSpeed, touch held off meanwhile.
    engine::Routine IMoveBackDrag();

    bool dustPlaying() const;
    // Where the brush is on the screen, in pixels.
    engine::Vector3 BrushScreenPoint() const;
    void Update() override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    // The brush's world position under a screen point, by its canvas.
    engine::Vector3 ScreenToBrushWorld(engine::Vector3 screen) const;
    void StartCountdowns();
    void SetDust(bool on);
    void StopLoopSound();
    void MoveTray(float y);
    void PlayHorse(const char* state);
};

} // namespace game
