#pragma once
// MirraNativePlugins: the game's way to the device's native share sheet (the stand-in of
// runtime/sdk in this build). Static; main thread.

#include <string>

namespace platform {

class MirraNativePlugins {
public:
    // Offers the file with the text to the apps that take the type ("image/*"). A missing file is
    // refused with a log line and nothing is shared.
    static void ShareFileByNative(const std::string& path, const std::string& text, const std::string& type);
};

} // namespace platform
