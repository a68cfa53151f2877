#pragma once
// IGoogleAuthInfo: marks a sign result's kind for the authenticator. A games-platform sign-in: Token is the
// access token the platform gave.

#include "online/client/ISignAuthInfo.h"

namespace online {

class IGoogleAuthInfo : public virtual ISignAuthInfo {};

} // namespace online
