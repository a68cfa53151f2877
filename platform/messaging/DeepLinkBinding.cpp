/*
 * Forwards the static entry points to one binding object, made on first use and then kept in the
 * world's state. On Android the calls reach the native resolver, with exceptions caught and
 * logged; on other platforms they are only logged, so the listener callback is never called there.
 */
#include "platform/messaging/DeepLinkBinding.h"

#include "platform/messaging/DeepLinkResult.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/DeepLinkResolverSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <exception>
#include <memory>
#include <typeinfo>

namespace platform {

using Level = studio::LogUtil::LogLevel;

namespace {
struct DeepLinkBindingState {
    std::unique_ptr<IDeepLinkBinding> impl;
};

// The exception is taken by reference, so typeid names its real derived type rather than
// std::exception.
void DeepLinkBindingFailed(const char* operation, const std::exception& e) {
    DeepLinkUtil::Log(Level::Error, "DeepLinkAndroidBinding",
                      std::string(operation) + ": exception: [" + typeid(e).name() + "]" + e.what());
}
} // namespace

// The platform is asked only while no binding is held; after that the same object answers each
// call, so the returned reference stays good as long as the world's state does.
IDeepLinkBinding& DeepLinkBinding::Impl() {
    auto& state = studio::detail::World<DeepLinkBindingState>();
    if (!state.impl) {
        if (engine::Application::platform() == engine::RuntimePlatform::Android) {
            state.impl = std::make_unique<DeepLinkAndroidBinding>();
        } else {
            state.impl = std::make_unique<DeepLinkDefaultBinding>();
        }
    }
    return *state.impl;
}

void DeepLinkBinding::RegisterDelegate() {
    Impl().RegisterDelegate();
}

void DeepLinkBinding::RegisterListener(const std::string& listener, IDeepLinkBinding::Listener onResolved) {
    Impl().RegisterListener(listener, std::move(onResolved));
}

void DeepLinkAndroidBinding::RegisterDelegate() {
    try {
        sdk::DeepLinkResolverSdk::Current().registerDelegate();
    } catch (const std::exception& e) {
        DeepLinkBindingFailed("RegisterDelegate", e);
    }
}

void DeepLinkAndroidBinding::RegisterListener(const std::string& listener, Listener onResolved) {
    // The method returns nothing, so the error log is the only sign of a failed registration.
    try {
        sdk::DeepLinkResolverSdk::Current().registerListener(listener, std::move(onResolved));
    } catch (const std::exception& e) {
        DeepLinkBindingFailed("RegisterListener", e);
    }
}

void DeepLinkDefaultBinding::RegisterDelegate() {
    DeepLinkUtil::Log(Level::Verbose, "DeepLinkDefaultBinding->RegisterDelegate", "(default)");
}

void DeepLinkDefaultBinding::RegisterListener(const std::string&, Listener) {
    DeepLinkUtil::Log(Level::Verbose, "DeepLinkDefaultBinding->RegisterListener", "(default)");
}

} // namespace platform
