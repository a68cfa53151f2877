/*
 * Keeps a table of migrators keyed by the game event name each one handles, filled by the
 * constructor through RegisterMigrator. WillRecordEvent looks up the incoming event by name, runs
 * the one migrator found, and lets the event go on whatever happened. Exceptions from a migrator
 * end here, as log warnings.
 */
#include "platform/analytics/FirebaseEventBeforeGeoPreprocessor.h"

#include "platform/EventMigrationUtil.h"
#include "platform/analytics/AchievementEventMigrator.h"
#include "platform/analytics/CompetitionEventMigrator.h"
#include "platform/analytics/IAPPurchaseResponseMigrator.h"
#include "platform/analytics/LevelUpEventMigrator.h"
#include "platform/analytics/MissionAbandonedEventMigrator.h"
#include "platform/analytics/MissionAvailableEventMigrator.h"
#include "platform/analytics/MissionCompletedEventMigrator.h"
#include "platform/analytics/MissionFailedEventMigrator.h"
#include "platform/analytics/MissionStartedEventMigrator.h"
#include "platform/analytics/PopupEventMigrator.h"
#include "platform/analytics/ServerActionEventMigrator.h"
#include "platform/analytics/ShopClickedEventMigrator.h"
#include "platform/analytics/ShopEnteredEventMigrator.h"
#include "platform/analytics/SocialLoginEventMigrator.h"
#include "platform/analytics/TransactionEventMigrator.h"
#include "platform/analytics/TutorialSkipEventMigrator.h"
#include "platform/analytics/TutorialStepEventMigrator.h"

namespace platform {

namespace {
using Level = studio::LogUtil::LogLevel;

// Puts the class name before the method, so a line from WillRecordEvent is logged under
// "FirebaseEventBeforeGeoPreprocessor->WillRecordEvent".
void Log(Level level, const char* method, const std::string& message) {
    platform::EventMigrationUtil::Log(level, std::string("FirebaseEventBeforeGeoPreprocessor->") + method,
                                      message);
}
} // namespace

FirebaseEventBeforeGeoPreprocessor::FirebaseEventBeforeGeoPreprocessor() {
    // The order of these calls would matter only if two migrators named the same event, as the
    // earlier one would then keep the place.
    RegisterMigrator(std::make_shared<platform::IAPPurchaseResponseMigrator>());
    RegisterMigrator(std::make_shared<platform::TransactionEventMigrator>());
    RegisterMigrator(std::make_shared<platform::ServerActionEventMigrator>());
    RegisterMigrator(std::make_shared<platform::SocialLoginEventMigrator>());
    RegisterMigrator(std::make_shared<platform::ShopClickedEventMigrator>());
    RegisterMigrator(std::make_shared<platform::ShopEnteredEventMigrator>());
    RegisterMigrator(std::make_shared<platform::TutorialStepEventMigrator>());
    RegisterMigrator(std::make_shared<platform::TutorialSkipEventMigrator>());
    RegisterMigrator(std::make_shared<platform::AchievementEventMigrator>());
    RegisterMigrator(std::make_shared<platform::CompetitionEventMigrator>());
    RegisterMigrator(std::make_shared<platform::MissionAvailableEventMigrator>());
    RegisterMigrator(std::make_shared<platform::MissionStartedEventMigrator>());
    RegisterMigrator(std::make_shared<platform::MissionCompletedEventMigrator>());
    RegisterMigrator(std::make_shared<platform::MissionAbandonedEventMigrator>());
    RegisterMigrator(std::make_shared<platform::MissionFailedEventMigrator>());
    RegisterMigrator(std::make_shared<platform::LevelUpEventMigrator>());
    RegisterMigrator(std::make_shared<platform::PopupEventMigrator>());
}

FirebaseEventBeforeGeoPreprocessor::~FirebaseEventBeforeGeoPreprocessor() = default;

void FirebaseEventBeforeGeoPreprocessor::RegisterMigrator(
    std::shared_ptr<platform::IDDNAToFirebaseEventMigrator> migrator) {
    if (!migrator) {
        return;
    }
    // emplace leaves an existing entry alone, where assigning through [] would replace it. Moving
    // the pointer in the same call as TargetEventName is sound, because std::move is only a cast
    // and the name is made before emplace starts.
    _migrators.emplace(migrator->TargetEventName(), std::move(migrator));
}

bool FirebaseEventBeforeGeoPreprocessor::WillRecordEvent(analytics::CampaignEvent& event) {
    // The match is exact and case-sensitive: "levelUp" finds its migrator, while "level_up" finds
    // none and passes straight through.
    const auto it = _migrators.find(event.name);
    if (it == _migrators.end()) {
        return true;
    }
    Log(Level::Verbose, "WillRecordEvent", "migrate event: " + event.name);
    try {
        // If this throws, whatever the migrator did before the throw stands; nothing is rolled
        // back or tried again.
        it->second->MigrateEvent(event.parameters);
    } catch (const std::exception& e) {
        Log(Level::Warning, "WillRecordEvent", std::string("exception: ") + e.what());
    } catch (...) {
        // Reached for a thrown value that does not derive from std::exception and so has no what()
        // to log.
        Log(Level::Warning, "WillRecordEvent", "exception: unknown");
    }
    return true;
}

} // namespace platform
