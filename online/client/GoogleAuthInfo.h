#pragma once
// GoogleAuthInfo: the sign info of the games-platform signer: the platform's player id, the access
// token the authenticator sends, and the link id under which the game server knows the account
// (filled by the authenticator after it authenticated or linked). Its text form never carries the
// token.

#include "online/client/IGoogleAuthInfo.h"
#include "online/client/ISignAuthLinkInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class GoogleAuthInfo : public ResultInfo, public IGoogleAuthInfo, public ISignAuthLinkInfo {
public:
    SignMode Mode() const override { return SignMode::Google; }
    std::string Id() const override { return id_; }
    void set_Id(std::string id) { id_ = std::move(id); }
    std::string LinkId() const override { return linkId_; }
    void set_LinkId(std::string linkId) override { linkId_ = std::move(linkId); }
    std::string Token() const override { return token_; }
    void set_Token(std::string token) { token_ = std::move(token); }
    std::string ToString() const override;

private:
    std::string id_;
    std::string linkId_;
    std::string token_;
};

} // namespace online
