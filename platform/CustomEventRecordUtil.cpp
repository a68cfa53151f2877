/*
 * Collects the player's values for the map's start-up event, copies them to the user properties
 * and records the event, all through EventMigrationUtil.
 */
#include "platform/CustomEventRecordUtil.h"

#include "platform/EventMigrationUtil.h"

#include <any>
#include <map>
#include <string>

namespace platform {

void CustomEventRecordUtil::RecordMainSceneStartedEvent() {
    EventMigrationUtil::Params parameters;
    parameters[EventMigrationUtil::PARAM_KEY_USER_LEVEL] = EventMigrationUtil::UserLevel();
    parameters[EventMigrationUtil::PARAM_KEY_SC_BALANCE] = EventMigrationUtil::SoftCurrencyBalance();
    parameters[EventMigrationUtil::PARAM_KEY_HC_BALANCE] = EventMigrationUtil::HardCurrencyBalance();
    parameters[EventMigrationUtil::PARAM_KEY_MEDALS_BALANCE] = EventMigrationUtil::MedalsBalance();
    // One id fills both keys; without an id both are absent, not empty.
    if (const auto userId = EventMigrationUtil::NakamaUserId()) {
        parameters[EventMigrationUtil::PARAM_KEY_NAKAMA_USER_ID] = *userId;
        parameters[EventMigrationUtil::PARAM_KEY_CLOUD_USER_ID] = *userId;
    }
    // This key is not in BaseParamKeys, so the device id travels with the event but does not
    // become a user property.
    parameters[EventMigrationUtil::PARAM_KEY_USER_ID] = EventMigrationUtil::NakamaClientUserId();
    // The player values stay in the event as well.
    if (const auto properties = EventMigrationUtil::ExtractUserProperties(
            &parameters, EventMigrationUtil::BaseParamKeys(), EventMigrationUtil::BaseParamKeys())) {
        // Skipped when no method for user properties is installed or no value has a text; the
        // event is still recorded.
        EventMigrationUtil::SetUserProperties(*properties);
    }
    EventMigrationUtil::RecordEvent("main_scene_started", &parameters);
}

} // namespace platform
