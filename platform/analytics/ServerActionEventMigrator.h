#pragma once
// ServerActionEventMigrator: "serverAction" to "server_action", the outcome of a game-server
// sign-in or link. It keeps the game-server user ids in the event as well as in the user
// properties.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class ServerActionEventMigrator : public KeyedEventMigrator {
public:
    ServerActionEventMigrator()
        : KeyedEventMigrator("serverAction", "server_action",
                             {Key("authenticationType", "authentication_type"),
                              Key("authenticationResult", "authentication_result"),
                              Key("isInitiator", "isInitiator"), Key("clientUserId", "client_user_id")},
                             {EventMigrationUtil::MigrateBaseParams}) {}
    std::set<std::string> KeepParamKeys() const override {
        return {EventMigrationUtil::PARAM_KEY_NAKAMA_USER_ID, EventMigrationUtil::PARAM_KEY_CLOUD_USER_ID};
    }
};

} // namespace platform
