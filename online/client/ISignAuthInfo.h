#pragma once
// ISignAuthInfo: what a signer answers when the player signed in on the device: the sign mode, the
// identity's id and its token (for anonymous modes the device id, twice). The kind of identity is
// told by the marker interfaces IAnonymousAuthInfo, IFacebookAuthInfo, IAppleAuthInfo and
// IGoogleAuthInfo; the authenticator sends each kind its own way. Its text form masks the token.

#include "online/client/IResultInfo.h"
#include "online/client/SignMode.h"

#include <string>

namespace online {

class ISignAuthInfo : public virtual IResultInfo {
public:
    virtual SignMode Mode() const = 0;
    virtual std::string Id() const = 0;
    virtual std::string Token() const = 0;
};

} // namespace online
