/*
 * Sets up the publisher bridge if needed and reads one remote value through the configuration
 * manager. The answer arrives in a callback, and the routine polls for it once a frame, so the
 * game keeps running meanwhile.
 */
#include "app/roads/PublisherRoad.h"
#include "app/ScriptedPlayer.h"

#include "platform/LMKCore.h"
#include "platform/LMKConfigRequester.h"
#include "platform/RemoteConfigManager.h"
#include "runtime/engine/core/Debug.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("PublisherRoad: " + text);
}

constexpr const char* kRemoteKey = "forceUpdateGroup";
constexpr float kRemoteTimeout = 4.0f;

} // namespace

engine::Routine PublisherRoad::Run() {
    if (!platform::LMKCore::IsInitialized()) {
        platform::LMKCore::Setup();
    }
    Log(std::string("bridge set up: ") + (platform::LMKCore::IsInitialized() ? "yes" : "no"));

    auto* remote = platform::RemoteConfigManager::Instance();
    // A requester installed earlier is kept; the publisher's own is used just when there is none.
    if (remote->Requester() == nullptr) {
        remote->set_Requester(platform::LMKConfigRequester::Instance());
    }
    // Held on the heap and shared with the callback, which may run after RequestConfig has
    // returned.
    auto answer = std::make_shared<platform::ConfigSingleResponsePtr>();
    ScriptedPlayer::DirectCall(
        std::string("ask the publisher for the remote value ") + kRemoteKey,
        "the game reads it on its own when it decides on a forced update; no control asks");
    remote->RequestConfig(
        kRemoteKey, [answer](const platform::ConfigSingleResponsePtr& r) { *answer = r; }, kRemoteTimeout);
    // The loop has no limit of its own and relies on the request to hand over a response, with the
    // time-out passed along above.
    while (*answer == nullptr) {
        co_yield nullptr;
    }
    const platform::IConfigSingleResponse& read = **answer;
    Log(std::string("remote value ") + kRemoteKey + " -> " + read.ToString() +
        (read.Data().empty() ? " (absent: the caller keeps its default)" : ""));
}

} // namespace app
