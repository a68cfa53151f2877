#pragma once
// GameCarRewardPopup: the delivery truck's reward popup ("_Car/CarRewardPopup"), a frame with two
// flags around the truck's gift box. Once its entrance has played it opens the gift box of the truck
// over it, moves its own canvas above the box's when the box opens, waits while the box is on
// screen, fades its flags and closes. The map's own flow hands out the truck's box from the truck's
// panel; this popup is opened by the testers' easy tests. The popup manager owns it.

#include "game/core/GameRewardData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Transform;
} // namespace engine

namespace game {

// What a GameCarRewardPopup holds once it runs; a clone of its template starts without it.
struct GameCarRewardPopupRun {
    engine::Ref<engine::Canvas> selfCanvas;
    // Not filled by the popup: the box reads the truck's gift from the tables.
    GameRewardData _GameCarRewardData;
};

class GameCarRewardPopup : public ComPopupBase, public base::FreshOnCopyFields<GameCarRewardPopupRun> {
    HF_COMPONENT(GameCarRewardPopup, "game::GameCarRewardPopup")

public:
    static constexpr const char* kPath = "_Car/CarRewardPopup";
    // The sorting order the popup's canvas takes when the box opens, above the box.
    static constexpr int kOpenedSortingOrder = 20;

    GameCarRewardPopup() = default;
    GameCarRewardPopup(const GameCarRewardPopup&) = default;

    // (closed) raised with true when the popup closes; may have no handler.
    static base::Event<bool>& OnCarRewardPopupClose();

    // Opens the popup (hide type HideAll) under the parent, or the popup root when none; none when the
    // template is missing (logged).
    static GameCarRewardPopup* ShowPopup(engine::Transform* parent = nullptr);

    engine::Ref<engine::CanvasGroup> flagUi1;
    engine::Ref<engine::CanvasGroup> flagUi2;

    void Start() override;
    void OnShowFinished() override;
    void ClosePopup() override;

    engine::Routine ShowRewardPanelEffect();
};

} // namespace game
