/*
 * Routes sign-in, sign-out and user-info calls to the signer registered for a sign mode.
 * RegisterSigner fills the _signers map; the calls that use a signer go through
 * GetSupportedSigner, which looks it up, asks whether it is supported and logs a warning when it
 * can't be used. The caller then gets an "unsupported" object, false, or no action rather than an
 * exception. Lookup never creates a signer, so registration has to come first. Logging and the
 * stored preferred mode go through the BaaSManager singleton.
 */
#include "online/client/SignController.h"

#include "online/client/AnonymousSigner.h"
#include "online/client/BaaSManager.h"
#include "online/client/DynamicAnonymousSigner.h"
#include "online/client/FacebookSigner.h"
#include "online/client/GoogleSigner.h"
#include "online/client/PersistentAnonymousSigner.h"
#include "online/client/UnsupportedSignAuthInfo.h"
#include "online/client/UnsupportedSignUserInfo.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"

namespace online {

namespace {

Logger& SignControllerLog() {
    return BaaSManager::Instance()->Logger();
}

std::string SignControllerBool(bool value) {
    return value ? "True" : "False";
}

} // namespace

// A missing preference reads as 0, which is SignMode::None. The stored number is cast as it is, so
// a value without an enumerator comes back unchanged.
SignMode SignController::PreferredSignMode() const {
    return static_cast<SignMode>(BaaSManager::Instance()->Prefs().GetInt(PREFS_KEY_SIGN_MODE, 0));
}

void SignController::set_PreferredSignMode(SignMode mode) {
    BaaSManager::Instance()->Prefs().SetInt(PREFS_KEY_SIGN_MODE, static_cast<int>(mode));
}

// Returns the signer that ends up in use for the mode, which may not be the one passed in: an
// existing one wins unless replaceExists is true, and a null signer is replaced by the mode's
// default. The map key is signMode itself; the signer's own Mode() is not consulted.
std::shared_ptr<ISigner> SignController::RegisterSigner(SignMode signMode, std::shared_ptr<ISigner> signer,
                                                        bool replaceExists) {
    const std::string mode = SignModeName(signMode);
    if (!replaceExists) {
        if (auto existing = GetSigner(signMode)) {
            SignControllerLog().LogWarning(base::Format("{0}->{1}: sign mode [{2}]: signer [{3}] ALREADY exists",
                                          "SignController", "RegisterSigner", mode, existing->TypeName()));
            return existing;
        }
    }
    // Reached with no signer in the way or with leave to replace it. For None or Apple there is no
    // default, so a null signer ends in nullptr and whatever was registered stays in place.
    if (!signer) {
        signer = GetDefaultSigner(signMode);
        if (!signer) {
            SignControllerLog().LogError(base::Format("{0}->{1}: sign mode [{2}]: can NOT register null signer",
                                        "SignController", "RegisterSigner", mode));
            return nullptr;
        }
        SignControllerLog().LogVerbose(base::Format("{0}->{1}: sign mode [{2}]: register default signer [{3}]",
                                      "SignController", "RegisterSigner", mode, signer->TypeName()));
    }
    SignControllerLog().LogInfo(base::Format("{0}->{1}: sign mode [{2}]: signer [{3}] registered", "SignController",
                               "RegisterSigner", mode, signer->TypeName()));
    // Assignment through operator[] both adds and replaces. The previous signer lives on for as
    // long as someone else shares it.
    _signers[signMode] = signer;
    return signer;
}

// Erasing a mode that has no signer does nothing.
void SignController::UnRegisterSigner(SignMode signMode) {
    _signers.erase(signMode);
}

std::shared_ptr<ISigner> SignController::GetSigner(SignMode signMode) const {
    auto it = _signers.find(signMode);
    return it == _signers.end() ? nullptr : it->second;
}

// Makes a new signer on each call and does not register it; RegisterSigner does that. Modes that
// fall to the default branch must be registered with a signer of the caller's own.
std::shared_ptr<ISigner> SignController::GetDefaultSigner(SignMode signMode) {
    switch (signMode) {
    case SignMode::PersistentAnonymous:
        return std::make_shared<PersistentAnonymousSigner>();
    case SignMode::DynamicAnonymous:
        return std::make_shared<DynamicAnonymousSigner>();
    case SignMode::Facebook:
        return std::make_shared<FacebookSigner>();
    case SignMode::Google:
        return std::make_shared<GoogleSigner>();
    default:
        return nullptr;
    }
}

// The common gate of the calls below: a non-null result means registered and supported at this
// moment. funcKey is the caller's name and serves the log text only.
std::shared_ptr<ISigner> SignController::GetSupportedSigner(const std::string& funcKey,
                                                            SignMode signMode) const {
    auto signer = GetSigner(signMode);
    if (!signer) {
        SignControllerLog().LogWarning(base::Format("{0}->{1}: signer for sign mode [{2}] is NOT registered",
                                      "SignController", funcKey, SignModeName(signMode)));
        return nullptr;
    }
    if (!signer->IsSupported()) {
        SignControllerLog().LogWarning(base::Format("{0}->{1}: sign mode [{2}] is NOT supported", "SignController", funcKey,
                                      SignModeName(signMode)));
        return nullptr;
    }
    return signer;
}

// Asking about an unusable mode also logs the gate's warning, so frequent polling shows up in the
// log.
bool SignController::IsSignSupported(SignMode signMode) const {
    return GetSupportedSigner("IsSignSupported", signMode) != nullptr;
}

bool SignController::IsUserAvatarSupported(SignMode signMode) const {
    auto signer = GetSupportedSigner("IsUserAvatarSupported", signMode);
    // The null test must come first, as UserInfoType is asked of the signer itself.
    return signer && signer->UserInfoType().isAvatarInfo;
}

bool SignController::IsSignedIn(SignMode signMode) const {
    auto signer = GetSupportedSigner("IsSignedIn", signMode);
    if (!signer) {
        return false;
    }
    const bool signedIn = signer->IsSignedIn();
    SignControllerLog().LogVerbose(base::Format("{0}->{1}: mode: {2}, signed in: {3}", "SignController", "IsSignedIn",
                                  SignModeName(signMode), SignControllerBool(signedIn)));
    return signedIn;
}

// An unusable mode gives an UnsupportedSignAuthInfo, but a usable signer's answer is passed on as
// it is, null included; the log line below guards against that null, and callers should too.
std::shared_ptr<ISignAuthInfo> SignController::GetSignInfo(SignMode signMode) const {
    auto signer = GetSupportedSigner("GetSignInfo", signMode);
    if (!signer) {
        return std::make_shared<UnsupportedSignAuthInfo>(signMode);
    }
    auto info = signer->AuthInfo();
    SignControllerLog().LogVerbose(base::Format("{0}->{1}: mode: {2}, sign info: {3}", "SignController", "GetSignInfo",
                                  SignModeName(signMode), info ? info->ToString() : std::string()));
    return info;
}

// For an unusable mode endAction runs at once, inside this call, so the caller must be ready for
// it before SignIn returns. An empty endAction is allowed there. Otherwise the signer takes over
// the callback, and when it runs is the signer's matter.
void SignController::SignIn(SignMode signMode, bool explicitly, ISigner::AuthAction endAction) {
    auto signer = GetSupportedSigner("SignIn", signMode);
    if (!signer) {
        if (endAction) {
            endAction(std::make_shared<UnsupportedSignAuthInfo>(signMode));
        }
        return;
    }
    SignControllerLog().LogVerbose(base::Format("{0}->{1}: sign in, mode: {2}, explicitly: {3}", "SignController", "SignIn",
                                  SignModeName(signMode), SignControllerBool(explicitly)));
    signer->SignIn(explicitly, std::move(endAction));
}

async::Task<std::shared_ptr<ISignAuthInfo>> SignController::SignInAsync(SignMode signMode, bool explicitly) {
    auto signer = GetSupportedSigner("SignInAsync", signMode);
    if (!signer) {
        // Declared as a pointer to the interface so that FromResult gets exactly the task's result
        // type. The task is already complete, so awaiting code takes the same path as with a real
        // signer.
        std::shared_ptr<ISignAuthInfo> unsupported = std::make_shared<UnsupportedSignAuthInfo>(signMode);
        return async::Task<std::shared_ptr<ISignAuthInfo>>::FromResult(std::move(unsupported));
    }
    SignControllerLog().LogVerbose(base::Format("{0}->{1}: sign in, mode: {2}, explicitly: {3}", "SignController",
                                  "SignInAsync", SignModeName(signMode), SignControllerBool(explicitly)));
    return signer->SignInAsync(explicitly);
}

// Without a usable signer this ends after the gate's warning; the caller is not told.
void SignController::SignOut(SignMode signMode) {
    auto signer = GetSupportedSigner("SignOut", signMode);
    if (!signer) {
        return;
    }
    SignControllerLog().LogVerbose(
        base::Format("{0}->{1}: sign out, mode: {2}", "SignController", "SignOut", SignModeName(signMode)));
    signer->SignOut();
}

// For an unusable mode only endAction runs, with the unsupported object and before this call
// returns; partAction is dropped without being called.
void SignController::RequestUserInfo(SignMode signMode, ISigner::UserAction partAction,
                                     ISigner::UserAction endAction) {
    auto signer = GetSupportedSigner("RequestUserInfo", signMode);
    if (!signer) {
        if (endAction) {
            endAction(std::make_shared<UnsupportedSignUserInfo>(signMode));
        }
        return;
    }
    SignControllerLog().LogVerbose(
        base::Format("{0}->{1}: mode: {2}", "SignController", "RequestUserInfo", SignModeName(signMode)));
    signer->RequestUserInfo(std::move(partAction), std::move(endAction));
}

// As in SignInAsync, an unusable mode yields a finished task holding the unsupported object;
// partAction is then never called.
async::Task<std::shared_ptr<ISignUserInfo>>
SignController::RequestUserInfoAsync(SignMode signMode, ISigner::UserAction partAction) {
    auto signer = GetSupportedSigner("RequestUserInfoAsync", signMode);
    if (!signer) {
        std::shared_ptr<ISignUserInfo> unsupported = std::make_shared<UnsupportedSignUserInfo>(signMode);
        return async::Task<std::shared_ptr<ISignUserInfo>>::FromResult(std::move(unsupported));
    }
    SignControllerLog().LogVerbose(base::Format("{0}->{1}: mode: {2}", "SignController", "RequestUserInfoAsync",
                                  SignModeName(signMode)));
    return signer->RequestUserInfoAsync(std::move(partAction));
}

std::string SignController::AnonymousDeviceId() const {
    // A cast of a null pointer gives null, so a missing signer, an unsupported one and one that is
    // not an AnonymousSigner all end in the system's device identifier. A SpecificAnonymousSigner
    // registered for this mode passes the cast and answers with its own id.
    auto anonymous = std::dynamic_pointer_cast<AnonymousSigner>(
        GetSupportedSigner("AnonymousDeviceId", SignMode::PersistentAnonymous));
    return anonymous ? anonymous->DeviceId() : engine::SystemInfo::deviceUniqueIdentifier();
}

// Builds the info for a given device id through the PersistentAnonymous signer, with the status
// Completed passed in directly rather than taken from a sign-in. deviceId need not equal
// AnonymousDeviceId().
std::shared_ptr<ISignAuthInfo> SignController::MakeAnonymousAuthInfo(const std::string& deviceId) const {
    auto anonymous = std::dynamic_pointer_cast<AnonymousSigner>(
        GetSupportedSigner("MakeAnonymousAuthInfo", SignMode::PersistentAnonymous));
    if (!anonymous) {
        return std::make_shared<UnsupportedSignAuthInfo>(SignMode::PersistentAnonymous);
    }
    return anonymous->CreateAuthInfo(ResultStatus::Completed, "", deviceId);
}

} // namespace online
