#pragma once
// GameModuleUtil: the game services' tagged logger ("[MW Game]" through the studio logger, each
// key prefixed by its service's name) and the names of the sources external information comes
// from, which the receivers pass to the extra-information manager with each payload. Static.

#include "studio/core/logging/LogUtil.h"

#include <string>

namespace game {

class GameModuleUtil {
public:
    static constexpr const char* LOG_TAG = "[MW Game]";

    static constexpr const char* EXTERNAL_SOURCE_DDNA_PUSH = "pushNotification";
    static constexpr const char* EXTERNAL_SOURCE_DEEP_LINK = "appsFlyerOneLink";
    static constexpr const char* EXTERNAL_SOURCE_LOCAL_NOTIFICATION = "localNotification";
    static constexpr const char* EXTERNAL_SOURCE_EVENT_TRIGGER = "eventTrigger";
    static constexpr const char* EXTERNAL_SOURCE_IN_APP_MESSAGING = "firebaseInAppMessaging";

    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message) {
        studio::LogUtil::Log(LOG_TAG, level, key, message);
    }
};

} // namespace game
