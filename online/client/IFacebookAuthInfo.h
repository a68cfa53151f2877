#pragma once
// IFacebookAuthInfo: marks a sign result's kind for the authenticator. A social-network sign-in: Id is the
// network's user id, Token its access token.

#include "online/client/ISignAuthInfo.h"

namespace online {

class IFacebookAuthInfo : public virtual ISignAuthInfo {};

} // namespace online
