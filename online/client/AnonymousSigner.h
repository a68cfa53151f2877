#pragma once
// AnonymousSigner: the base of the anonymous signers, which sign in with an id of this device. The
// first sign-in keeps the device id as the saved id (in memory or in the prefs, by kind) and later
// sign-ins answer the saved one, so an identity outlives a change of the device's identifier.
// Sign-ins complete before SignIn returns; `explicitly` makes no difference. Owned by the sign
// controller.

#include "online/client/AnonymousAuthInfo.h"
#include "online/client/AnonymousUserInfo.h"
#include "online/client/ISigner.h"

#include <memory>
#include <string>

namespace online {

class AnonymousSigner : public ISigner {
public:
    bool IsSupported() override { return true; }
    bool IsSignedIn() override { return !SavedId().empty(); }
    std::shared_ptr<ISignAuthInfo> AuthInfo() override;
    void SignIn(bool explicitly, AuthAction endAction) override;
    async::Task<std::shared_ptr<ISignAuthInfo>> SignInAsync(bool explicitly) override;
    void SignOut() override;
    SignUserInfoType UserInfoType() const override { return {"AnonymousUserInfo", false}; }
    void RequestUserInfo(UserAction partAction, UserAction endAction) override;
    async::Task<std::shared_ptr<ISignUserInfo>> RequestUserInfoAsync(UserAction partAction) override;

    virtual SignMode Mode() const = 0;
    // The id a first sign-in saves: the device's identifier followed by the settings' id suffix.
    virtual std::string DeviceId() const;
    virtual std::string SavedId() const = 0;
    virtual void set_SavedId(const std::string& id) = 0;

    // Faulted "no device id" with no id when deviceId is empty, whatever status was asked.
    std::shared_ptr<AnonymousAuthInfo> CreateAuthInfo(ResultStatus status, const std::string& message = {},
                                                      const std::string& deviceId = {}) const;
    // The name is "Anonymous-" and a tag derived from the device id, never the id itself: names are
    // shown to other players.
    std::shared_ptr<AnonymousUserInfo> CreateUserInfo(const std::string& deviceId) const;
    // The tag of a device id in names: 12 hex digits of its SHA-256.
    static std::string NameTag(const std::string& deviceId);
};

} // namespace online
