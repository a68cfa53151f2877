#pragma once
// ISignAuthLinkInfo: a sign result that learns, after authenticating or linking, the id under which
// the game server knows the identity (the games platform's id).

#include "online/client/ISignAuthInfo.h"

#include <string>

namespace online {

class ISignAuthLinkInfo : public virtual ISignAuthInfo {
public:
    virtual std::string LinkId() const = 0;
    virtual void set_LinkId(std::string linkId) = 0;
};

} // namespace online
