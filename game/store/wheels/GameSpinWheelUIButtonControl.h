#pragma once
// GameSpinWheelUIButtonControl: the wheel button on the map and the wheel cycle kept in the game
// record: one free daily spin ("SpinWheelState" 0), then the premium wheel while paid spins are
// left (1), then nothing (2) until the next daily spin is due (nextDailySpinTime on the game
// clock). The button shows the wheel of the current state with a countdown, and a red point while
// the record's flag "spinWheelRedPoint" is on: shown, it pulses between scale 1 and 1.3 in 0.75 s
// back and forth; off, it is hidden at scale 1. The map start check queues the daily wheel at the
// first map start of a run. A view component of the map scene; the engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class ComPopupBase;
class GameRecordStateModel;

class GameSpinWheelUIButtonControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameSpinWheelUIButtonControl, "game::GameSpinWheelUIButtonControl")
public:
    static constexpr const char* CheckDayKey = "SpinWheelCheckDayKey";
    static constexpr const char* kRedPointKey = "spinWheelRedPoint";
    static constexpr const char* kStateKey = "SpinWheelState";
    static constexpr const char* kDailyPopup = "SpinWheelPopup";
    static constexpr const char* kNonePopup = "NoneWheelPopup";
    static constexpr float kRedPointPulseScale = 1.3f;
    static constexpr float kRedPointPulseSeconds = 0.75f;

    engine::Ref<engine::GameObject> spinWheel;
    engine::Ref<engine::GameObject> premiumWheel;
    engine::Ref<engine::GameObject> noneWheel;
    engine::Ref<engine::GameObject> redPoint;
    std::string timeText;
    float timeCounter = 0.0f;

    // Moves the cycle on when its time has come; saves when the state changes.
    static void ResetSpinWheelState(GameRecordStateModel& record);
    // Today's day text "yyyyMMdd" on the game clock.
    static std::string TodayKey(GameRecordStateModel& record);
    // The wheel popup of the current state and time: "SpinWheelPopup", the premium popup,
    // "NoneWheelPopup", or "" when state and time do not match.
    static std::string PopupForState(GameRecordStateModel& record);
    // Loads a wheel template from the level packs and shows it (HideAll); null when it is not there
    // (logged).
    static ComPopupBase* ShowWheelPopup(const std::string& path);

    // The map start: queues the daily wheel at the first check of a run, raises the red point later.
    void CheckSpinWheeelLogic();
    void SetSaleTime();
    void OnButtonClick(const std::string& name);

    void Awake() override;
    void Update() override;

private:
    void ShowRedPoint(bool on);
    // Unknown until the first frame reads the flag, so that a point that starts on is shown.
    std::optional<bool> _redPointShown;
};

} // namespace game
