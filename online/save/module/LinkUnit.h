#pragma once
// LinkUnit: the social sign-in identities linked to the cloud-save account, their link flows and
// prompts. Owned by BaaSSaveManager for the process. This build has the calls the manager's
// life cycle makes; the link records and flows come later.

#include "online/client/SignMode.h"

namespace online {

class LinkUnit {
public:
    LinkUnit() = default;
    virtual ~LinkUnit();
    LinkUnit(const LinkUnit&) = delete;
    LinkUnit& operator=(const LinkUnit&) = delete;

    // Loads the stored linked-sign record.
    virtual void LoadLinkedSignInfos();
    // Signs out of the anonymous and linked sign modes and clears the linked-sign record.
    virtual void Reset();
    // The mode the player linked last; None without a record.
    virtual SignMode LastLinkedSignMode() const { return SignMode::None; }
};

} // namespace online
