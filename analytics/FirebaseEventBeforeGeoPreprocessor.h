#pragma once
// FirebaseEventBeforeGeoPreprocessor: the campaign engine's before-geo preprocessor. For an event
// whose name has a registered migrator it runs the migrator, which reads the event's parameters
// (never changing them) and records events of its own for the app-analytics target; then the game
// event goes on unchanged, whatever the geo filter later decides. Owned by the campaign manager.

#include "analytics/IEventPreprocessor.h"

#include <functional>

namespace analytics {

class FirebaseEventBeforeGeoPreprocessor : public IEventPreprocessor {
public:
    using Migrator = std::function<void(const std::map<std::string, std::any>& parameters)>;

    std::string TypeName() const override { return "FirebaseEventBeforeGeoPreprocessor"; }
    bool WillRecordEvent(CampaignEvent& event) override {
        if (auto it = _migrators.find(event.name); it != _migrators.end() && it->second) {
            it->second(event.parameters);
        }
        return true;
    }
    // A later migrator for the same event replaces the earlier one.
    void RegisterMigrator(const std::string& eventName, Migrator migrator) {
        _migrators[eventName] = std::move(migrator);
    }

private:
    std::map<std::string, Migrator> _migrators;
};

} // namespace analytics
