#pragma once
// IEventPreprocessor: a step the campaign engine runs over each recorded analytics event before
// handing it to its record bridge (before the player's geo filter, or after it). A preprocessor may
// change the event; answering false drops it. Owned by the campaign manager. CampaignEvent is the
// event as the campaign engine holds it.

#include <any>
#include <map>
#include <string>

namespace analytics {

struct CampaignEvent {
    std::string name;
    std::map<std::string, std::any> parameters;
};

class IEventPreprocessor {
public:
    virtual ~IEventPreprocessor() = default;
    virtual std::string TypeName() const = 0;
    // Whether the event goes on.
    virtual bool WillRecordEvent(CampaignEvent& event) = 0;
};

} // namespace analytics
