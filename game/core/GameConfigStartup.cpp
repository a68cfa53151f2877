/*
 * Runs the start-up steps for remote configuration and A/B tests. Both paths attach their
 * listeners before starting work, so a completion raised during the start is not missed. The fetch
 * listener is kept in per-world state, whereas the A/B completion subscription is handed to the
 * caller, who must hold it for as long as the callback is wanted.
 */
#include "game/core/GameConfigStartup.h"

#include "game/core/ABTestManager.h"
#include "game/core/GameABTestConditionAgent.h"
#include "game/core/GameABTestResultHandle.h"
#include "game/core/MWAnalyticsRemoteConfig.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <memory>

namespace game {

namespace {
struct StartupState {
    base::Subscription fetchListener;
};
} // namespace

void GameConfigStartup::StartRemoteConfig(std::function<void(bool)> onFetchEnd) {
    MWAnalyticsRemoteConfig& config = MWAnalyticsRemoteConfig::Instance();
    StartupState& s = studio::detail::World<StartupState>();
    // While a listener is active, a later call's onFetchEnd is dropped and the first one stays in
    // use.
    if (!s.fetchListener.active()) {
        s.fetchListener = config.RemoteFetchCompletedEvent().SubscribeScoped(
            [onFetchEnd = std::move(onFetchEnd)](bool success) {
                if (onFetchEnd) {
                    onFetchEnd(success);
                }
                // A failed fetch skips LoadCache, so the values in use are left alone.
                if (success) {
                    MWAnalyticsRemoteConfig::Instance().LoadCache();
                }
            });
    }
    config.Init();
}

ABTestManager* GameConfigStartup::PrepareABTests() {
    ABTestManager* manager = ABTestManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    // Reusing an existing component keeps repeated preparation from stacking handlers on the
    // manager's object.
    auto* handle = manager->gameObject()->GetComponent<GameABTestResultHandle>();
    if (handle == nullptr) {
        handle = manager->gameObject()->AddComponent<GameABTestResultHandle>();
    }
    // The action may outlive the component, so it holds a Ref and checks it on each result instead
    // of keeping a raw pointer.
    engine::Ref<GameABTestResultHandle> handleRef(handle);
    manager->OnItemResultAction = [handleRef](const ABTestConfigItemData& test,
                                              const ABTestResultDataPtr& result) {
        if (GameABTestResultHandle* h = handleRef.get()) {
            h->HandleResult(test, result);
        }
    };
    manager->ResultManager().SetConditionControl(std::make_shared<GameABTestConditionAgent>());
    return manager;
}

base::Subscription GameConfigStartup::StartABTests(std::function<void()> onReady) {
    ABTestManager* manager = PrepareABTests();
    if (manager == nullptr) {
        return {};
    }
    base::Subscription ready;
    if (onReady) {
        ready = manager->OnCompleteAction.SubscribeScoped(std::move(onReady));
    }
    manager->SetABTestForNewInstall(false);
    if (!manager->allABTestReady()) {
        manager->StartABTest();
    }
    return ready;
}

} // namespace game
