/*
 * Forwards configuration requests to one replaceable requester and produces the failure answer
 * itself when there is none. Initialize and both RequestConfig overloads go through
 * ExecuteRequesterAction, which picks between a forwarding action and a failing one. The requester
 * is looked up again on each call, so setting, replacing or destroying it takes effect from the
 * next request.
 */
#include "platform/RemoteConfigManager.h"

#include "platform/messaging/DefaultConfigMultiResponse.h"
#include "platform/messaging/DefaultConfigSingleResponse.h"
#include "platform/messaging/RemoteConfigUtil.h"
#include "runtime/engine/core/Object.h"
#include "runtime/sdk/NativeSdk.h"

#include <memory>

namespace platform {

namespace {

using RemoteConfigManagerLevel = RemoteConfigUtil::Level;
constexpr const char* kNoRequester = "requester NOT set";

// "LMKConfigRequester" for "platform::LMKConfigRequester".
std::string ShortTypeName(const engine::Object& object) {
    // With no "::" in the name, the search gives npos, and npos + 2 would wrap round to 1 and cut
    // off the first letter; hence the separate case.
    const std::string full = object.GetTypeName();
    const auto pos = full.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

} // namespace

// The cast to engine::Object gives null both for a null requester and for one that is no engine
// object, so the first test tells the two apart. A refused requester leaves the earlier one in
// place and the native side is not called.
void RemoteConfigManager::set_Requester(IConfigRequester* requester) {
    const auto* object = dynamic_cast<const engine::Object*>(requester);
    if (requester != nullptr && object == nullptr) {
        RemoteConfigUtil::Log(RemoteConfigManagerLevel::Error, "RemoteConfigManager->set_Requester",
                              "a requester must be an engine component; not set");
        return;
    }
    _requester = requester;
    sdk::NativeSdk::Current().Call("RemoteConfigManager", "set_Requester",
                                   object ? ShortTypeName(*object) : std::string("null"));
}

bool RemoteConfigManager::IsInitialized() const {
    const IConfigRequester* requester = _requester.get();
    return requester != nullptr && requester->IsReady();
}

// Runs exactly one of the two actions, before returning. The callers' lambdas rely on this: they
// capture arguments by reference, and the forwarding one may move endAction out because the
// failing one will then not run.
void RemoteConfigManager::ExecuteRequesterAction(const std::string& methodKey,
                                                 const std::function<void(IConfigRequester& requester)>& execAction,
                                                 const std::function<void(const std::string& error)>& failAction) {
    if (IConfigRequester* requester = _requester.get()) {
        execAction(*requester);
        return;
    }
    RemoteConfigUtil::Log(RemoteConfigManagerLevel::Warning, "RemoteConfigManager->" + methodKey, kNoRequester);
    failAction(kNoRequester);
}

void RemoteConfigManager::Initialize(std::function<void(bool ready)> endAction) {
    ExecuteRequesterAction(
        "Initialize",
        [&endAction](IConfigRequester& requester) {
            RemoteConfigUtil::Log(RemoteConfigManagerLevel::Verbose, "RemoteConfigManager->Initialize", "listen ready");
            // Never removed: it answers once, when readiness is known.
            requester.AddOnReady([endAction](bool ready) {
                RemoteConfigUtil::Log(RemoteConfigManagerLevel::Verbose, "RemoteConfigManager->Initialize",
                                      std::string("listen ready end, ready: ") + (ready ? "True" : "False"));
                if (endAction) {
                    endAction(ready);
                }
            });
        },
        [&endAction](const std::string&) {
            if (endAction) {
                endAction(false);
            }
        });
}

void RemoteConfigManager::RequestConfig(const std::string& key, ConfigSingleEndAction endAction, float timeout) {
    ExecuteRequesterAction(
        "RequestConfig",
        [&](IConfigRequester& requester) { requester.RequestConfig(key, std::move(endAction), timeout); },
        [&](const std::string& error) {
            if (endAction) {
                // The nullopt tells the caller that there is no value, as distinct from an empty
                // one.
                endAction(std::make_shared<DefaultConfigSingleResponse>(ResultStatus::Failed, error, std::nullopt));
            }
        });
}

void RemoteConfigManager::RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction,
                                        float timeout) {
    ExecuteRequesterAction(
        "RequestConfig",
        [&](IConfigRequester& requester) { requester.RequestConfig(keys, std::move(endAction), timeout); },
        [&](const std::string& error) {
            if (endAction) {
                endAction(std::make_shared<DefaultConfigMultiResponse>(ResultStatus::Failed, error, std::nullopt));
            }
        });
}

} // namespace platform
