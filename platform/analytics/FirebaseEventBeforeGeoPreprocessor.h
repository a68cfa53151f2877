#pragma once
// FirebaseEventBeforeGeoPreprocessor: the campaign engine's before-geo preprocessor. For an event
// whose name has a registered migrator it runs the migrator, which reads the event's parameters
// (never changing them) and records events of its own for the app-analytics target; then the game
// event goes on unchanged, whatever the geo filter later decides. A failing migrator is logged and
// never holds the event back. It registers the game's seventeen migrators when made. Owned by the
// campaign manager.

#include "analytics/IEventPreprocessor.h"

#include <map>
#include <memory>

namespace platform {
class IDDNAToFirebaseEventMigrator;
}

namespace platform {

class FirebaseEventBeforeGeoPreprocessor : public analytics::IEventPreprocessor {
public:
    FirebaseEventBeforeGeoPreprocessor();
    ~FirebaseEventBeforeGeoPreprocessor() override;

    std::string TypeName() const override { return "FirebaseEventBeforeGeoPreprocessor"; }
    // Always true.
    bool WillRecordEvent(analytics::CampaignEvent& event) override;
    // A migrator for an event that already has one is skipped: the first one wins.
    void RegisterMigrator(std::shared_ptr<platform::IDDNAToFirebaseEventMigrator> migrator);
    bool HasMigrator(const std::string& eventName) const { return _migrators.count(eventName) > 0; }

private:
    std::map<std::string, std::shared_ptr<platform::IDDNAToFirebaseEventMigrator>> _migrators;
};

} // namespace platform
