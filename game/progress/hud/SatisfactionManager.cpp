/*
 * Keeps the horse's mood as a number in the game record, clamped between 0 and the sum of three
 * design bands, and derives the band from it. Awake loads the design numbers and the stored decay
 * time, then starts a coroutine that takes off one point per elapsed interval and sleeps until the
 * next is due. Activities go through the same DoChange as decay. The instance and both signals are
 * per-world state, while the feature switch, the value and the decay clock live in the record, so
 * a cloud restore has to reread them.
 */
#include "game/progress/hud/SatisfactionManager.h"
#include "framework/data/LooseCommit.h"
#include "game/core/PlayerAction.h"

#include "analytics/Products.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameHooks.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/progress/hud/SatisfactionTipPopup.h"
#include "runtime/base/Number.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {
// The signals sit here and not in the manager, so listeners can subscribe before one awakes and
// stay subscribed after it is destroyed.
struct SatisfactionState {
    engine::Ref<SatisfactionManager> instance;
    inject::Signal<bool> changeState;
    inject::Signal<> valueChange;
};
SatisfactionState& State() {
    return studio::detail::World<SatisfactionState>();
}

constexpr const char* kSection = "Satisfaction Bar";
// Whole seconds and no time zone: the text is read back as the same device-local wall time that
// Now() gave, less the fraction.
constexpr const char* kStoredFormat = "yyyy-MM-dd'T'HH:mm:ss";
// Forms written by older versions in the device's culture.
constexpr const char* kCultureFormats[] = {"M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm:ss", "d.M.yyyy H:mm:ss",
                                           "dd/MM/yyyy HH:mm:ss", "yyyy/M/d H:mm:ss", "d-M-yyyy H:mm:ss"};
// A progress taken from the cloud resumes the live manager's mood from the record.
const base::Hook<void()>::Registrar kCloudRestoreResumesSatisfaction{GameHooks::ResumeSatisfaction, [] {
    if (SatisfactionManager* manager = SatisfactionManager::Instance()) {
        manager->ResumeStatusForCDP();
    }
}};
} // namespace

SatisfactionGLD SatisfactionGLD::Read(GameGeneralGLD* table) {
    SatisfactionGLD gld;
    if (table == nullptr) {
        engine::Debug::LogError("SatisfactionGLD: the table \"general\" is not loaded; satisfaction has no numbers");
        return gld;
    }
    const int start = table->GetStartIndexByName(kSection);
    if (start < 0) {
        return gld;
    }
    // The order of these pointers is the order of the table's rows, so a field moved here reads
    // another field's number.
    int* fields[] = {&gld.GreenBarValue,  &gld.YellowBarValue, &gld.RedBarValue,  &gld.AutoReduceMinute,
                     &gld.DecreaseValue, &gld.IncreaseValue,  &gld.DefaultCount};
    for (int i = 0; i < 7; ++i) {
        int value = 0;
        if (!base::TryParseInt(table->CellOrEmpty(start + 1 + i, 1), value)) {
            engine::Debug::LogError("SatisfactionGLD: row " + std::to_string(i + 1) + " of \"" + kSection +
                                    "\" holds no whole number; 0 is used");
            value = 0;
        }
        *fields[i] = value;
    }
    return gld;
}

