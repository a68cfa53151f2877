#pragma once
// IAnonymousAuthInfo: marks a sign result's kind for the authenticator. Both anonymous sign modes: Token is
// the anonymous device id (the same text as Id).

#include "online/client/ISignAuthInfo.h"

namespace online {

class IAnonymousAuthInfo : public virtual ISignAuthInfo {};

} // namespace online
