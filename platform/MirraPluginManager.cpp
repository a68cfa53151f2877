/*
 * Passes permission, gallery, toast and notification requests to the device SDKs of the running
 * world. Only the permission request spans time; the others finish within the call.
 */
#include "platform/MirraPluginManager.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "runtime/sdk/NativeToastSdk.h"
#include "runtime/sdk/PhotoGallerySdk.h"

namespace platform {

// The parameters are taken by value so that the routine owns them across the wait, when the
// caller's strings may be gone.
engine::Routine MirraPluginManager::RequestPermission(std::string permission, std::string rationale,
                                                      std::function<void(bool)> endAction) {
    engine::Debug::Log("RequestPermission: [" + permission + "] " + rationale);
    // The device is asked after this wait, so endAction cannot run before the frame ends.
    co_yield engine::WaitForEndOfFrame{};
    const bool granted = sdk::DevicePermissionsSdk::Current().Request(permission);
    if (endAction) {
        endAction(granted);
    }
}

bool MirraPluginManager::SaveImageToPhotoAlbum(const std::string& path, const std::string& title) {
    return sdk::PhotoGallerySdk::Current().SaveImageToGallery(path, title);
}

void MirraPluginManager::ShowToast(const std::string& text, bool shortDuration) {
    sdk::NativeToastSdk::Current().ShowToast(text, shortDuration);
}

void MirraPluginManager::RegisterNotifications() {
    engine::Debug::Log("RegisterNotifications");
    // The answer is not used, so a refusal goes unnoticed here.
    sdk::DevicePermissionsSdk::Current().Request("notifications");
}

} // namespace platform
