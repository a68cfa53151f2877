#include "debug/GameFirebaseRemoteConfigTest.h"

#include "platform/LMKAnalytics.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace debugtools {

namespace {
struct PanelState {
    bool initialised = false;
    base::Subscription fetchCompleted;
    base::Subscription valueProviderReady;
    std::vector<std::string> menuEntries;
};
} // namespace

void GameFirebaseRemoteConfigTest::Init() {
    PanelState& s = studio::detail::World<PanelState>();
    if (s.initialised) {
        return;
    }
    s.initialised = true;
    s.fetchCompleted =
        platform::LMKAnalytics::OnRemoteFetchCompletedEvent().SubscribeScoped([](bool success) {
            engine::Debug::Log(
                base::Format("GameFirebaseRemoteConfigTest - OnRemoteFetchCompleted : {0}", success));
        });
    s.valueProviderReady =
        platform::LMKAnalytics::OnRemoteValueProviderReadyEvent().SubscribeScoped([](bool ready) {
            engine::Debug::Log(
                base::Format("GameFirebaseRemoteConfigTest - OnRemoteValueProviderReady : {0}", ready));
        });
    s.menuEntries = {"RemoteConfig/Show Config", "RemoteConfig/Reload Cache"};
}

std::vector<std::string> GameFirebaseRemoteConfigTest::MenuEntries() {
    return studio::detail::World<PanelState>().menuEntries;
}

} // namespace debugtools
