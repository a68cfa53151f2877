/*
 * Sets up the support SDK, logs the player in under a stored id and sends the request that deletes
 * the player's support data. Initialize registers the notification channel, installs the SDK, logs
 * in or waits for consent, and then attaches the event listener. Login creates the user id once
 * and keeps it in the prefs, where RequestForgetMe later reads it, so a deletion can be asked for
 * without a login in the same run. SDK calls are wrapped so that standard exceptions end in the
 * log and not in the caller.
 */
#include "platform/services/HelpShiftService.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "framework/net/ConnectionHandler.h"
#include "platform/services/HelpShiftSettings.h"
#include "platform/services/ServiceConsent.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WWWForm.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/gameserver/Base64.h"
#include "runtime/sdk/NativeSdk.h"
#include "runtime/sdk/SupportSdk.h"
#include "studio/core/logging/DataUtil.h"
#include "studio/core/logging/LogUtil.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <map>

namespace platform {

namespace {

void HelpShiftLog(const std::string& key, const std::string& message) {
    studio::LogUtil::Log("[MW HelpShift]", studio::LogUtil::LogLevel::Error, key, message);
}

void HelpShiftServiceLog(const std::string& operation, const std::string& message) {
    HelpShiftLog("HelpShiftService->" + operation, message);
}

std::string HelpShiftMask(const std::string& id) {
    return studio::DataUtil::EncryptKey(id, studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC);
}

// HTTPS, or plain http to a loopback host in a development build (local servers of development and
// tests): the address is parsed as the framework's server address is, so user info cannot pass
// another host off as the loopback one.
bool HelpShiftIsSecureAddress(const std::string& url) {
    return fw::ConnectionHandler::IsAcceptedBaseUrl(url, fw::BuildSettings::IsDevelopmentBuild());
}

} // namespace

void HelpShiftService::Initialize() {
    // The flag is raised only at the end of the setup, so a run that returned early or threw
    // leaves it down and the next call goes through all the steps again.
    if (initialized) {
        return;
    }
    sdk::NativeSdk::Current().Call("HelpShiftService", "Initialize");
    try {
        auto& support = sdk::SupportSdk::Current();
        const auto settings = HelpShiftSettings::GetPlatformSettings(engine::RuntimePlatform::Android);
        HelpShiftServiceLog("Initialize", "platform settings: " + (settings ? settings->ToString() : std::string()));
        // A missing settings entry and an entry with an empty id both become an empty string, so
        // one test below covers both.
        const std::string platformId = settings ? settings->platformId : std::string();
        const std::string domain = HelpShiftSettings::DomainName().value_or("");
        if (platformId.empty() || domain.empty()) {
            HelpShiftServiceLog("Initialize", "missing platform id [" + HelpShiftMask(platformId) + "] or domain name [" +
                                                  domain + "]");
            return;
        }
        // Registered before the install because the config passed to Install refers to the channel
        // by this id.
        support.RegisterNotificationChannel(NOTIFICATION_CHANNEL_ID, NOTIFICATION_CHANNEL_NAME, NOTIFICATION_CHANNEL_NAME,
                                            true);
        HelpShiftLog("HelpShiftUtil", std::string("register notification channel: ") + NOTIFICATION_CHANNEL_ID);
        try {
            nlohmann::ordered_json config;
            config["enableInAppNotification"] = true;
            config["enableLogging"] = true;
            config["notificationChannelId"] = NOTIFICATION_CHANNEL_ID;
            config["notificationIcon"] = "notification_icon";
            const std::string host = domain + DOMAIN_HOST_SUFFIX;
            HelpShiftServiceLog("Initialize", "platform id: " + HelpShiftMask(platformId) + ", domain: " + host +
                                                  ", config: " + config.dump());
            support.Install(platformId, host, config.dump());
        } catch (const std::exception& e) {
            HelpShiftServiceLog("Initialize", base::Format("exception: {0}", e.what()));
        }
        if (ServiceConsent::IsGiven()) {
            // The empty test keeps a repeated Initialize from adding a second consent handler
            // while the first is still waiting.
            Login();
        } else if (_consentWait.empty()) {
            // The login ties the device's identifier to the support account: only with consent.
            HelpShiftServiceLog("Initialize", "login waits for user consent");
            // The handler uses this, and its subscriptions are stored in the service itself.
            // Consent can change more than once: the _loggedIn test stops a second login, while a
            // login that failed is tried again at the next change that leaves consent given.
            _consentWait = ServiceConsent::OnChange([this] {
                if (!_loggedIn && ServiceConsent::IsGiven()) {
                    Login();
                }
            });
        }
        // The handlers capture nothing, so they do not depend on how long this service lives.
        sdk::SupportSdk::Listener listener;
        listener.handleEvent = [](const std::string& name, const std::map<std::string, std::string>& data) {
            // An empty map would dump as "{}"; the log gets an empty text instead.
            const std::string text = data.empty() ? std::string() : nlohmann::ordered_json(data).dump(2);
            engine::Debug::LogError("[MW HelpShift] HandleHelpshiftEvent: eventName: " + name + ", data: " + text);
            HelpShiftLog("HelpShiftEventListener->HandleHelpshiftEvent", "eventName: " + name + ", data: " + text);
        };
        listener.authenticationFailed = [](const std::string& reason) {
            HelpShiftLog("HelpShiftEventListener->AuthenticationFailedForUser", "failure reason: " + reason);
        };
        support.SetEventListener(std::move(listener));
        support.RequestUnreadMessageCount(true);
        // Means that the setup ran through, not that a player is logged in: the login may still
        // wait for consent, and Login logs its own failures without passing them on.
        initialized = true;
    } catch (const std::exception& e) {
        HelpShiftServiceLog("Initialize", base::Format("exception: {0}", e.what()));
    }
}

// Called only once consent is given, either directly from Initialize or from the consent handler.
// It does not check consent itself, so a new caller has to.
void HelpShiftService::Login() {
    try {
        // A stored id wins over a newly built one, so the player keeps the same support account
        // even if the prefix setting or the device identifier changes later.
        std::string userId = engine::PlayerPrefs::GetString(USER_ID_PREFS_KEY, "");
        if (userId.empty()) {
            const std::string& device = engine::SystemInfo::deviceUniqueIdentifier();
            // Without a device identifier nothing is stored. Otherwise the bare prefix would be
            // saved as the id and shared by all such devices.
            if (!device.empty()) {
                userId = HelpShiftSettings::CustomUserIdPrefix() + device;
                engine::PlayerPrefs::SetString(USER_ID_PREFS_KEY, userId);
                engine::PlayerPrefs::Save();
            }
        }
        if (userId.empty()) {
            HelpShiftServiceLog("Login", "can NOT login because of no config");
            return;
        }
        // A separate object for the log, holding the masked id; the SDK call below gets the real
        // one.
        nlohmann::ordered_json masked;
        masked[USER_ID_CONFIG_KEY] = HelpShiftMask(userId);
        HelpShiftServiceLog("Login", "config: " + masked.dump());
        sdk::SupportSdk::Current().Login({{USER_ID_CONFIG_KEY, userId}});
        // Reached only if the SDK call did not throw, so after an error a later consent change can
        // still log in.
        _loggedIn = true;
    } catch (const std::exception& e) {
        HelpShiftServiceLog("Login", base::Format("exception: {0}", e.what()));
    }
}

void HelpShiftService::ShowFAQs() {
    try {
        sdk::SupportSdk::Current().ShowFAQs();
    } catch (const std::exception& e) {
        HelpShiftServiceLog("ShowFAQs", base::Format("exception: {0}", e.what()));
    }
}

// Works in two independent parts: the SDK is told to clear its anonymous user, then the web API is
// asked to delete the data. Each missing precondition of the web part ends the method with a log
// line, and the caller is not told the outcome.
void HelpShiftService::RequestForgetMe() {
    sdk::NativeSdk::Current().Call("HelpShiftService", "RequestForgetMe");
    // Has its own handler so that an SDK error does not keep the web request from being sent.
    try {
        sdk::SupportSdk::Current().ClearAnonymousUserOnLogin();
    } catch (const std::exception& e) {
        HelpShiftServiceLog("RequestForgetMe", base::Format("exception: {0}", e.what()));
    }
    const std::string userId = engine::PlayerPrefs::GetString(USER_ID_PREFS_KEY, "");
    if (userId.empty()) {
        HelpShiftServiceLog("RequestForgetMe", "cant NOT get active user id, skip");
        return;
    }
    // No settings record and an empty key are treated the same: both turn the request off.
    const std::string key = HelpShiftSettings::RestApiKey().value_or("");
    if (key.empty()) {
        HelpShiftServiceLog("RequestForgetMe", "no web API key in this build, the deletion request is off");
        return;
    }
    const std::string url = HelpShiftSettings::ApiHost() + "/v1/" + HelpShiftSettings::DomainName().value_or("") +
                            "/redactions";
    // Has to come before the request is built: the Basic header carries the key merely Base64
    // encoded, which is readable by anyone who sees it, so the key must not go out over an
    // unencrypted remote connection.
    if (!HelpShiftIsSecureAddress(url)) {
        HelpShiftServiceLog("RequestForgetMe", "the web API address is not HTTPS, the deletion request is off");
        return;
    }
    nlohmann::ordered_json item;
    item["redaction_type"] = "user";
    item["property"] = "external_user_id";
    item["value"] = userId;
    item["app_publish_id"] = HelpShiftSettings::AppPublishId().value_or("");
    // The form field carries a JSON array, here with one entry. The text is fixed at this point,
    // with the real user id in it.
    const std::string content = nlohmann::ordered_json::array({item}).dump();
    engine::WWWForm form;
    form.AddField("requests", content);
    auto request = engine::WebRequest::Post(url, form);
    request->SetRequestHeader("Authorization", "Basic " + gameserver::Base64Encode(key));
    request->SetRequestHeader("Accept", "application/json");
    // The item is reused for the log line with the id masked. This must stay after content has
    // been dumped; moved above it, the API would be asked to delete a user with the masked id.
    item["value"] = HelpShiftMask(userId);
    HelpShiftServiceLog("RequestForgetMe", "send request: key: " + HelpShiftSettings::EncryptRestApiKey() +
                                               ", content: " + nlohmann::ordered_json::array({item}).dump());
    // The request is captured by copy because the local variable is gone when the answer arrives.
    // The outcome is only logged: a failed deletion is not repeated here.
    request->SendWebRequest()->completed([request](engine::AsyncOperation&) {
        // There may be no download handler, in which case the response is logged as empty text.
        const std::string response = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
        HelpShiftServiceLog("RequestForgetMe",
                            base::Format("result: code: {0}, response {1}", static_cast<int>(request->responseCode()),
                                         response));
        HelpShiftServiceLog("RequestForgetMe", base::Format("result: httpError: {0}, network error: {1} error: {2}",
                                                            request->isHttpError() ? "True" : "False",
                                                            request->isNetworkError() ? "True" : "False",
                                                            request->error()));
    });
}

} // namespace platform
