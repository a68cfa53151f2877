/*
 * Asks for Android runtime permissions through the device-authorization plug-in and reports the
 * answer to a callback. One request can wait at a time: RequestAuthorization stores it, the native
 * side answers by message, and onRequestPermissionsResult matches the answer to the stored
 * permission. A newer request replaces the waiting one, whose caller then hears false. PlayerPrefs
 * keeps one bit per authorization type that has been answered, which separates a denied permission
 * from one not yet decided. Stored callbacks are taken out of the members before they are called,
 * so a callback may start a new request.
 */
#include "platform/native/AndroidAuthorizationBinding.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/Value.h"
#include "runtime/sdk/DeviceAuthorizationSdk.h"

namespace platform {

namespace {

constexpr const char* kAndroidAuthorizationBindingClass = "AndroidAuthorizationBinding";

// One bit per type: value 3 gives 8. The remainder keeps the shift below 32, where it is defined,
// so value 33 would share the bit of value 1. The unsigned 1 keeps bit 31 valid.
int AndroidAuthorizationBindingFlag(AuthorizationType type) {
    return static_cast<int>(1u << (static_cast<unsigned>(type) % 32u));
}

} // namespace

void AndroidAuthorizationBinding::OnSingletonCreated() {
    InitJo();
    Initialize(nullptr);
}

// A caller still waiting gets false, so that it is not left without an answer.
void AndroidAuthorizationBinding::OnSingletonDestroy() {
    if (std::function<void(bool)> action = TakeWaitingRequest()) {
        action(false);
    }
}

// Empties all three request fields and hands the callback over, so the caller can run it with no
// request marked as waiting. The result is empty if nothing waits or the request had no callback.
std::function<void(bool)> AndroidAuthorizationBinding::TakeWaitingRequest() {
    std::function<void(bool)> action = std::move(_requestingResultAction);
    _requestingAuthorizationType = AuthorizationType::None;
    _requestingPermission.clear();
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    _requestingResultAction = nullptr;
    return action;
}

// Only success is remembered. While the plug-in is absent, each call looks again, so a later
// Initialize can still find it.
bool AndroidAuthorizationBinding::InitJo() {
    if (!_pluginJo) {
        _pluginJo = sdk::DeviceAuthorizationSdk::Current().HasInstance();
    }
    return _pluginJo;
}

// Tells the plug-in the name of the game object that receives its messages; with no game object
// the name is empty.
void AndroidAuthorizationBinding::RegisterMessageReceiver() {
    if (_pluginJo) {
        sdk::DeviceAuthorizationSdk::Current().setVexaMessageReceiverName(
            gameObject() != nullptr ? gameObject()->name() : std::string());
    }
}

// The callback runs at once with true if already initialized, at once with false if the plug-in is
// absent, and otherwise with true after the coroutine has finished.
void AndroidAuthorizationBinding::Initialize(std::function<void(bool)> endAction) {
    if (_isInitialized) {
        if (endAction) {
            endAction(true);
        }
        return;
    }
    if (!InitJo()) {
        engine::Debug::LogWarning(std::string(kAndroidAuthorizationBindingClass) +
                                  "->Initialize: the device-authorization plug-in is not there");
        if (endAction) {
            endAction(false);
        }
        return;
    }
    RegisterMessageReceiver();
    StartCoroutine(WaitForInitialization(std::move(endAction)), "WaitForInitialization");
}

// The callback is taken by value because the coroutine outlives the call that started it. The flag
// is set before the callback runs, so calling Initialize again from there is answered immediately.
engine::Routine AndroidAuthorizationBinding::WaitForInitialization(std::function<void(bool)> endAction) {
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    _isInitialized = true;
    if (endAction) {
        endAction(true);
    }
}

// An empty result means that no permission has to be asked for. Status and request then count the
// type as authorized, and ShouldRequestAuthorization returns false.
std::string AndroidAuthorizationBinding::ConvertAuthorizationType(AuthorizationType type) {
    switch (type) {
    case AuthorizationType::Storage:
        return "android.permission.WRITE_EXTERNAL_STORAGE";
    case AuthorizationType::Camera:
        return "android.permission.CAMERA";
    default:
        return {};
    }
}

bool AndroidAuthorizationBinding::IsAuthorizationRequested(AuthorizationType type) const {
    return (engine::PlayerPrefs::GetInt(REQUESTED_FLAGS_KEY, 0) & AndroidAuthorizationBindingFlag(type)) != 0;
}

// Called when an answer arrives, not when the question is asked. Only a newly set bit is written
// and saved; a repeat leaves the preferences untouched.
void AndroidAuthorizationBinding::MarkAuthorizationRequested(AuthorizationType type) {
    const int flags = engine::PlayerPrefs::GetInt(REQUESTED_FLAGS_KEY, 0);
    if ((flags & AndroidAuthorizationBindingFlag(type)) != 0) {
        return;
    }
    engine::PlayerPrefs::SetInt(REQUESTED_FLAGS_KEY, flags | AndroidAuthorizationBindingFlag(type));
    engine::PlayerPrefs::Save();
}

// Without the plug-in this is false, so the permission counts as not held.
bool AndroidAuthorizationBinding::CheckSelfPermission(const std::string& permission) {
    return _pluginJo && sdk::DeviceAuthorizationSdk::Current().checkSelfPermission(permission);
}

bool AndroidAuthorizationBinding::ShouldShowRequestPermissionRationale(const std::string& permission) {
    return _pluginJo &&
           sdk::DeviceAuthorizationSdk::Current().shouldShowRequestPermissionRationale(permission);
}

void AndroidAuthorizationBinding::RequestPermissions(const std::vector<std::string>& permissions,
                                                     int requestCode) {
    if (_pluginJo) {
        sdk::DeviceAuthorizationSdk::Current().requestPermissions(permissions, requestCode);
    }
}

// A permission that is not held is Denied only if the player has answered a request for it before;
// otherwise it is NotDetermined.
AuthorizationStatus AndroidAuthorizationBinding::GetAuthorizationStatus(AuthorizationType type) {
    const std::string permission = ConvertAuthorizationType(type);
    if (permission.empty()) {
        engine::Debug::LogWarning(std::string(kAndroidAuthorizationBindingClass) +
                                  "->ConvertPermissionCode: permission [" + AuthorizationTypeName(type) +
                                  "] is NOT supported or NO need to check");
        return AuthorizationStatus::Authorized;
    }
    if (CheckSelfPermission(permission)) {
        return AuthorizationStatus::Authorized;
    }
    return IsAuthorizationRequested(type) ? AuthorizationStatus::Denied : AuthorizationStatus::NotDetermined;
}

// After a refusal, asking again makes sense only while Android still recommends a rationale; once
// the player has chosen not to be asked again, it does not.
bool AndroidAuthorizationBinding::ShouldRequestAuthorization(AuthorizationType type,
                                                             AuthorizationStatus status) {
    const std::string permission = ConvertAuthorizationType(type);
    if (permission.empty()) {
        return false;
    }
    switch (status) {
    case AuthorizationStatus::NotDetermined:
        return true;
    case AuthorizationStatus::Denied:
        return ShouldShowRequestPermissionRationale(permission);
    default:
        return false;
    }
}

// A type without a permission is answered with true at once and leaves any waiting request alone.
// Hence None is never stored as a request and can serve as the mark for "nothing waiting".
void AndroidAuthorizationBinding::RequestAuthorization(AuthorizationType type,
                                                       std::function<void(bool)> resultAction) {
    const std::string permission = ConvertAuthorizationType(type);
    if (permission.empty()) {
        if (resultAction) {
            resultAction(true);
        }
        return;
    }
    // The replaced request hears false, so its caller never waits for ever; it hears it once the new
    // request is set up, so a caller that asks again from its answer replaces this one in turn.
    std::function<void(bool)> replaced;
    if (_requestingAuthorizationType != AuthorizationType::None) {
        engine::Debug::LogWarning(
            std::string(kAndroidAuthorizationBindingClass) + "->RequestAuthorization: previous request [" +
            AuthorizationTypeName(_requestingAuthorizationType) + "] is waiting, will replace.");
        replaced = TakeWaitingRequest();
    }
    if (!_pluginJo) {
        engine::Debug::LogError(std::string(kAndroidAuthorizationBindingClass) +
                                "->RequestAuthorization: no plug-in; [" + AuthorizationTypeName(type) +
                                "] is answered as refused");
        if (replaced) {
            replaced(false);
        }
        if (resultAction) {
            resultAction(false);
        }
        return;
    }
    // The request is stored before the plug-in is called, so that an answer finds it however early
    // it arrives.
    _requestingAuthorizationType = type;
    _requestingPermission = permission;
    _requestingResultAction = std::move(resultAction);
    RequestPermissions({permission}, DEFAULT_REQUEST_CODE);
    if (replaced) {
        replaced(false);
    }
}

// Gives nothing for a message that is too long, is not a JSON object or has no request code within
// int range. Absent lists are accepted and stay empty.
std::optional<AndroidAuthorizationBinding::PermissionsResult>
AndroidAuthorizationBinding::ParseResult(const std::string& message) {
    const std::string where =
        std::string(kAndroidAuthorizationBindingClass) + "->onRequestPermissionsResult: ";
    if (message.size() > kMaxMessageBytes) {
        engine::Debug::LogError(where + "a result of " + std::to_string(message.size()) +
                                " bytes was dropped");
        return std::nullopt;
    }
    auto parsed = json::Value::Parse(message);
    if (!parsed.ok() || !parsed.value().IsObject()) {
        engine::Debug::LogError(where + "the result is not a JSON object; dropped");
        return std::nullopt;
    }
    const json::Value& body = parsed.value();
    auto code = body.GetInt64("requestCode");
    if (!code.ok() || code.value() < INT32_MIN || code.value() > INT32_MAX) {
        engine::Debug::LogError(where + "the result has no request code; dropped");
        return std::nullopt;
    }
    PermissionsResult result;
    result.requestCode = static_cast<int>(code.value());
    if (auto names = body.GetArray("permissions"); names.ok()) {
        for (const json::Value& name : *names.value()) {
            auto text = name.AsString();
            // An unreadable name becomes an empty entry and is not skipped, so that names and
            // grants keep the same index. It cannot match a waiting request, whose permission is
            // never empty.
            result.permissions.push_back(text.ok() ? text.value() : std::string());
        }
    }
    if (auto grants = body.GetArray("grantResults"); grants.ok()) {
        for (const json::Value& grant : *grants.value()) {
            auto flag = grant.AsBool();
            // Anything but a plain true counts as refused.
            result.grantResults.push_back(flag.ok() && flag.value());
        }
    }
    // Makes both lists equally long: two permissions with one grant [true] become [true, false],
    // and surplus grants are cut. The index lookup in onRequestPermissionsResult relies on this.
    result.grantResults.resize(result.permissions.size(), false);
    return result;
}

void AndroidAuthorizationBinding::OnNativeMessage(const std::string& method, const std::string& message) {
    if (method == "onRequestPermissionsResult") {
        onRequestPermissionsResult(message);
    }
}

void AndroidAuthorizationBinding::onRequestPermissionsResult(const std::string& message) {
    std::optional<PermissionsResult> result = ParseResult(message);
    if (!result) {
        return;
    }
    // Both conditions are needed: the request code is the same for all requests made here, so the
    // permission name decides below whether the answer belongs to the waiting one.
    if (_requestingAuthorizationType != AuthorizationType::None &&
        result->requestCode == DEFAULT_REQUEST_CODE) {
        for (std::size_t i = 0; i < result->permissions.size(); ++i) {
            if (result->permissions[i] != _requestingPermission) {
                continue;
            }
            // The fields are cleared before the callback runs. Clearing them afterwards would wipe
            // out a new request started from inside it.
            std::function<void(bool)> action = std::move(_requestingResultAction);
            const AuthorizationType type = _requestingAuthorizationType;
            _requestingAuthorizationType = AuthorizationType::None;
            _requestingPermission.clear();
            _requestingResultAction = nullptr;
            // Marked before the callback, so that a status query made there already reads Denied
            // after a refusal.
            MarkAuthorizationRequested(type);
            if (action) {
                action(result->grantResults[i]);
            }
            // One message answers one request. Going on could let a repeated name answer a request
            // that the callback has just started.
            break;
        }
    }
    // Raised for every result that could be parsed, also when it matched no waiting request, and
    // after the request's own callback.
    requestPermissionsResultEvent.Invoke(*result);
}

} // namespace platform

HF_REGISTER_COMPONENT(platform::AndroidAuthorizationBinding)
