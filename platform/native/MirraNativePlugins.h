#pragma once
// MirraNativePlugins: the game's way to the device's native share sheet (the stand-in of
// runtime/sdk in this build, which only records each share). Static; main thread.

#include <string>

namespace platform {

class MirraNativePlugins {
public:
    // Offers the file with the body text (and an optional link and subject) to the apps that take
    // the type ("image/*"), through an app chooser with its title when chooser is set. A missing
    // file is refused with a log line and nothing is shared.
    static void ShareFileByNative(const std::string& body, const std::string& filePath, const std::string& link,
                                  const std::string& subject, const std::string& type, bool chooser,
                                  const std::string& chooserTitle);
};

} // namespace platform
