#pragma once
// IAppleAuthInfo: marks a sign result's kind for the authenticator. An Apple sign-in: Token is its identity
// token. No signer of this client makes one.

#include "online/client/ISignAuthInfo.h"

namespace online {

class IAppleAuthInfo : public virtual ISignAuthInfo {};

} // namespace online
