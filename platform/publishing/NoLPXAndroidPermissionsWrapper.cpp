/*
 * Asks for device permissions and delivers the answers within the same call. RequestPermissions
 * prompts for each name, encodes the answers as one string and gives it to the delegate, which
 * finds the world's instance; that one parses the string and raises the event. Listeners therefore
 * have to subscribe before the request, and they run before RequestPermissions returns.
 */
#include "platform/publishing/NoLPXAndroidPermissionsWrapper.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

const char* kTag = "NoLPXAndroidPermissionsWrapper";

struct WrapperWorld {
    std::unique_ptr<NoLPXAndroidPermissionsWrapper> instance;
};

void LogError(const std::string& message) {
    engine::Debug::LogError(std::string(kTag) + ": " + message);
}

} // namespace

NoLPXAndroidPermissionsWrapper* NoLPXAndroidPermissionsWrapper::Instance() {
    // The instance is stored per world and only after it was made, so a failed attempt leaves the
    // slot empty and the next call starts over.
    WrapperWorld& world = studio::detail::World<WrapperWorld>();
    if (world.instance) {
        return world.instance.get();
    }
    // The Java side exists on Android only: the engine player's activity, the delegate proxy and
    // the utility object made with both.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        LogError("failed to get activity java object.");
        return nullptr;
    }
    auto wrapper = std::make_unique<NoLPXAndroidPermissionsWrapper>();
    // This is the one place that sets the flag. A wrapper constructed directly keeps it false, and
    // its checks and requests then log an error and return false.
    wrapper->_javaObject = true;
    world.instance = std::move(wrapper);
    return world.instance.get();
}

bool NoLPXAndroidPermissionsWrapper::CheckSelfPermission(const std::string& name) {
    if (!_javaObject) {
        LogError("java object is not initiated.");
        return false;
    }
    return sdk::DevicePermissionsSdk::Current().IsGranted(name);
}

bool NoLPXAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& name) {
    if (!_javaObject) {
        LogError("java object is not initiated.");
        return false;
    }
    (void)name; // the stand-in never asks for a rationale
    return false;
}

bool NoLPXAndroidPermissionsWrapper::RequestPermissions(const std::vector<std::string>& names) {
    // An empty list takes the same exit as a missing Java object: no prompt appears and no event
    // is raised.
    if (names.empty() || !_javaObject) {
        LogError("java object is not initiated.");
        return false;
    }
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        joined += (i == 0 ? "" : ";") + names[i];
    }
    engine::Debug::Log(std::string(kTag) + ": requestPermissions " + joined);
    // The platform's prompt answers through the delegate.
    std::string answer;
    auto& prompt = sdk::DevicePermissionsSdk::Current();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Names and flags alternate, as ParseResult expects: A granted and B refused give
        // "A;true;B;false".
        answer += (i == 0 ? "" : ";") + names[i] + ";" + (prompt.Request(names[i]) ? "true" : "false");
    }
    NoLPXAndroidPermissionsWrapperDelegate().onRequestPermissionsResult(answer);
    return true;
}

void NoLPXAndroidPermissionsWrapper::ParseResult(const std::string& message, std::vector<std::string>& names,
                                                 std::vector<bool>& flags) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The comparison includes the end of the message, so text after the last separator counts even
    // when empty: "A;true;" splits into "A", "true" and "".
    while (start <= message.size()) {
        const std::size_t end = message.find(';', start);
        parts.push_back(message.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // A last part without a partner is left out, so "A;true;B" yields A alone, and an empty
    // message yields no pairs. Both vectors are appended to, not cleared, and grow by the same
    // count.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string flag = parts[i + 1];
        // Lower-casing lets "True" and "TRUE" count as granted. The unsigned char parameter
        // matters because std::tolower is undefined for negative values other than EOF.
        std::transform(flag.begin(), flag.end(), flag.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        names.push_back(parts[i]);
        flags.push_back(flag == "true");
    }
}

void NoLPXAndroidPermissionsWrapper::OnRequestPermissionsResult(const std::string& message) {
    // The size is checked before any parsing: 16384 bytes still pass, while 16385 are dropped and
    // listeners hear nothing.
    if (message.size() > kMaxMessageBytes) {
        LogError("a permission answer of " + std::to_string(message.size()) + " bytes was dropped");
        return;
    }
    std::vector<std::string> names;
    std::vector<bool> flags;
    ParseResult(message, names, flags);
    if (OnRequestPermissionsResultEvent.HasListeners()) {
        OnRequestPermissionsResultEvent.Invoke(names, flags);
    }
}

void NoLPXAndroidPermissionsWrapperDelegate::onRequestPermissionsResult(const std::string& message) {
    if (NoLPXAndroidPermissionsWrapper* wrapper = NoLPXAndroidPermissionsWrapper::Instance()) {
        wrapper->OnRequestPermissionsResult(message);
    }
}

} // namespace platform
