/*
 * Holds the event names as compile-time strings, so callers share one spelling.
 */
#pragma once
// LMKEvents: the event names of the publisher's own analytics, as the SDK expects them. Constants
// only.

namespace platform {

// Most values are the constant's name in camel case, as MISSION_STARTED gives "missionStarted",
// but not all are, so a value must not be generated from its name.
struct LMKEvents {
    static constexpr const char* TRANSACTION = "transaction";
    static constexpr const char* SUBSCRIPTION_STARTED = "subscriptionStarted";
    static constexpr const char* TUTORIAL_STEP = "tutorialStep";
    static constexpr const char* MAIN_SCREEN = "mainScreen";
    // An exception: plain camel case would give "excludeFromAbTest".
    static constexpr const char* EXCLUDE_FROM_AB_TEST = "excludeFromABTest";
    static constexpr const char* LEVEL_UP = "levelUp";
    static constexpr const char* MISSION_STARTED = "missionStarted";
    static constexpr const char* MISSION_COMPLETED = "missionCompleted";
    static constexpr const char* MISSION_ABANDONED = "missionAbandoned";
    static constexpr const char* MISSION_FAILED = "missionFailed";
    static constexpr const char* BLENDED_OBJECT_ON_SCREEN = "blendedObjectOnScreen";
    static constexpr const char* BLENDED_OBJECT_OFF_SCREEN = "blendedObjectOffScreen";
    static constexpr const char* AD_SHOW = "adShow";
    static constexpr const char* RATE_US_BUTTON = "rateUsButton";
    static constexpr const char* RATE_US_POPUP = "rateUsPopup";
    // Another exception: the value has a small a followed by capital TT, not "attDidShow".
    static constexpr const char* ATT_DID_SHOW = "aTTDidShow";
};

} // namespace platform