// The sum is taken in 64 bits; negative bands yield 0 at the least, which the manager treats as
// having no scale.
int SatisfactionGLD::Max() const {
    const long long sum = static_cast<long long>(GreenBarValue) + YellowBarValue + RedBarValue;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

SatisfactionManager* SatisfactionManager::Instance() {
    SatisfactionManager* manager = State().instance.get();
    return manager != nullptr && !manager->IsDestroyPending() ? manager : nullptr;
}

inject::Signal<bool>& SatisfactionManager::ChangeStateSignal() { return State().changeState; }

inject::Signal<>& SatisfactionManager::OnValueChange() { return State().valueChange; }

// With red 20 and yellow 30, 20 is Red, 21 to 50 are Yellow and 51 is Green. The 64-bit
// subtraction keeps extreme values from overflowing.
BarState SatisfactionManager::GetCurState(int value, const SatisfactionGLD& gld) {
    if (value <= gld.RedBarValue) {
        return BarState::Red;
    }
    if (static_cast<long long>(value) - gld.RedBarValue <= gld.YellowBarValue) {
        return BarState::Yellow;
    }
    return BarState::Green;
}

std::string SatisfactionManager::FormatRecordTime(const base::DateTime& time) {
    return time.ToString(kStoredFormat);
}

// The stored form is tried first, then the general parser, then the culture forms in their listed
// order; the first that fits wins, so reordering them can change how a day-month text is read.
bool SatisfactionManager::ParseRecordTime(const std::string& text, base::DateTime& result) {
    if (base::DateTime::TryParseExact(text, kStoredFormat, result) || base::DateTime::TryParse(text, result)) {
        return true;
    }
    for (const char* format : kCultureFormats) {
        if (base::DateTime::TryParseExact(text, format, result)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<GameRecordStateModel> SatisfactionManager::Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

int SatisfactionManager::Value() {
    auto record = Record();
    return record ? record->SatisfactionValue() : 0;
}

// The record's flag decides whenever there is a record; the member only stands in while there is
// none.
bool SatisfactionManager::FunctionEnable() {
    auto record = Record();
    return record ? record->GetBool(haveInitKey) : m_FunctionEnable;
}

void SatisfactionManager::set_FunctionEnable(bool enable) {
    const fw::LooseCommit feature("the satisfaction feature is switched on by the story; it pays nothing");
    // Read before the flag is written, since only a change from off to on may run Init; switching
    // on again would otherwise reset the player's value to the default.
    const bool was = FunctionEnable();
    m_FunctionEnable = enable;
    if (auto record = Record()) {
        record->SetData(haveInitKey, enable);
    }
    if (enable && !was) {
        Init();
    }
}

// Runs after the flag is stored, because DoCheck starts no loop while the feature is off. The
// clock starts at now, so time before the switch-on costs no points.
void SatisfactionManager::Init() {
    auto record = Record();
    if (record) {
        record->set_SatisfactionValue(std::clamp(_satisfactionGld.DefaultCount, 0, MaxSatisfaction));
    }
    _lastAutoReduceTime = base::DateTime::Now();
    SaveLastTime();
    CurState = GetCurState(Value(), _satisfactionGld);
    DoCheck();
}

// The design numbers must be loaded before the band is worked out, and the decay time read before
// DoCheck, because the loop's checks use both.
void SatisfactionManager::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        // A second manager (a module loaded twice) stays out; the first keeps the value.
        engine::Object::Destroy(this);
        return;
    }
    State().instance = engine::Ref<SatisfactionManager>(this);
    _satisfactionGld = SatisfactionGLD::Read(GameAssetsControl::gameGeneralGLD());
    AutoReduceIntervalMinute = _satisfactionGld.AutoReduceMinute;
    MaxSatisfaction = _satisfactionGld.Max();
    if (MaxSatisfaction <= 0) {
        engine::Debug::LogError("SatisfactionManager: the bands add up to nothing; the value stays as stored");
    }
    ReadLastTime();
    LastRecordSatisfactionValue = -1;
    CurState = GetCurState(Value(), _satisfactionGld);
    DoCheck();
}

void SatisfactionManager::OnDestroy() {
    // A rejected second manager is destroyed too and must not clear the first one's claim.
    if (State().instance.get() == this) {
        State().instance = {};
    }
}

// Restarting the loop on return settles the time spent away at once, without waiting out the rest
// of the old sleep.
void SatisfactionManager::OnApplicationFocus(bool focused) {
    if (focused) {
        DoCheck();
    }
}

// With no record or no stored time the clock starts at now and is not written here. An unreadable
// text is overwritten, so the next start finds a valid time.
void SatisfactionManager::ReadLastTime() {
    auto record = Record();
    if (!record || !record->HasKey(recordTimeKey)) {
        _lastAutoReduceTime = base::DateTime::Now();
        return;
    }
    const std::string text = record->GetString(recordTimeKey);
    base::DateTime parsed;
    if (ParseRecordTime(text, parsed)) {
        _lastAutoReduceTime = parsed;
        engine::Debug::Log("SatisfactionManager: last decay at " + FormatRecordTime(parsed));
        return;
    }
    // Unknown text: decay restarts from now rather than from the beginning of time.
    engine::Debug::LogError("SatisfactionManager: the stored decay time \"" + text +
                            "\" is not a time; the decay clock starts now");
    _lastAutoReduceTime = base::DateTime::Now();
    SaveLastTime();
}

void SatisfactionManager::SaveLastTime() {
    if (auto record = Record()) {
        const fw::LooseCommit tick("the satisfaction decay clock's last tick; it pays nothing");
        record->SetData(recordTimeKey, FormatRecordTime(_lastAutoReduceTime));
    }
}

// Does nothing while the feature is off, the scale is empty or there is no record. Otherwise it
// clamps, saves and updates the band before any signal, so listeners already see the new band.
// With a maximum of 100, 98 plus 5 stores 100, and 3 minus 5 stores 0.
void SatisfactionManager::DoChange(int count, bool pUpdate) {
    if (!FunctionEnable() || MaxSatisfaction <= 0) {
        return;
    }
    auto record = Record();
    if (!record) {
        return;
    }
    const int previous = record->SatisfactionValue();
    const long long next = static_cast<long long>(previous) + count;
    record->set_SatisfactionValue(static_cast<int>(std::clamp<long long>(next, 0, MaxSatisfaction)));
    // A negative number means nothing is remembered yet. Only the first change after a reset
    // stores its starting value; later ones leave it alone until ResetRecord.
    if (LastRecordSatisfactionValue < 0) {
        LastRecordSatisfactionValue = previous;
    }
    if (!record->SaveState()) {
        engine::Debug::LogError("SatisfactionManager->DoChange: the game record was not saved");
    }
    CurState = GetCurState(record->SatisfactionValue(), _satisfactionGld);
    if (pUpdate) {
        OnSatisfactionValueChange();
    }
}

bool SatisfactionManager::DoCheckEnough(studio::MirraSceneID sceneId, std::function<void(bool)> onTipClosed) {
    // Without design numbers there is no scale to run out on: riding stays allowed.
    if (!FunctionEnable() || Value() > 0 || MaxSatisfaction <= 0) {
        return true;
    }
    // If no popup opens, the answer is still false and onTipClosed is dropped, so callers must not
    // count on hearing from it.
    SatisfactionTipPopup* tip = SatisfactionTipPopup::Create(false, sceneId);
    if (tip != nullptr) {
        tip->closeResultEvet = std::move(onTipClosed);
    }
    return false;
}

void SatisfactionManager::SendAddEventDDNA(const std::string& buttonID) { SendEvent(buttonID, true); }

void SatisfactionManager::SendReduceEventDDNA(const std::string& buttonID) { SendEvent(buttonID, false); }

// Reports the design step, not the actual change: a gain of 5 that the clamp cut to 2 is still
// sent as 5. Gains go in the first product argument and losses in the second.
void SatisfactionManager::SendEvent(const std::string& buttonID, bool gain) {
    if (!FunctionEnable()) {
        return;
    }
    analytics::Products products;
    products.AddItem("horseSatisfaction", "power", gain ? _satisfactionGld.IncreaseValue : _satisfactionGld.DecreaseValue);
    // The button id is shared, class-wide state; it is replaced for this event and put back at the
    // end, so the id set by other shop code survives.
    std::string& button = game::GameDDNAShopDataBase::_buttonID();
    const std::string previous = button;
    button = buttonID;
    auto send = [&products, gain](const MissionData* mission, const TaskData* task) {
        game::GameDDNATransactionData::LunchDDNA(gain ? &products : nullptr, gain ? nullptr : &products, false,
                                                      mission, task);
    };
    // The manager supplies the related mission and task to the same sender; without a manager the
    // event goes out with neither.
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->FindRelatedMissionByTask(send);
    } else {
        send(nullptr, nullptr);
    }
    game::GameDDNAShopDataBase::_buttonID() = previous;
}

void SatisfactionManager::DispatchChangeSate() {
    ChangeStateSignal().Dispatch(FunctionEnable());
    OnSatisfactionValueChange();
}

// The clock is reread before the loop restarts; otherwise the first check would measure decay from
// the time held before the restore.
void SatisfactionManager::ResumeStatusForCDP() {
    CurState = GetCurState(Value(), _satisfactionGld);
    ReadLastTime();
    DoCheck();
}

// The running loop is stopped first, so repeated calls from focus, restore and Init never leave
// two loops checking side by side.
void SatisfactionManager::DoCheck() {
    if (!FunctionEnable()) {
        return;
    }
    if (!_checkRoutine.IsFinished()) {
        StopCoroutine(_checkRoutine);
    }
    _checkRoutine = StartCoroutine(CheckLoop(), "SatisfactionCheck");
}

// Checks before it waits, and reads nextCheckTime afresh on each pass, so CheckTime must leave a
// positive wait on every path.
engine::Routine SatisfactionManager::CheckLoop() {
    while (true) {
        CheckTime();
        co_yield engine::WaitForSeconds{static_cast<float>(nextCheckTime)};
    }
}

void SatisfactionManager::CheckTime() { CheckTime(base::DateTime::Now()); }

// Turns the minutes since the last tick into whole steps. With an interval of 30, a clock at 10:00
// and now at 11:35, 95 minutes make 3 steps: 3 points go, the clock moves to 11:30 and the next
// check comes in 1500 seconds.
void SatisfactionManager::CheckTime(const base::DateTime& now) {
    auto record = Record();
    if (!record) {
        nextCheckTime = kIdleCheckSeconds;
        return;
    }
    if (!record->FlowCompleted()) {
        nextCheckTime = kIdleCheckSeconds;
        // Until the flow is completed the clock is dragged along with now, so this time is never
        // charged as decay later.
        _lastAutoReduceTime = now;
        SaveLastTime();
        return;
    }
    // A device clock set back before the last tick causes no decay and leaves the stored time
    // alone. The interval test also guards the division below.
    if (now <= _lastAutoReduceTime || AutoReduceIntervalMinute <= 0) {
        nextCheckTime = kIdleCheckSeconds;
        return;
    }
    const double minutes = std::floor((now - _lastAutoReduceTime).TotalMinutes());
    const double stepsExact = minutes / AutoReduceIntervalMinute;
    // The cap at 1.0e9 is applied while the number is still a double, so the cast stays in range
    // even after a huge clock jump; DoChange then stops the value at 0.
    const long long steps = static_cast<long long>(std::min(std::floor(stepsExact), 1.0e9));
    if (steps >= 1) {
        const int points = static_cast<int>(std::min<long long>(steps, std::numeric_limits<int>::max()));
        // The decayed value and the clock it decayed to are one commit: a kill between them would
        // decay the same minutes again at the next start.
        PlayerAction decay("satisfaction decay", record);
        decay.Commit([&] {
            DoChange(-points);
            // Advances by whole steps and not to now, so the leftover minutes (5 in the example)
            // count towards the next point.
            _lastAutoReduceTime =
                _lastAutoReduceTime.AddMinutes(static_cast<double>(steps) * AutoReduceIntervalMinute);
            SaveLastTime();
            return true;
        });
        // DoChange was called without its update flag, so listeners are told here, after both the
        // value and the clock have been set.
        OnSatisfactionValueChange();
    }
    // Sleep until the next interval is due (at least a second), never spinning per frame.
    const double wait =
        std::ceil((base::AddSaturated(_lastAutoReduceTime,
                                      base::SaturatedSpan(AutoReduceIntervalMinute, base::SecondsPerMinute)) -
                   now)
                      .TotalSeconds());
    // The lower bound also covers a wait of zero or less, which would bring the loop back without
    // a pause.
    nextCheckTime = static_cast<long long>(std::clamp(wait, 1.0, 1.0e9));
}

} // namespace game

HF_REGISTER_COMPONENT(game::SatisfactionManager)
