#pragma once
// IServerAccountInfo: a snapshot of the session's account: the user's profile and which sign-in
// identities are linked to it. Not refreshed by later links; read it again after a change. A fault
// is reported in a NakamaAccountInfo.

#include "online/client/IResultInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "online/client/SignMode.h"

#include <memory>
#include <string>

namespace online {

class NakamaAccountInfo;

class IServerAccountInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaAccountInfo;

    // Each empty when the account or its user is absent.
    virtual std::string Id() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string AvatarUrl() const = 0;
    // The metadata JSON text as the server keeps it.
    virtual std::string Metadata() const = 0;
    virtual std::string LangTag() const = 0;
    virtual std::string Location() const = 0;
    virtual std::string Timezone() const = 0;
    // Whether the account has an identity of that mode (devices ending "inactive" are dynamic ones).
    virtual bool IsLinkedSign(SignMode signMode) const = 0;
    // Whether this very identity is linked (by its link id when it has one, else its id).
    virtual bool IsLinkedSign(const std::shared_ptr<ISignAuthInfo>& signInfo) const = 0;
    // Linked, and the account has fewer than 2 identities: the server refuses to unlink it.
    virtual bool IsLastLinkedSign(const std::shared_ptr<ISignAuthInfo>& signInfo) const = 0;
};

} // namespace online
