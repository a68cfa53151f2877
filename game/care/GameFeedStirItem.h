#pragma once
// GameFeedStirItem: the stir handle of the feed bucket. Each drag move while dragging adds the
// frame's share of 40 points a second to the activity bar, turns the feed
// (GameSignals::RotateStainSignal) and, once the bar's target is full, calls OnProcessFill (on every
// later move too, until it is removed). Owned by the engine; it lives with its object.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "studio/ui/MirraUINormalButton.h"

#include <functional>

namespace game {

class ActivityFillBar;

// What a GameFeedStirItem holds once it runs; a clone of its template starts without it.
struct GameFeedStirItemRun {
    std::function<void()> OnProcessFill;
};

class GameFeedStirItem : public studio::MirraUINormalButton,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public base::FreshOnCopyFields<GameFeedStirItemRun> {
    HF_COMPONENT(GameFeedStirItem, "game::GameFeedStirItem")
    HF_INJECTABLE(GameFeedStirItem, studio::MirraUINormalButton);

public:
    // Bar points a second of stirring.
    static constexpr float kPointsPerSecond = 40.0f;

    GameFeedStirItem() = default;
    GameFeedStirItem(const GameFeedStirItem&) = default;

    engine::Ref<ActivityFillBar> fillBar;
    bool m_InDrag = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnMCDragStart(engine::PointerEventData& eventData);
    void OnMCDragMove(engine::PointerEventData& eventData);
    void OnMCDragEnd(engine::PointerEventData& eventData);
    void StopDrag() {}
};

} // namespace game
