#pragma once
// MapFashionContestControl: the contest entry on the map: whether the contest button shows, the
// one-time intro popup (queued once from level 3 and once from level 6), the reminder list and
// the contest list popup the button opens. A component of the map's interface; the map owns it.
// It listens to the intro's button signal (the button flies in when the intro closes) and to the
// level-up signal (a level-up on the map may make the intro due) while it is registered, and
// without a context from its start until it is destroyed.

#include "framework/kernel/injection/GameView.h"
#include "online/contest/game/FCShowContestButtonSingal.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/OptionalInject.h"
#include "runtime/inject/Signal.h"

#include <memory>
#include <vector>

namespace online {
struct FashionContestSaveData;
} // namespace online

namespace game {

class MapFashionContestButton;
class MapFashionContestPopup;
class FCUIPosition;

// What a MapFashionContestControl is given and does once it runs; a clone of its template starts
// without it.
struct MapFashionContestControlRun {
    std::shared_ptr<online::FCShowContestButtonSingal> buttonShowSingal;
    bool m_HasAddedRecommendPopup = false;
};

struct MapFashionContestControlHeld {
    // The signal listened to (the injected one, else the module's).
    std::shared_ptr<online::FCShowContestButtonSingal> _buttonShowSingal;
    inject::ListenerId _buttonShowListener = 0;
    inject::ListenerId _levelUpListener = 0;
    engine::Coroutine _fly;
};

class MapFashionContestControl : public fw::GameView,
                                 public base::FreshOnCopyFields<MapFashionContestControlRun>,
                                 private base::FreshOnCopyFields<MapFashionContestControlHeld> {
    HF_COMPONENT(MapFashionContestControl, "game::MapFashionContestControl")
    HF_INJECTABLE(MapFashionContestControl, fw::GameView);

public:
    static constexpr const char* kRecommendPopupId = "FashionContestRecommendPopup";
    static constexpr const char* kFlyTemplate = "Button_fashionContest_fly";
    static constexpr float kFlySeconds = 0.5f;

    MapFashionContestControl() = default;
    // A copy keeps the scene's references, never the original's subscriptions.
    MapFashionContestControl(const MapFashionContestControl&) = default;

    HF_INJECT_OPTIONAL_HELD(std::shared_ptr<online::FCShowContestButtonSingal>, buttonShowSingal);

    // Parent of the button's fly-in copy.
    engine::Ref<engine::Transform> m_UIRoot;
    engine::Ref<MapFashionContestButton> m_ButtonFashionContest;
    std::vector<engine::Ref<FCUIPosition>> m_PositionList;

    // The intro is due before level 6 once (from level 3) and from level 6 once.
    static bool IsIntroDue(int level, const online::FashionContestSaveData& save);
    // Lowers the bars of experience, coins, energy and gems behind the popups, reports the opening
    // ("fashioncontest_main") and opens the contest list (the no-internet popup without network);
    // the list, or none.
    static MapFashionContestPopup* ShowFashionContestPopup(bool autoOpen);
    // The contest entry built on `root`: a screen canvas with the control and its button
    // "Button_fashionContest" (a square at the screen's right edge, its lock and its new mark);
    // answers the button.
    static engine::GameObject* BuildEntry(engine::GameObject* root);

    void Start() override;
    void OnDestroy() override;
    void AddRecommendPopup();
    // Hides the button; with true, a copy flies from the interface root to it, then it shows.
    void ShowContestButton(bool show);
    void OnLevelUp(int level);
    bool ButtonShown() const;

    void AddListeners() override;
    void RemoveListeners() override;
    bool Listening() const { return _buttonShowListener != 0 || _levelUpListener != 0; }

private:
    void SetButtonShown(bool shown);
    // Syncs the closet score, then refreshes the reminders' contest list without waiting.
    void RequestData();
    engine::Routine RequestNotificationData();
    engine::Routine FlyButtonIn(engine::Ref<engine::GameObject> copy);
};

} // namespace game
