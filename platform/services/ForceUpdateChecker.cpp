/*
 * Carries one update check from the version comparison to the end of the prompt. CheckUpdate asks
 * ShouldShowPopup, stores a positive decision through RecordCurrShowInfo, then waits in a
 * coroutine until the adapter is ready and lets it show the prompt. The end callback runs at once
 * when nothing is to be shown, otherwise when the adapter calls its end action. The session flag
 * is set at those two ends, but not when a call is turned away for null info or a missing adapter,
 * so such a call can be repeated.
 */
#include "platform/services/ForceUpdateChecker.h"

#include "platform/services/ForceUpdateAdapter.h"
#include "platform/services/ForceUpdateUtil.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/util/WaitUtil.h"

#include <optional>

HF_REGISTER_COMPONENT(platform::ForceUpdateChecker)

namespace platform {

using Level = studio::LogUtil::LogLevel;

void ForceUpdateChecker::Log(Level level, const std::string& operation, const std::string& message) {
    ForceUpdateUtil::Log(level, "ForceUpdateChecker->" + operation, message);
}

void ForceUpdateChecker::set_Adapter(std::shared_ptr<IForceUpdateAdapter> value) {
    _Adapter = std::move(value);
    // Reports only the kind of adapter: the ForceUpdateAdapter name also covers classes derived
    // from it, and another implementation is reported as "custom".
    sdk::NativeSdk::Current().Call("ForceUpdateChecker", "set_Adapter",
                                   dynamic_cast<ForceUpdateAdapter*>(_Adapter.get()) ? ForceUpdateAdapter::TypeName
                                   : _Adapter                                         ? "custom"
                                                                                      : "null");
}

void ForceUpdateChecker::CheckUpdate(const IForceUpdateInfo* info, const std::function<void(bool mandatory)>& onEnd) {
    auto end = [onEnd](bool mandatory) {
        if (onEnd) {
            onEnd(mandatory);
        }
    };
    sdk::NativeSdk::Current().Call("ForceUpdateChecker", "CheckUpdate", info ? info->MinimumVersion() : "null");
    if (_isCheckedInSession) {
        Log(Level::Warning, "CheckUpdate", "already checked in session");
        end(false);
        return;
    }
    if (info == nullptr) {
        Log(Level::Warning, "CheckUpdate", "update info is null");
        end(false);
        return;
    }
    if (!_Adapter) {
        // Without the game's side there is no clock and no prompt: nothing to decide.
        Log(Level::Warning, "CheckUpdate", "adapter is null");
        end(false);
        return;
    }
    const base::DateTime now = NowTime();
    if (!ShouldShowPopup(*info, now)) {
        Log(Level::Info, "CheckUpdate", "should NOT show");
        // A negative answer also uses up the session: later calls in this run get false without a
        // new comparison.
        _isCheckedInSession = true;
        end(false);
        return;
    }
    // Stored before the wait, so an app killed while waiting or with the prompt open has already
    // used this interval. The same now serves the decision and the record.
    RecordCurrShowInfo(*info, now);
    Log(Level::Info, "CheckUpdate", "wait for show");
    // Copied out because info is a borrowed pointer and the callbacks below run after this call
    // has returned.
    const bool mandatory = info->IsMandatoryUpdate();
    // The callbacks can run after the component is destroyed, so they hold a Ref and test it
    // before touching members.
    engine::Ref<ForceUpdateChecker> self(this);
    StartCoroutine(studio::WaitUtil::WaitUntil([self] { return self && self->CanShowPopup(); },
                                               [self, mandatory, end] {
                                                   if (!self) {
                                                       return;
                                                   }
                                                   Log(Level::Info, "CheckUpdate",
                                                       base::Format("wait end, show update popup, mandatory: {0}",
                                                                    mandatory ? "True" : "False"));
                                                   self->ShowPopup(mandatory, [self, mandatory, end] {
                                                       // ForceUpdatePopup runs its end action only for an
                                                       // optional prompt, as a mandatory one refuses to
                                                       // close. An adapter whose mandatory prompt does end
                                                       // reaches the quit here.
                                                       if (mandatory) {
                                                           Log(Level::Info, "CheckUpdate", "show end, exit");
                                                           engine::Application::Quit();
                                                       } else {
                                                           Log(Level::Info, "CheckUpdate", "show end, continue");
                                                       }
                                                       if (self) {
                                                           self->_isCheckedInSession = true;
                                                       }
                                                       end(mandatory);
                                                   });
                                               }),
                   "CheckUpdate");
}

bool ForceUpdateChecker::ShouldShowPopup(const IForceUpdateInfo& info, const base::DateTime& now) {
    const std::string current = engine::Application::version();
    const std::string minimum = info.MinimumVersion();
    const ForceUpdateVersion minVersion = ForceUpdateUtil::VersionFromString(minimum);
    // Equal versions count as up to date. Installed "1.4.0" against minimum "1.5.0" compares
    // {1,4,0,-1} with {1,5,0,-1} and goes on; a minimum that cannot be read becomes 0.0.0, which
    // 1.4.0 exceeds, so no prompt follows.
    if (ForceUpdateUtil::VersionFromString(current) >= minVersion) {
        Log(Level::Verbose, "ShouldShowPopup", "current version: " + current + " more than min version: " + minimum);
        return false;
    }
    // Tested before the stored record is read, so neither the interval nor an earlier prompt can
    // hold back a mandatory update.
    if (info.IsMandatoryUpdate()) {
        return true;
    }
    const ForceUpdateShowInfo last = GetLastShowInfo();
    // Compares the parsed numbers, not the texts: "1.05.0" equals "1.5.0", while "1.5" differs
    // from "1.5.0" and counts as a changed requirement.
    if (!last.minVersion.empty() && ForceUpdateUtil::VersionFromString(last.minVersion) == minVersion) {
        const base::DateTime shown = ForceUpdateUtil::TimeFromString(last.showTime);
        // An interval that is not a number never comes round.
        const std::optional<base::TimeSpan> interval =
            base::SaturatedRealSpan(info.PopupShowIntervalHours(), base::SecondsPerHour);
        // Shown at 10:00 with an interval of 24 hours, the next prompt is due at 10:00 the
        // following day, and that instant itself counts as reached. A stored time that cannot be
        // read starts from DateTime::MinValue, so an ordinary interval has long passed.
        const base::DateTime next = interval ? base::AfterElapsedSaturated(shown, *interval) : base::DateTime::MaxValue;
        const bool reached = next <= now;
        Log(Level::Verbose, "ShouldShowPopup",
            base::Format("last: {0}, interval: {1} hours, next: {2}, now: {3}, {4}", shown.ToString(),
                         info.PopupShowIntervalHours(), next.ToString(), now.ToString(),
                         reached ? "reached" : "NOT reached"));
        return reached;
    }
    Log(Level::Verbose, "ShouldShowPopup",
        "min version: " + minimum + " changed with last min version: " + last.minVersion);
    return true;
}

void ForceUpdateChecker::RecordCurrShowInfo(const IForceUpdateInfo& info, const base::DateTime& now) {
    ForceUpdateShowInfo record{ForceUpdateUtil::TimeToString(now), info.MinimumVersion()};
    engine::PlayerPrefs::SetString(PREFS_KEY_LAST_SHOW_INFO, json::ToJson(record));
    // Saved at once so that the record outlives a kill during the wait or the prompt.
    engine::PlayerPrefs::Save();
}

ForceUpdateShowInfo ForceUpdateChecker::GetLastShowInfo() {
    const std::string stored = engine::PlayerPrefs::GetString(PREFS_KEY_LAST_SHOW_INFO, "");
    if (stored.empty()) {
        return {};
    }
    auto parsed = json::FromJson<ForceUpdateShowInfo>(stored);
    if (!parsed.ok()) {
        Log(Level::Warning, "GetLastShowInfo", "stored record unreadable, counted as none");
        // The empty minVersion makes ShouldShowPopup skip the interval test, so a damaged record
        // leads to a prompt rather than to silence.
        return {};
    }
    return parsed.value();
}

// Polled by the wait in CheckUpdate. The adapter is looked up on each poll and again in ShowPopup,
// so one that is replaced during the wait takes over.
bool ForceUpdateChecker::CanShowPopup() {
    return _Adapter && _Adapter->IsReadyToShowUpdatePopup();
}

void ForceUpdateChecker::ShowPopup(bool mandatory, std::function<void()> endAction) {
    if (_Adapter) {
        _Adapter->ShowUpdatePopup(mandatory, std::move(endAction));
    }
}

base::DateTime ForceUpdateChecker::NowTime() {
    return _Adapter ? _Adapter->NowTime() : base::DateTime::Now();
}

} // namespace platform
