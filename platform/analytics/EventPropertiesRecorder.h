#pragma once
// EventPropertiesRecorder: the base of every event migrator. Recording an event first moves the
// user-property keys out of it into the player's user properties (a migrator may keep some of them
// in the event as well), then sends it to the app-analytics target.

#include <any>
#include <map>
#include <set>
#include <string>

namespace platform {

class EventPropertiesRecorder {
public:
    virtual ~EventPropertiesRecorder() = default;

    static const std::set<std::string>& UserPropertyKeys();
    // The user-property keys that also stay in the event; none unless a migrator says so.
    virtual std::set<std::string> KeepParamKeys() const { return {}; }

protected:
    void RecordEventAndUserProperties(const std::string& eventName,
                                      std::map<std::string, std::any> parameters);
};

} // namespace platform
