// The game's base asks the cloud save through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/StartPageUtil.h"

#include <functional>
#include <utility>

namespace online {

namespace {

// The registrars here are constants at namespace scope, so the hooks are bound during static
// initialisation, without a set-up call.
const base::Hook<bool()>::Registrar kSaveHookLocalDataOriginal{
    game::GameHooks::IsLocalDataOriginal, [] { return BaaSSaveBridge::IsLocalDataOriginal(); }};

// Asked anew on each query, so an override set later still counts.
const base::Hook<bool()>::Registrar kSaveHookSkipStartPage{game::GameHooks::SkipStartPage,
                                                               [] { return StartPageUtil::SkipStartPage(); }};

const base::Hook<void(bool, std::function<void(bool)>)>::Registrar kSaveHookPrivacyConsent{
    game::GameHooks::UpdateCloudPrivacyConsent, [](bool consent, std::function<void(bool)> done) {
        // done moves into the inner callback to live until the update reports back.
        BaaSSaveBridge::UpdatePrivacyConsentAsync(consent, [done = std::move(done)](bool success) {
            if (done) {
                done(success);
            }
        });
    }};

// Returns nothing, so the caller learns neither when the request ends nor how.
const base::Hook<void()>::Registrar kSaveHookForgetMe{
    game::GameHooks::RequestCloudForgetMe, [] { BaaSSaveBridge::RequestPrivacyForgetMeAsync(); }};

} // namespace

} // namespace online
