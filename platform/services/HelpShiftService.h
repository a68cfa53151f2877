#pragma once
// HelpShiftService: the customer-support service. The map installs it the first time it starts in
// a process and logs it in with an anonymous user id made from the device (kept under
// "mw_helpshift_user_id"); the login waits for the player's privacy consent. When the player asks
// to be forgotten, the service's web API deletes the player's support data: the request goes only
// over HTTPS, and only when the build carries the API key. One instance per engine world; main
// thread only, where the web request also completes.

#include "runtime/base/Event.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <string>
#include <vector>

namespace platform {

class HelpShiftService : public studio::GeneralDefaultSingleton<HelpShiftService> {
public:
    static constexpr const char* USER_ID_PREFS_KEY = "mw_helpshift_user_id";
    static constexpr const char* USER_ID_CONFIG_KEY = "userId";
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "Helpshift_Channel_High";
    static constexpr const char* NOTIFICATION_CHANNEL_NAME = "In-app Support";
    // The SDK's host suffix joined to the domain name.
    static constexpr const char* DOMAIN_HOST_SUFFIX = ".helpshift.com";

    // Installs and logs in the support SDK; after a success later calls do nothing, after a
    // failure (missing platform id or domain, an error) the next call tries again.
    void Initialize();
    // Opens the SDK's question list; an error the SDK raises is logged.
    void ShowFAQs();
    // Clears the SDK's anonymous user at the next login, then asks the web API to delete the
    // stored user's data. Off (and logged) without a stored user id, an API key or an HTTPS address.
    void RequestForgetMe();

    bool initialized = false;

private:
    void Login();

    std::vector<base::Subscription> _consentWait;
    bool _loggedIn = false;
};

} // namespace platform
