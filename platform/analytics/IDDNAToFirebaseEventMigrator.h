#pragma once
// IDDNAToFirebaseEventMigrator: turns one of the game's camel-case analytics events into events of
// the app-analytics vocabulary. The before-geo preprocessor owns one per game event name and runs
// it for every such event it sees.

#include <any>
#include <map>
#include <string>

namespace platform {

class IDDNAToFirebaseEventMigrator {
public:
    virtual ~IDDNAToFirebaseEventMigrator() = default;
    // The game event it handles.
    virtual std::string TargetEventName() const = 0;
    // Reads the event's parameters (never changing them) and records zero or more events.
    virtual void MigrateEvent(const std::map<std::string, std::any>& parameters) = 0;
};

} // namespace platform
