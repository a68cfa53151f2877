#pragma once
// GameBacktrace: starts the crash-report client. StartUp waits for the publisher SDK's notice that
// the remote consent mode is ready and for the player's consent; then the client is made once per
// process (later notices find it and do nothing). Without consent the client is never made. One
// instance per engine world; main thread only.

#include "runtime/base/Event.h"
#include "runtime/sdk/CrashReporterSdk.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <cstddef>
#include <vector>

namespace platform {

class GameBacktrace : public studio::GeneralDefaultSingleton<GameBacktrace> {
public:
    static constexpr const char* kTemplateName = "GameBacktrace";
    // Past this many bytes a report server's text is logged as its length only.
    static constexpr std::size_t kMaxLoggedServerText = 2048;

    // Subscribes to the consent notices (once); a consent already settled starts the client at once.
    void StartUp();
    // The client once created; null before.
    static sdk::CrashReporterSdk::Client* Client() { return sdk::CrashReporterSdk::Current().Instance(); }

private:
    void OnConsentNotice();

    std::vector<base::Subscription> _subscriptions;
};

} // namespace platform
