#pragma once
// IDDNALaunch: an analytics event record that can be launched on MirraDDNASignals' launch signal.
// The record is built by its event builder and shared with the signal's listeners for the dispatch.

#include "analytics/GameDDNAServerData.h"

#include <any>
#include <string>

namespace analytics {

class IDDNALaunch {
public:
    virtual ~IDDNALaunch() = default;
    // The event name and parameters as they go out.
    virtual GameDDNAServerData GetServerData() const = 0;
    // Adds (or replaces) one parameter.
    virtual void AddOriginData(const std::string& key, std::any value) = 0;
};

} // namespace analytics
