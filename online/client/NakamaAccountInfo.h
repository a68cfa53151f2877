#pragma once
// NakamaAccountInfo: the record of an account read: the account the server answered (absent after a
// failed read, when every member answers empty, false or 0) and which identities it links.

#include "online/client/IServerAccountInfo.h"
#include "online/client/NakamaResultInfo.h"
#include "runtime/gameserver/ApiAccount.h"

#include <optional>

namespace online {

class NakamaAccountInfo : public NakamaResultInfo, public IServerAccountInfo {
public:
    void set_ApiAccount(gameserver::ApiAccount account) { _apiAccount = std::move(account); }

    std::string Id() const override { return _apiAccount ? _apiAccount->user.id : std::string(); }
    std::string UserName() const override { return _apiAccount ? _apiAccount->user.username : std::string(); }
    std::string DisplayName() const override {
        return _apiAccount ? _apiAccount->user.display_name : std::string();
    }
    std::string AvatarUrl() const override {
        return _apiAccount ? _apiAccount->user.avatar_url : std::string();
    }
    std::string Metadata() const override { return _apiAccount ? _apiAccount->user.metadata : std::string(); }
    std::string LangTag() const override { return _apiAccount ? _apiAccount->user.lang_tag : std::string(); }
    std::string Location() const override { return _apiAccount ? _apiAccount->user.location : std::string(); }
    std::string Timezone() const override { return _apiAccount ? _apiAccount->user.timezone : std::string(); }
    bool IsLinkedSign(SignMode signMode) const override;
    bool IsLinkedSign(const std::shared_ptr<ISignAuthInfo>& signInfo) const override;
    bool IsLastLinkedSign(const std::shared_ptr<ISignAuthInfo>& signInfo) const override;
    std::string ToString() const override;

private:
    int LinkedSignCount() const;
    // A linked device whose id ends (or does not end) with "inactive".
    bool IsDeviceLinked(bool inactive) const;
    bool IsDeviceLinked(const std::string& deviceId) const;

    std::optional<gameserver::ApiAccount> _apiAccount;
};

} // namespace online
