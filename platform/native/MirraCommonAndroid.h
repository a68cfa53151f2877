#pragma once
// MirraCommonAndroid: the studio's common plug-in on Android: the device's current language and
// whether an app is installed. Off Android there is no plug-in: "en-US" and false. The share events
// can be subscribed to; nothing raises them yet. Static; main thread only.

#include "runtime/base/Event.h"

#include <string>

namespace platform {

class MirraCommonAndroid {
public:
    static bool IsAppInstalled(const std::string& packageName);
    static std::string GetCurrentLanguage();

    static base::Event<>& shareContentSucceeded();
    static base::Event<>& shareContentCancelled();
    static base::Event<const std::string&>& shareContentFailed();
};

} // namespace platform
