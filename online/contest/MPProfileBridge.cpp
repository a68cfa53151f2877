/*
 * Passes a profile update on to an updater function installed from outside; with none installed,
 * the request is logged and answered with false at once.
 */
#include "online/contest/MPProfileBridge.h"

#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct ProfileBridgeWorld {
    MPProfileBridge::Updater updater;
};
} // namespace

void MPProfileBridge::UpdateProfileAwesome(Done done) {
    const Updater& updater = studio::detail::World<ProfileBridgeWorld>().updater;
    if (!updater) {
        engine::Debug::Log("MPProfileBridge->UpdateProfileAwesome: no contest server connection; nothing updated");
        if (done) {
            done(false);
        }
        return;
    }
    // From here the updater is in charge of calling done; an empty done is handed on as it is.
    updater(std::move(done));
}

void MPProfileBridge::set_AwesomeUpdater(Updater updater) {
    studio::detail::World<ProfileBridgeWorld>().updater = std::move(updater);
}

void MPProfileBridge::UpdateProfileData() {
    // The outcome is dropped.
    UpdateProfileAwesome([](bool) {});
}

} // namespace online
