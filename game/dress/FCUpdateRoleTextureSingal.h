#pragma once
// FCUpdateRoleTextureSingal: raised with the avatar whose picture changed; the profile popups
// reload it. Bound by the fashion-contest module.

#include "game/ui/RoleData.h"
#include "runtime/inject/Signal.h"

namespace game {

class FCUpdateRoleTextureSingal : public inject::Signal<RoleType> {};

} // namespace game
