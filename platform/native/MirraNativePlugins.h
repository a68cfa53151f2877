#pragma once
// MirraNativePlugins: the game's way to the device's native share sheet, the photo gallery and the
// installed apps (the stand-ins of runtime/sdk in this build). Static; main thread. The gallery
// routines call their end action exactly once.

#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace platform {

class MirraNativePlugins {
public:
    // Offers the file with the body text (and an optional link and subject) to the apps that take
    // the type ("image/*"), through an app chooser with its title when chooser is set. A missing
    // file is refused with a log line and nothing is shared.
    static void ShareFileByNative(const std::string& body, const std::string& filePath,
                                  const std::string& link, const std::string& subject,
                                  const std::string& type, bool chooser, const std::string& chooserTitle);

    // A routine: saves the video into the gallery's "video" folder as "Tintor__yyyyMMdd_HHmmss.mp4"
    // once the storage permission is granted, and answers whether it was (an empty path answers
    // false at once; the macOS editor answers at random after a second).
    static engine::Routine SaveVideoToGallary(std::string filePath, std::string fileName,
                                              std::function<void(bool)> endAction);
    // A routine: this build saves no pictures this way; it answers false at once.
    static engine::Routine SaveImageToGallary(std::string filePath, std::function<void(bool)> endAction);
    // Whether the app is there to share to; false in the macOS editor.
    static bool isAppAvailable(const std::string& appName);
    // Hands the video with the text straight to the Instagram app.
    static void ShareToInstagram(const std::string& shareBody, const std::string& filePath);
    static constexpr const char* InstagramPackage = "com.instagram.android";
};

} // namespace platform
