#pragma once
// UpdateRoleTextureSingal: raised with the role type after an avatar picture file was rewritten, so
// the profile popup and the contest profile panel reload it. One per engine world (Current()),
// shared by the profile button that writes the pictures and the views that show them.

#include "game/ui/RoleData.h"
#include "runtime/inject/Signal.h"

namespace game {

class UpdateRoleTextureSingal : public inject::Signal<RoleType> {
public:
    // The running engine world's signal.
    static UpdateRoleTextureSingal& Current();
};

} // namespace game
