#pragma once
// ForceUpdateChecker: decides, once per run of the app, whether to show the update prompt: never
// when the installed version is at least the required one; always for a mandatory update; for an
// optional one when the required version changed since the last prompt or the repeat interval has
// passed. The decision to show is stored before the prompt appears ("force_update_last_show_info").
// The adapter supplies the clock, the moment the prompt may show and the prompt. A component
// singleton (its wait runs as a routine of the component); main thread only.

#include "platform/services/ForceUpdateAdapter.h"
#include "platform/services/ForceUpdateShowInfo.h"
#include "platform/services/IForceUpdateAdapter.h"
#include "platform/services/IForceUpdateInfo.h"
#include "runtime/base/DateTime.h"
#include "studio/core/logging/LogUtil.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <memory>

namespace platform {

class ForceUpdateChecker : public studio::MonoDefaultSingleton<ForceUpdateChecker> {
    HF_COMPONENT(ForceUpdateChecker, "platform::ForceUpdateChecker")
public:
    static constexpr const char* PREFS_KEY_LAST_SHOW_INFO = "force_update_last_show_info";

    void set_Adapter(std::shared_ptr<IForceUpdateAdapter> value);
    const std::shared_ptr<IForceUpdateAdapter>& Adapter() const { return _Adapter; }

    // onEnd hears the mandatory flag of the prompt that ended, or false when none was shown; a
    // mandatory prompt never ends (the app quits from the store page instead).
    void CheckUpdate(const IForceUpdateInfo* info, const std::function<void(bool mandatory)>& onEnd);
    void CheckUpdate(const IForceUpdateInfo& info, const std::function<void(bool mandatory)>& onEnd) {
        CheckUpdate(&info, onEnd);
    }
    bool ShouldShowPopup(const IForceUpdateInfo& info, const base::DateTime& now);
    void RecordCurrShowInfo(const IForceUpdateInfo& info, const base::DateTime& now);
    // A new empty record when none is stored or it does not parse.
    static ForceUpdateShowInfo GetLastShowInfo();
    bool CanShowPopup();
    void ShowPopup(bool mandatory, std::function<void()> endAction);
    base::DateTime NowTime();

    bool IsCheckedInSession() const { return _isCheckedInSession; }

private:
    static void Log(studio::LogUtil::LogLevel level, const std::string& operation, const std::string& message);

    bool _isCheckedInSession = false;
    std::shared_ptr<IForceUpdateAdapter> _Adapter;
};

} // namespace platform
