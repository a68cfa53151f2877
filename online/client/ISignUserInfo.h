#pragma once
// ISignUserInfo: the profile a signer answers for its signed-in identity (id and display name).
// Records are shared by pointer; whoever holds one owns it.

#include "online/client/IResultInfo.h"

#include <string>

namespace online {

class ISignUserInfo : public virtual IResultInfo {
public:
    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
};

} // namespace online
