#pragma once
// SignController: the signers of the client by sign mode. It finds the supported signer for each
// request, answers the unsupported records when there is none (every callback is still called,
// at once), and keeps the preferred sign mode under "mw_baas_sign_mode". Owned by BaaSManager,
// which forwards its sign-in family here; made with no signer. Main thread only.

#include "online/client/ISigner.h"
#include "online/client/SignMode.h"

#include <map>
#include <memory>
#include <string>

namespace online {

class SignController {
public:
    static constexpr const char* PREFS_KEY_SIGN_MODE = "mw_baas_sign_mode";

    SignController() = default;

    // None on a fresh install.
    SignMode PreferredSignMode() const;
    void set_PreferredSignMode(SignMode mode);

    // The signer now registered for the mode: the existing one unless replaceExists, else the one
    // given or the mode's default signer; null when there is neither.
    std::shared_ptr<ISigner> RegisterSigner(SignMode signMode, std::shared_ptr<ISigner> signer = nullptr,
                                            bool replaceExists = false);
    void UnRegisterSigner(SignMode signMode);
    std::shared_ptr<ISigner> GetSigner(SignMode signMode) const;
    // A new signer of the mode's default kind, or null (None, Apple).
    static std::shared_ptr<ISigner> GetDefaultSigner(SignMode signMode);
    // The registered signer when it is supported; null with a warning naming funcKey otherwise.
    std::shared_ptr<ISigner> GetSupportedSigner(const std::string& funcKey, SignMode signMode) const;

    bool IsSignSupported(SignMode signMode) const;
    bool IsUserAvatarSupported(SignMode signMode) const;
    bool IsSignedIn(SignMode signMode) const;
    std::shared_ptr<ISignAuthInfo> GetSignInfo(SignMode signMode) const;
    void SignIn(SignMode signMode, bool explicitly, ISigner::AuthAction endAction);
    async::Task<std::shared_ptr<ISignAuthInfo>> SignInAsync(SignMode signMode, bool explicitly);
    void SignOut(SignMode signMode);
    void RequestUserInfo(SignMode signMode, ISigner::UserAction partAction, ISigner::UserAction endAction);
    async::Task<std::shared_ptr<ISignUserInfo>> RequestUserInfoAsync(SignMode signMode,
                                                                     ISigner::UserAction partAction);

    // The persistent anonymous signer's device id, else the device's bare identifier. A secret:
    // never log it in full.
    std::string AnonymousDeviceId() const;
    // An anonymous sign info for a device id kept elsewhere; unsupported without an anonymous
    // signer for PersistentAnonymous.
    std::shared_ptr<ISignAuthInfo> MakeAnonymousAuthInfo(const std::string& deviceId) const;

private:
    std::map<SignMode, std::shared_ptr<ISigner>> _signers;
};

} // namespace online
