#pragma once
// IEventPreprocessor: a step the campaign engine runs over each analytics event before sending it
// (before the player's geography is known, or always). Owned by the campaign manager.

#include <string>

namespace analytics {

class IEventPreprocessor {
public:
    virtual ~IEventPreprocessor() = default;
    virtual std::string TypeName() const = 0;
};

} // namespace analytics
