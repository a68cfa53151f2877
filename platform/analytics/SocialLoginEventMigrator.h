#pragma once
// SocialLoginEventMigrator: "socialLogin" to "social_login", a social network sign-in.
// Owned by the before-geo preprocessor.

#include "platform/analytics/KeyedEventMigrator.h"

namespace platform {

class SocialLoginEventMigrator : public KeyedEventMigrator {
public:
    SocialLoginEventMigrator()
        : KeyedEventMigrator("socialLogin", "social_login",
                             {Key("socialType", "social_type"), Key("loginResult", "login_result")},
                             {EventMigrationUtil::MigrateBaseParams}) {}
};

} // namespace platform
