#pragma once
// FacebookSigner: the signer of the Facebook sign mode. It logs in through the social-network SDK
// with the read permissions "gaming_profile" and "gaming_user_picture", answers a sign info holding
// the SDK's access token (the authenticator sends the token to the game server), and reads the
// player's name and picture address with two graph GET requests that may answer in either order.
// A graph answer that rejects the token (type "OAuthException", code 190) makes the signer report
// the player signed out until the next log-in result or SignOut.
//
// Owned by the sign controller through a shared pointer (make it with std::make_shared): a request
// keeps the signer alive until the SDK answers. Main thread only.

#include "online/client/FacebookAuthInfo.h"
#include "online/client/FacebookUserInfo.h"
#include "online/client/ISigner.h"
#include "runtime/sdk/SocialNetworkSdk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

namespace online {

class FacebookSigner : public ISigner, public std::enable_shared_from_this<FacebookSigner> {
public:
    static constexpr const char* PERMISSION_PROFILE = "gaming_profile";
    static constexpr const char* PERMISSION_AVATAR = "gaming_user_picture";
    static constexpr const char* QUERY_USER_NAME = "/me?fields=name";
    static constexpr const char* QUERY_USER_AVATAR_URL = "/me/picture?fields=url&redirect=false";

    using FBResult = std::shared_ptr<const sdk::SocialNetworkResult>;
    using ReceivedResult = std::tuple<ResultStatus, FacebookFaultReason, std::string>;

    bool IsSupported() override { return true; }
    bool IsSignedIn() override;
    std::shared_ptr<ISignAuthInfo> AuthInfo() override;
    void SignIn(bool explicitly, AuthAction endAction) override;
    async::Task<std::shared_ptr<ISignAuthInfo>> SignInAsync(bool explicitly) override;
    void SignOut() override;
    SignUserInfoType UserInfoType() const override { return {"FacebookUserInfo", true}; }
    void RequestUserInfo(UserAction partAction, UserAction endAction) override;
    async::Task<std::shared_ptr<ISignUserInfo>> RequestUserInfoAsync(UserAction partAction) override;
    std::string TypeName() const override { return "FacebookSigner"; }

    void MarkAccessTokenAsInvalid();
    void CancelAccessTokenInvalidFlag();
    bool IsAccessTokenInvalid() const { return _isAccessTokenInvalid; }

    // (status, reason, message) of an SDK answer; the raw text is the message of a failure.
    static ReceivedResult ReceiveFBResult(const FBResult& result);
    static FacebookFaultReason ParseFaultReason(const sdk::SocialDictionary& dictionary);
    // The value under key when it is a T (std::string, std::int64_t, bool, double or
    // sdk::SocialDictionary), else T's empty value.
    template <class T>
    static T GetDictionaryValue(const sdk::SocialDictionary* dictionary, const std::string& key);
    // Without message and without token text: Faulted (a Cancelled status stays),
    // EmptyResponseOrResult, "empty token".
    std::shared_ptr<FacebookAuthInfo>
    CreateAuthInfo(ResultStatus status, FacebookFaultReason faultReason = FacebookFaultReason::Unknown,
                   const std::string& message = {}) const;
    // Not empty and not "me".
    static bool IsUserIdValid(const std::string& userId);

private:
    static void LogDictionaryValue(const std::string& key, const sdk::SocialValue& value);

    bool _alreadySignOnEditor = false;
    bool _isAccessTokenInvalid = false;
};

template <class T>
T FacebookSigner::GetDictionaryValue(const sdk::SocialDictionary* dictionary, const std::string& key) {
    if (dictionary == nullptr) {
        return T{};
    }
    auto it = dictionary->find(key);
    if (it == dictionary->end()) {
        return T{};
    }
    LogDictionaryValue(key, it->second);
    const sdk::SocialValue& value = it->second;
    const T* found = nullptr;
    if constexpr (std::is_same_v<T, std::string>) {
        found = value.AsString();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        found = value.AsInteger();
    } else if constexpr (std::is_same_v<T, bool>) {
        found = value.AsBool();
    } else if constexpr (std::is_same_v<T, double>) {
        found = value.AsReal();
    } else if constexpr (std::is_same_v<T, sdk::SocialDictionary>) {
        found = value.AsDictionary();
    } else {
        static_assert(!sizeof(T*), "GetDictionaryValue: no such value kind");
    }
    return found ? *found : T{};
}

} // namespace online
