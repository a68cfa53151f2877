#include "online/client/GoogleSigner.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "platform/GoogleSignInManager.h"

namespace online {

namespace {

platform::GoogleSignInManager& Manager() {
    return *platform::GoogleSignInManager::Instance();
}

std::string GoogleSignerBool(bool value) {
    return value ? "True" : "False";
}

} // namespace

void GoogleSigner::Log(LogLevel logLevel, const std::string& methodKey, const std::string& message) const {
    BaaSManager::Instance()->Logger().Log(logLevel, "GoogleSigner->" + methodKey + ": " + message);
}

bool GoogleSigner::IsSignedIn() {
    return Manager().IsSignedIn();
}

std::shared_ptr<GoogleAuthInfo> GoogleSigner::CreateAuthInfo(ResultStatus status,
                                                             const std::string& message) const {
    std::string text = message;
    if (!IsAccessTokenValid()) {
        text = text.empty() ? "empty user token" : text + "; " + "empty user token";
        if (status == ResultStatus::Completed) {
            status = ResultStatus::Faulted;
        }
    }
    auto info = std::make_shared<GoogleAuthInfo>();
    info->set_Status(status);
    info->set_Message(text);
    info->set_Id(UserId());
    info->set_Token(AccessToken());
    return info;
}

void GoogleSigner::SignIn(bool explicitly, AuthAction endAction) {
    Log(LogLevel::Verbose, "SignIn", base::Format("explicitly: {0}", GoogleSignerBool(explicitly)));
    if (Manager().IsSignedIn()) {
        Log(LogLevel::Verbose, "SignIn", "already signed in, request access token");
        RequestAccessToken(explicitly, std::move(endAction));
        return;
    }
    Log(LogLevel::Verbose, "SignIn", base::Format("authenticate, explicitly: {0}", GoogleSignerBool(explicitly)));
    Manager().SignIn(explicitly, [self = shared_from_this(), explicitly,
                                  endAction = std::move(endAction)](platform::SignInStatus status) mutable {
        if (status == platform::SignInStatus::Success) {
            self->Log(LogLevel::Verbose, "SignIn", "sign in success, request access token");
            self->RequestAccessToken(explicitly, std::move(endAction));
            return;
        }
        self->Log(LogLevel::Verbose, "SignIn",
                  base::Format("sign in status: {0}, return directly", platform::SignInStatusName(status)));
        auto info = status == platform::SignInStatus::Canceled
                        ? self->CreateAuthInfo(ResultStatus::Cancelled, "sign in cancelled")
                        : self->CreateAuthInfo(ResultStatus::Faulted, "sign in faulted");
        if (endAction) {
            endAction(info);
        }
    });
}

void GoogleSigner::RequestAccessToken(bool explicitly, AuthAction endAction) {
    Log(LogLevel::Verbose, "RequestAccessToken",
        base::Format("request access token, explicitly: {0}", GoogleSignerBool(explicitly)));
    if (explicitly || !IsAccessTokenValid()) {
        Log(LogLevel::Verbose, "RequestAccessToken", "request access token start");
        Manager().RequestAccessToken([self = shared_from_this(), endAction = std::move(endAction)](
                                         std::shared_ptr<const platform::ISignInTokenInfo> token) {
            self->TokenInfo = std::move(token);
            self->EndAccessTokenRequest(endAction);
        });
        return;
    }
    Log(LogLevel::Verbose, "RequestAccessToken", "token valid, return directly");
    EndAccessTokenRequest(endAction);
}

void GoogleSigner::EndAccessTokenRequest(const AuthAction& endAction) {
    auto info = AuthInfo();
    Log(LogLevel::Verbose, "RequestAccessToken",
        base::Format("request access token end, auth info: {0}", info->ToString()));
    if (endAction) {
        endAction(info);
    }
}

async::Task<std::shared_ptr<ISignAuthInfo>> GoogleSigner::SignInAsync(bool explicitly) {
    Log(LogLevel::Verbose, "SignInAsync", base::Format("start, explicitly: {0}", GoogleSignerBool(explicitly)));
    return BaaSUtil::ActionToTask<std::shared_ptr<ISignAuthInfo>>(
        [self = shared_from_this(), explicitly](std::function<void(std::shared_ptr<ISignAuthInfo>)> done) {
            self->SignIn(explicitly, std::move(done));
        });
}

void GoogleSigner::SignOut() {
    Log(LogLevel::Verbose, "SignOut", "sign out");
    // The next sign-in may be another player's: a kept token would sign them into this one's account.
    TokenInfo.reset();
    PlayerInfo.reset();
    Manager().SignOut();
}

std::shared_ptr<GoogleUserInfo> GoogleSigner::CreateUserInfo() const {
    auto info = std::make_shared<GoogleUserInfo>();
    std::string message;
    const std::string userId = UserId();
    if (userId.empty() || userId == "0") {
        message += "empty user id. ";
        info->set_Status(ResultStatus::Faulted);
    }
    if (UserDisplayName().empty()) {
        message += "empty user name. ";
    }
    if (UserAvatarUrl().empty()) {
        message += "empty user avatar url. ";
    }
    info->set_Message(message);
    info->set_Id(userId);
    info->set_Name(UserDisplayName());
    info->set_AvatarUrl(UserAvatarUrl());
    return info;
}

void GoogleSigner::RequestUserInfo(UserAction partAction, UserAction endAction) {
    Manager().RequestPlayerInfo(
        [self = shared_from_this(), partAction = std::move(partAction),
         endAction = std::move(endAction)](std::shared_ptr<const platform::ISignInPlayerInfo> player) {
            self->PlayerInfo = std::move(player);
            std::shared_ptr<ISignUserInfo> info = self->CreateUserInfo();
            self->Log(LogLevel::Info, "RequestUserInfo", base::Format("user info: {0}", info->ToString()));
            if (partAction) {
                partAction(info);
            }
            if (endAction) {
                endAction(info);
            }
        });
}

async::Task<std::shared_ptr<ISignUserInfo>> GoogleSigner::RequestUserInfoAsync(UserAction partAction) {
    Log(LogLevel::Info, "RequestUserInfoAsync", "start");
    return BaaSUtil::ActionToTask<std::shared_ptr<ISignUserInfo>>(
        [self = shared_from_this(),
         partAction = std::move(partAction)](std::function<void(std::shared_ptr<ISignUserInfo>)> done) {
            self->RequestUserInfo(partAction, std::move(done));
        });
}

} // namespace online
