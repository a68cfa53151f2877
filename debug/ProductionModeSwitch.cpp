/*
 * Restores and saves the server mode name and decides during a short watch whether the mode popup
 * opens. Start loads the name, counts the launch, and either begins the watch or finishes at once.
 * While it watches, Update counts the touches in the hot area and LateUpdate measures the time,
 * then ends the watch or shows the popup. The hooks at the end give the studio code the name, the
 * stored-value check and the running state.
 */
#include "debug/ProductionModeSwitch.h"

#include "debug/tools/ProductionModePopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <set>

namespace debugtools {

namespace {
// Held per world and not in the component, so the name can still be asked for after the scene and
// its switch are gone.
struct ModeState {
    std::string name;
    // The preferences whose stored value this run already refused, so each is logged once.
    std::set<std::string> refusedLogged;
};
} // namespace

bool ProductionModeSwitch::AcceptsStoredMode(const char* prefsKey) {
    if (fw::BuildSettings::IsDevelopmentBuild() || ProductionModePopup::HasAccessCode()) {
        return true;
    }
    // insert reports true only for a key not yet in the set, which limits the warning to one per
    // preference.
    if (studio::detail::World<ModeState>().refusedLogged.insert(prefsKey).second) {
        engine::Debug::LogWarning(std::string("ProductionModeSwitch: this build has no staging access code; the "
                                              "stored \"") +
                                  prefsKey + "\" is ignored");
    }
    return false;
}

const std::string& ProductionModeSwitch::ModeName() {
    return studio::detail::World<ModeState>().name;
}

bool ProductionModeSwitch::IsModeName(const std::string& name) {
    return name == "test" || name == "pro" || name == "staging";
}

void ProductionModeSwitch::set_ModeName(const std::string& name) {
    // An empty name passes the check and clears the mode.
    if (!name.empty() && !IsModeName(name)) {
        engine::Debug::LogWarning("ProductionModeSwitch->ModeName: ignored the unknown server mode \"" + name + "\"");
        return;
    }
    // Changes the name in memory only; SaveMode is what writes the preference.
    studio::detail::World<ModeState>().name = name;
}

void ProductionModeSwitch::SaveMode(const std::string& name) {
    if (!name.empty() && !IsModeName(name)) {
        engine::Debug::LogWarning("ProductionModeSwitch->SaveMode: ignored the unknown server mode \"" + name + "\"");
        return;
    }
    // Compared with the name in memory, so choosing the current mode again writes nothing.
    if (ModeName() != name) {
        set_ModeName(name);
        engine::PlayerPrefs::SetString(kModeKey, name);
    }
}

void ProductionModeSwitch::Start() {
    // The key is tested first, so a refusal is logged only when something is stored.
    if (engine::PlayerPrefs::HasKey(kModeKey) && AcceptsStoredMode(kModeKey)) {
        set_ModeName(engine::PlayerPrefs::GetString(kModeKey));
    }
    m_LaunchCount = engine::PlayerPrefs::GetInt(kLaunchCountKey, 0);
    // The counter stops at 100: 99 still becomes 100, and 100 is left alone.
    if (m_LaunchCount <= 99) {
        ++m_LaunchCount;
        engine::PlayerPrefs::SetInt(kLaunchCountKey, m_LaunchCount);
    }
    // The count already includes this launch: stored values 0 and 1 become 1 and 2 and start the
    // watch, while 2 becomes 3 and ends the switch at once.
    if (m_LaunchCount < 3) {
        if (m_ModePopup) {
            // Once the popup is open the watch is off, so this close action is what lets the
            // waiting scene go on.
            m_ModePopup->OnCloseAction = [this] { IsEnd = true; };
            m_ModePopup->OnSaveAction = [this](const std::string& mode) { SaveMode(mode); };
        }
        m_Watching = true;
    } else {
        IsEnd = true;
    }
}

void ProductionModeSwitch::Update() {
    if (!m_Watching || m_InPopup) {
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began && m_Rect &&
            engine::RectTransformUtility::RectangleContainsScreenPoint(m_Rect.get(), touch.position)) {
            // Only the start of a touch counts, so a finger held down over many frames adds one.
            ++m_TouchCount;
            engine::Debug::LogError(base::Format("m_TouchCount = {0}, {1}", m_TouchCount, m_WaitTime));
        }
    }
}

void ProductionModeSwitch::LateUpdate() {
    if (!m_Watching) {
        return;
    }
    // Unscaled time keeps the watch the same length whatever the time scale is.
    m_WaitTime += engine::Time::unscaledDeltaTime();
    // Without a touch the watch ends just after 1 second; a single touch extends it to 2 seconds.
    // This test comes before the popup's, so a sixth tap counted in the frame that reaches 2
    // seconds comes too late.
    if ((m_WaitTime > 1.0f && m_TouchCount == 0) || m_WaitTime >= 2.0f) {
        IsEnd = true;
        m_Watching = false;
        return;
    }
    // Without an access code in this build there is no switch to open.
    if (m_TouchCount > 5 && !m_InPopup && m_ModePopup && ProductionModePopup::HasAccessCode()) {
        engine::Debug::LogError("ShowSwitchPopup");
        m_InPopup = true;
        m_ModePopup->gameObject()->SetActive(true);
        // Turning the watch off keeps the time limit from ending the switch while the popup is
        // open.
        m_Watching = false;
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::ProductionModeSwitch)

namespace {
const decltype(studio::DebugToolHooks::ServerModeName)::Registrar kProductionModeNameHook{studio::DebugToolHooks::ServerModeName, 
    [] { return debugtools::ProductionModeSwitch::ModeName(); }};
const decltype(studio::DebugToolHooks::AcceptsStoredMode)::Registrar kProductionModeStoredHook{studio::DebugToolHooks::AcceptsStoredMode, 
    &debugtools::ProductionModeSwitch::AcceptsStoredMode};
const decltype(studio::DebugToolHooks::ModeSwitchRunning)::Registrar kProductionModeRunningHook{studio::DebugToolHooks::ModeSwitchRunning, 
    [](const engine::Ref<debugtools::ProductionModeSwitch>& modeSwitch) {
        const debugtools::ProductionModeSwitch* s = modeSwitch.get();
        // A missing switch counts as not running, so nobody waits for it.
        return s != nullptr && !s->IsEnd;
    }};
} // namespace
