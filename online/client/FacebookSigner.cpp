#include "online/client/FacebookSigner.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "runtime/engine/app/Application.h"

#include <vector>

namespace online {

namespace {

Logger& FacebookSignerLog() {
    return BaaSManager::Instance()->Logger();
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

sdk::SocialNetworkSdk& Sdk() {
    return sdk::SocialNetworkSdk::Current();
}

// The one user info a request fills from its two graph answers.
struct UserInfoRequest {
    std::shared_ptr<FacebookUserInfo> info = std::make_shared<FacebookUserInfo>();
    int pendingParts = 2;
    ISigner::UserAction partAction;
    ISigner::UserAction endAction;
};

} // namespace

bool FacebookSigner::IsUserIdValid(const std::string& userId) {
    return !userId.empty() && userId != "me";
}

bool FacebookSigner::IsSignedIn() {
    const auto& token = Sdk().CurrentAccessToken();
    return Sdk().IsLoggedIn() && token && IsUserIdValid(token->userId) && !_isAccessTokenInvalid;
}

std::shared_ptr<FacebookAuthInfo> FacebookSigner::CreateAuthInfo(ResultStatus status,
                                                                 FacebookFaultReason faultReason,
                                                                 std::string const& message) const {
    auto info = std::make_shared<FacebookAuthInfo>();
    const auto& token = Sdk().CurrentAccessToken();
    std::string text = message;
    if (text.empty() && (!token || token->tokenString.empty())) {
        if (faultReason == FacebookFaultReason::Unknown) {
            faultReason = FacebookFaultReason::EmptyResponseOrResult;
        }
        text = "empty token";
        if (status == ResultStatus::Completed) {
            status = ResultStatus::Faulted;
        }
    }
    info->set_Status(status);
    info->set_Message(text);
    info->AccessToken = token;
    info->FaultReason = faultReason;
    return info;
}

std::shared_ptr<ISignAuthInfo> FacebookSigner::AuthInfo() {
    return CreateAuthInfo(ResultStatus::Completed);
}

FacebookSigner::ReceivedResult FacebookSigner::ReceiveFBResult(const FBResult& result) {
    if (!result) {
        return {ResultStatus::Faulted, FacebookFaultReason::EmptyResponseOrResult, "null response"};
    }
    FacebookSignerLog().LogVerbose("FacebookSigner->ReceiveFBResult: raw error: " + result->Error());
    if (!result->Error().empty()) {
        return {ResultStatus::Faulted, ParseFaultReason(result->ResultDictionary()), result->RawResult()};
    }
    if (result->Cancelled()) {
        return {ResultStatus::Cancelled, FacebookFaultReason::Unknown, result->RawResult()};
    }
    if (result->RawResult().empty()) {
        return {ResultStatus::Faulted, FacebookFaultReason::EmptyResponseOrResult, "empty raw result"};
    }
    return {ResultStatus::Completed, FacebookFaultReason::Unknown, ""};
}

FacebookFaultReason FacebookSigner::ParseFaultReason(const sdk::SocialDictionary& dictionary) {
    const auto error = GetDictionaryValue<sdk::SocialDictionary>(&dictionary, "error");
    if (error.empty()) {
        return FacebookFaultReason::Unknown;
    }
    const auto type = GetDictionaryValue<std::string>(&error, "type");
    const auto code = GetDictionaryValue<std::int64_t>(&error, "code");
    FacebookSignerLog().LogVerbose(base::Format("{0}->{1}: error type: {2}, error code: {3}", "FacebookSigner",
                                  "ParseFaultReason", type, code));
    return type == "OAuthException" && code == 190 ? FacebookFaultReason::InvalidAccessToken
                                                   : FacebookFaultReason::Unknown;
}

void FacebookSigner::LogDictionaryValue(const std::string& key, const sdk::SocialValue& value) {
    FacebookSignerLog().LogVerbose(base::Format("{0}->{1}: key: {2}, value: <{3}>{4}", "FacebookSigner",
                                  "GetDictionaryValue", key, value.TypeName(), value.ToText()));
}

void FacebookSigner::SignIn(bool explicitly, AuthAction endAction) {
    FacebookSignerLog().LogVerbose(base::Format("{0}->{1}: explicitly: {2}", "FacebookSigner", "SignIn", Bool(explicitly)));
    if (engine::Application::isEditor() && !_alreadySignOnEditor) {
        FacebookSignerLog().LogVerbose("FacebookSigner->SignIn: force explicitly on editor");
        explicitly = true;
        _alreadySignOnEditor = true;
    }
    std::shared_ptr<FacebookAuthInfo> result;
    if (IsSignedIn()) {
        result = CreateAuthInfo(ResultStatus::Completed);
        FacebookSignerLog().LogInfo(base::Format("{0}->{1}: already signed in, return directly: {2}", "FacebookSigner",
                                   "SignIn", result->ToString()));
    } else if (!Sdk().IsInitialized()) {
        FacebookSignerLog().LogVerbose("FacebookSigner->SignIn: not initialized, try init at first");
        Sdk().Init([self = shared_from_this(), explicitly, endAction = std::move(endAction)]() mutable {
            FacebookSignerLog().LogInfo("FacebookSigner->SignIn: initialized, try sign again");
            self->SignIn(explicitly, std::move(endAction));
        });
        return;
    } else if (explicitly) {
        FacebookSignerLog().LogVerbose("FacebookSigner->SignIn: sign in explicitly");
        const std::vector<std::string> permissions{PERMISSION_PROFILE, PERMISSION_AVATAR};
        Sdk().LogInWithReadPermissions(
            permissions, [self = shared_from_this(), endAction = std::move(endAction)](FBResult logIn) {
                self->CancelAccessTokenInvalidFlag();
                auto [status, reason, message] = ReceiveFBResult(logIn);
                auto info = self->CreateAuthInfo(status, reason, message);
                BaaSUtil::LogResultInfo("FacebookSigner->SignIn: sign in explicitly, result:", info.get());
                if (endAction) {
                    endAction(info);
                }
            });
        return;
    } else {
        result =
            CreateAuthInfo(ResultStatus::Faulted, FacebookFaultReason::Unknown, "can NOT sign in implicitly");
        FacebookSignerLog().LogWarning(
            base::Format("{0}->{1}: result: {2}", "FacebookSigner", "SignIn", result->ToString()));
    }
    if (endAction) {
        endAction(std::move(result));
    }
}

async::Task<std::shared_ptr<ISignAuthInfo>> FacebookSigner::SignInAsync(bool explicitly) {
    FacebookSignerLog().LogVerbose(
        base::Format("{0}->{1}: start, explicitly: {2}", "FacebookSigner", "SignInAsync", Bool(explicitly)));
    return BaaSUtil::ActionToTask<std::shared_ptr<ISignAuthInfo>>(
        [self = shared_from_this(), explicitly](std::function<void(std::shared_ptr<ISignAuthInfo>)> done) {
            self->SignIn(explicitly, std::move(done));
        });
}

void FacebookSigner::SignOut() {
    const bool signedIn = IsSignedIn();
    FacebookSignerLog().LogInfo(base::Format("{0}->{1}: is signed in: {2}, initialized: {3}", "FacebookSigner", "SignOut",
                               Bool(signedIn), Bool(Sdk().IsInitialized())));
    CancelAccessTokenInvalidFlag();
    // Asked again after the flag is cleared: a rejected token is still logged out of the SDK.
    if (IsSignedIn()) {
        Sdk().LogOut();
    }
}

void FacebookSigner::MarkAccessTokenAsInvalid() {
    if (!_isAccessTokenInvalid) {
        FacebookSignerLog().LogVerbose("FacebookSigner->MarkAccessTokenAsInvalid: mark");
        _isAccessTokenInvalid = true;
    }
}

void FacebookSigner::CancelAccessTokenInvalidFlag() {
    if (_isAccessTokenInvalid) {
        FacebookSignerLog().LogVerbose("FacebookSigner->CancelAccessTokenInvalidFlag: cancel");
        _isAccessTokenInvalid = false;
    }
}

void FacebookSigner::RequestUserInfo(UserAction partAction, UserAction endAction) {
    const auto& token = Sdk().CurrentAccessToken();
    if (!token) {
        const std::string message = "null token, please try to sign in at first";
        FacebookSignerLog().LogWarning("FacebookSigner->RequestUserInfo: " + message);
        if (endAction) {
            auto info = std::make_shared<FacebookUserInfo>();
            info->set_Status(ResultStatus::Faulted);
            info->set_Message(message);
            endAction(info);
        }
        return;
    }
    auto request = std::make_shared<UserInfoRequest>();
    request->info->set_Id(token->userId);
    request->partAction = std::move(partAction);
    request->endAction = std::move(endAction);
    FacebookSignerLog().LogVerbose(
        base::Format("{0}->{1}: start: {2}", "FacebookSigner", "RequestUserInfo", request->info->ToString()));
    FacebookSignerLog().LogVerbose("FacebookSigner->RequestUserInfo: permissions: " +
                     BaaSUtil::ToJoinString(token->permissions, "|"));

    auto merge = [self = shared_from_this(), request](const ReceivedResult& part) {
        const auto& [status, reason, message] = part;
        FacebookUserInfo& info = *request->info;
        if (info.Status() == ResultStatus::Completed) {
            info.set_Status(status);
        }
        if (info.FaultReason == FacebookFaultReason::Unknown) {
            info.FaultReason = reason;
        }
        if (reason == FacebookFaultReason::InvalidAccessToken) {
            self->MarkAccessTokenAsInvalid();
        }
        info.set_Message(info.Message().empty() ? message : info.Message() + " | " + message);
        if (request->pendingParts < 1) {
            return;
        }
        if (request->partAction) {
            request->partAction(request->info);
        }
        if (--request->pendingParts == 0 && request->endAction) {
            request->endAction(request->info);
        }
    };
    Sdk().API(QUERY_USER_NAME, sdk::SocialNetworkSdk::HttpMethod::GET, [request, merge](FBResult answer) {
        const ReceivedResult part = ReceiveFBResult(answer);
        if (std::get<0>(part) == ResultStatus::Completed) {
            request->info->set_Name(GetDictionaryValue<std::string>(&answer->ResultDictionary(), "name"));
        }
        FacebookSignerLog().LogInfo(base::Format("{0}->{1}: get user name: {2}, result: [{3}] {4}", "FacebookSigner",
                                   "RequestUserInfo", request->info->Name(),
                                   ResultStatusName(std::get<0>(part)), std::get<2>(part)));
        merge(part);
    });
    Sdk().API(QUERY_USER_AVATAR_URL, sdk::SocialNetworkSdk::HttpMethod::GET,
              [request, merge](FBResult answer) {
                  const ReceivedResult part = ReceiveFBResult(answer);
                  if (std::get<0>(part) == ResultStatus::Completed) {
                      const auto data =
                          GetDictionaryValue<sdk::SocialDictionary>(&answer->ResultDictionary(), "data");
                      request->info->set_AvatarUrl(GetDictionaryValue<std::string>(&data, "url"));
                  }
                  FacebookSignerLog().LogInfo(base::Format("{0}->{1}: get user avatar: {2}, result: [{3}] {4}",
                                             "FacebookSigner", "RequestUserInfo", request->info->AvatarUrl(),
                                             ResultStatusName(std::get<0>(part)), std::get<2>(part)));
                  merge(part);
              });
}

async::Task<std::shared_ptr<ISignUserInfo>> FacebookSigner::RequestUserInfoAsync(UserAction partAction) {
    FacebookSignerLog().LogVerbose("FacebookSigner->RequestUserInfoAsync: start");
    return BaaSUtil::ActionToTask<std::shared_ptr<ISignUserInfo>>(
        [self = shared_from_this(),
         partAction = std::move(partAction)](std::function<void(std::shared_ptr<ISignUserInfo>)> done) {
            self->RequestUserInfo(partAction, std::move(done));
        });
}

} // namespace online
