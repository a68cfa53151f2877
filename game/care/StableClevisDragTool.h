#pragma once
// StableClevisDragTool: the horseshoe tool at the bottom of the stable's horseshoe activity. The
// player presses it (it reports the press when a horseshoe is owned), drags its icon onto the lifted
// hoof's drop target and, when the icon comes close enough while hit testing is on, the tool spends
// one goods "Horseshoe" and reports the work. Locked while the smith is below the level that makes
// horseshoes; with no horseshoe owned a drag offers to buy one. Owned by the engine; the stable scene
// binds its events.

#include "game/core/BuildingType.h"
#include "game/ui/ComDragUiTool.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace game {

// What a StableClevisDragTool holds once it runs; a clone of its template starts without it.
struct StableClevisDragToolRun {
    base::Event<> onWorkEvent;
    base::Event<> onPressDownEvent;
    bool isDragEnd = false;
    // The last lock tip shown (the build-first or smith text); empty until one was shown.
    std::string lastTip;
};

struct StableClevisDragToolHeld {
    bool _enableChecking = false;
};

class StableClevisDragTool : public ComDragUiTool,
                             public base::FreshOnCopyFields<StableClevisDragToolRun>,
                             private base::FreshOnCopyFields<StableClevisDragToolHeld> {
    HF_COMPONENT(StableClevisDragTool, "game::StableClevisDragTool")
public:
    static constexpr const char* kGoods = "Horseshoe";
    // Local heights of the tray while dragging, at rest and at the drop.
    static constexpr float kTrayDragY = -335.0f;
    static constexpr float kTrayRestY = -35.0f;

    StableClevisDragTool() = default;
    StableClevisDragTool(const StableClevisDragTool&) = default;

    bool isLock = true;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Transform> triggerTrans;
    // Squared distance, in the target's local space, that counts as a hit.
    float triggerArea = 2500.0f;
    engine::Ref<engine::Camera> mainCam;
    float showPosY = 155.0f;
    float hidePosY = -155.0f;
    engine::Ref<engine::CanvasGroup> selfCanvas;
    BuildingType relatedBuilding = BuildingType::Smith;
    engine::Ref<engine::GameObject> woodBg;

    bool enableChecking() const { return _enableChecking; }
    void set_enableChecking(bool value) { _enableChecking = value; }

    // At once (skipAnimation) or tweened in 0.4 s.
    void ShowUi(bool skipAnimation);
    void HideUi(bool skipAnimation);
    bool IsHidden() const;
    void EnableDrag();
    void DisableDrag();
    void UpdateAmountText();
    // Spends one horseshoe and reports the work.
    void StartWork();
    void StopDragEnd();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void SetIconPos(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    int Owned() const;
    void MoveTo(float y, float seconds, bool show);
    void TweenTray(float y, float seconds);
};

} // namespace game
