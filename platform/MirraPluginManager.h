#pragma once
// MirraPluginManager: the studio's way to the device's native plug-ins: the run-time permission
// prompt, the photo gallery, the toast and the push registration. Here they are the stand-ins of runtime/sdk. Static and
// stateless; main thread.

#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace platform {

class MirraPluginManager {
public:
    // A frame-stepped routine: logs "RequestPermission: [<permission>] <rationale>", waits for the end
    // of the frame and calls endAction (when given) with the device's answer. The stand-in refuses
    // every permission a test has not granted.
    static engine::Routine RequestPermission(std::string permission, std::string rationale,
                                             std::function<void(bool)> endAction);
    // Copies the picture file into the photo gallery under the title; true when it got there.
    static bool SaveImageToPhotoAlbum(const std::string& path, const std::string& title);
    // A short (or long) native toast with the text.
    static void ShowToast(const std::string& text, bool shortDuration);
    // Registers the app for push notifications: asks the device for the notification permission
    // (the stand-in records the request as "notifications").
    static void RegisterNotifications();
};

} // namespace platform
