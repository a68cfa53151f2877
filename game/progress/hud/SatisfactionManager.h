#pragma once
// SatisfactionManager: the horse's mood (the record's SatisfactionValue). Care activities raise it,
// riding activities lower it and the device's clock wears it down one point per design interval;
// at zero riding is refused until the player cares for the horse. The feature is off until the
// story switches it on. A component on the start module's object, bound as a value in the game
// context; the class-wide instance is the manager that awoke first and still lives (per engine
// world). Its two class-wide signals carry the feature switch and redraw requests.

#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"
#include "studio/core/scenes/MirraSceneID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

class GameGeneralGLD;
class GameRecordStateModel;

enum class BarState { Green = 0, Yellow = 1, Red = 2 };

// The design numbers of the "Satisfaction Bar" section of the table "general".
struct SatisfactionGLD {
    int GreenBarValue = 0;
    int YellowBarValue = 0;
    int RedBarValue = 0;
    int AutoReduceMinute = 0;
    int DecreaseValue = 0;
    int IncreaseValue = 0;
    int DefaultCount = 0;

    // The seven rows after the section's name row, column 1; an unparsable cell (or a missing
    // section or table, logged) leaves 0.
    static SatisfactionGLD Read(GameGeneralGLD* table);
    int Max() const;
};

// What a SatisfactionManager holds once it runs; a clone of its template starts without it.
struct SatisfactionManagerRun {
    std::string haveInitKey = "SatisfactionInit";
    std::string recordTimeKey = "recordTimeKey";
    base::DateTime _lastAutoReduceTime;
    long long nextCheckTime = 0;
    int AutoReduceIntervalMinute = 0;
    int MaxSatisfaction = 0;
    int LastRecordSatisfactionValue = -1;
    SatisfactionGLD _satisfactionGld;
    BarState CurState = BarState::Green;
};

struct SatisfactionManagerHeld {
    engine::Coroutine _checkRoutine;
};

class SatisfactionManager : public engine::MonoBehaviour,
                            public base::FreshOnCopyFields<SatisfactionManagerRun>,
                            private base::FreshOnCopyFields<SatisfactionManagerHeld> {
    HF_COMPONENT(SatisfactionManager, "game::SatisfactionManager")
public:
    static constexpr long long kIdleCheckSeconds = 10;

    SatisfactionManager() = default;
    SatisfactionManager(const SatisfactionManager&) = default;

    // The live manager, or none.
    static SatisfactionManager* Instance();
    // Raised with the feature's switch on every DispatchChangeSate.
    static inject::Signal<bool>& ChangeStateSignal();
    // Raised when listeners should redraw (the bar, the building tips).
    static inject::Signal<>& OnValueChange();

    // The band of a value: at most red is Red, at most red + yellow Yellow, else Green.
    static BarState GetCurState(int value, const SatisfactionGLD& gld);
    // The stored form of the decay time: invariant "yyyy-MM-ddTHH:mm:ss".
    static std::string FormatRecordTime(const base::DateTime& time);
    // Reads the stored form, and the culture texts older versions wrote ("12/27/2026 5:56:16 PM",
    // "27.12.2026 17:56:16", ...). False for anything else.
    static bool ParseRecordTime(const std::string& text, base::DateTime& result);

    int Value();
    int IncreaseValue() const { return _satisfactionGld.IncreaseValue; }
    int ReduceValue() const { return _satisfactionGld.DecreaseValue; }

    // The record flag "SatisfactionInit"; switching it on starts the value at its default.
    bool FunctionEnable();
    void set_FunctionEnable(bool enable);

    void DoChange(int count, bool pUpdate);
    void DoChange(int count) { DoChange(count, false); }
    void DoAddActivityPoint(bool pUpdate) { DoChange(_satisfactionGld.IncreaseValue, pUpdate); }
    void DoReduceActivityPoint(bool pUpdate) { DoChange(-_satisfactionGld.DecreaseValue, pUpdate); }
    // True when the feature is off or the value is above 0; otherwise opens the tip popup for the
    // scene and answers false.
    bool DoCheckEnough(studio::MirraSceneID sceneId) { return DoCheckEnough(sceneId, {}); }
    // As above; onTipClosed hears from the opened tip popup whether the player chose to go.
    bool DoCheckEnough(studio::MirraSceneID sceneId, std::function<void(bool)> onTipClosed);

    void SendAddEventDDNA(const std::string& buttonID);
    void SendReduceEventDDNA(const std::string& buttonID);

    // Announces the feature switch and asks listeners to redraw.
    void DispatchChangeSate();
    void OnSatisfactionValueChange() { OnValueChange().Dispatch(); }
    // After a cloud restore: the band, the decay time and the check loop start again from the record.
    void ResumeStatusForCDP();
    void ResetRecord() { LastRecordSatisfactionValue = -1; }

    // (Re)starts the decay check loop while the feature is on.
    void DoCheck();
    // One decay check against the device's local time.
    void CheckTime();
    void CheckTime(const base::DateTime& now);
    bool checkRunning() const { return !_checkRoutine.IsFinished(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    std::shared_ptr<GameRecordStateModel> Record();
    void Init();
    void ReadLastTime();
    void SaveLastTime();
    void SendEvent(const std::string& buttonID, bool gain);
    engine::Routine CheckLoop();

    bool m_FunctionEnable = false;
};

} // namespace game
