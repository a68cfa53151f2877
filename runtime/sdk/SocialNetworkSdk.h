#pragma once
// SocialNetworkSdk: the stand-in of the social network's SDK: initialisation, log-in with read
// permissions, the current access token, log-out and graph GET requests. There is no network in
// this build: tests script the account that logs in, how a log-in ends and what each graph path
// answers, and read back every call in order. Answers arrive through the engine's main-thread
// queue at the start of the next frame, as the native callbacks would; graph answers can be held
// and released one by one to choose their order. One instance per engine world; main thread only.
//
//     auto& social = sdk::SocialNetworkSdk::Current();
//     social.SetAccount({"1001", "Ann", "https://pic/ann.png"});
//     social.SetLogInAnswer(sdk::SocialNetworkSdk::LogInAnswer::Cancel);
//
// The access tokens it issues name their account ("sn-token.<user id>.<serial>"), so a local game
// server resolves them to the account with TokenOwner, as the real server asks the network.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

class SocialValue;
// The content of an answer: JSON objects become dictionaries, integers are 64-bit.
using SocialDictionary = std::map<std::string, SocialValue>;

// One value of an answer's content.
class SocialValue {
public:
    using List = std::vector<SocialValue>;
    SocialValue() = default;
    SocialValue(bool v) : value_(v) {}
    SocialValue(std::int64_t v) : value_(v) {}
    SocialValue(double v) : value_(v) {}
    SocialValue(std::string v) : value_(std::move(v)) {}
    SocialValue(const char* v) : value_(std::string(v)) {}
    SocialValue(SocialDictionary v);
    SocialValue(List v);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    // Null when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&value_); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&value_); }
    const double* AsReal() const { return std::get_if<double>(&value_); }
    const std::string* AsString() const { return std::get_if<std::string>(&value_); }
    const SocialDictionary* AsDictionary() const;
    const List* AsList() const;
    // "Null", "Boolean", "Int64", "Double", "String", "Dictionary" or "List", for logs.
    std::string TypeName() const;
    // The value as the log shows it: texts as they are, numbers in decimal, containers as JSON.
    std::string ToText() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string,
                 std::shared_ptr<const SocialDictionary>, std::shared_ptr<const List>>
        value_;
};

// The answer of a log-in or a graph request.
class SocialNetworkResult {
public:
    SocialNetworkResult() = default;
    // The content is parsed from the raw text when it is a JSON object, else it is empty.
    SocialNetworkResult(std::string rawResult, std::string error = {}, bool cancelled = false);

    const std::string& RawResult() const { return raw_; }
    const std::string& Error() const { return error_; }
    bool Cancelled() const { return cancelled_; }
    const SocialDictionary& ResultDictionary() const { return dictionary_; }

private:
    std::string raw_;
    std::string error_;
    bool cancelled_ = false;
    SocialDictionary dictionary_;
};

class SocialNetworkSdk {
public:
    // Absent (null) when the SDK answered nothing, as its bridge can.
    using ResultCallback = std::function<void(std::shared_ptr<const SocialNetworkResult>)>;

    enum class LogInAnswer {
        Success,      // the scripted account logs in with the permissions asked
        NoToken,      // the log-in reports success but no access token comes with it
        Cancel,       // the player closed the dialog
        Error,        // the network refused the log-in (SetLogInError's text)
        NullResponse, // the bridge answers nothing
        Never         // stays pending until AnswerPendingLogIns
    };
    enum class HttpMethod { GET, POST, DELETE };

    struct Account {
        std::string userId;
        std::string name;
        std::string avatarUrl;
    };
    struct AccessToken {
        std::string userId;
        std::string tokenString;
        std::vector<std::string> permissions;
    };

    static SocialNetworkSdk& Current();

    // --- What the signer calls ---
    bool IsInitialized() const { return initialized_; }
    // Done is called on the next frame.
    void Init(std::function<void()> onInitComplete);
    bool IsLoggedIn() const { return token_.has_value(); }
    // The token of the logged-in account, kept across runs by the real SDK; none when logged out.
    const std::optional<AccessToken>& CurrentAccessToken() const { return token_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback);
    void LogOut();
    void API(const std::string& query, HttpMethod method, ResultCallback callback);

    // --- Script ---
    // The account the next successful log-ins sign in; "1001" named "Social Player" until set.
    void SetAccount(Account account) { account_ = std::move(account); }
    const Account& ScriptedAccount() const { return account_; }
    void SetLogInAnswer(LogInAnswer answer) { logInAnswer_ = answer; }
    // The raw answer and error text of a refused log-in.
    void SetLogInError(std::string rawResult, std::string error);
    // The SDK starts initialised (a previous run's state) or not (the default).
    void SetInitialized(bool initialized) { initialized_ = initialized; }
    // Poses a logged-in account, as after a log-in in an earlier run; none logs out.
    void SetLoggedIn(std::optional<AccessToken> token) { token_ = std::move(token); }
    // Ends every pending log-in with the outcome (Success, Cancel, ...), at once.
    void AnswerPendingLogIns(LogInAnswer answer);

    // A graph path answers this from now on (null: no answer object); replaces the built-in
    // answers: "/me?fields=name" → {"id","name"}, "/me/picture?fields=url&redirect=false" →
    // {"data": {"url", "is_silhouette"}} of the scripted account, and an "OAuthException" error for
    // other paths.
    void SetGraphAnswer(const std::string& query, std::shared_ptr<const SocialNetworkResult> answer);
    // Every graph request answers that the token was rejected (type "OAuthException", code 190).
    void RejectAccessToken(bool rejected) { tokenRejected_ = rejected; }
    // While held, graph answers wait until released with AnswerHeldGraphRequest.
    void HoldGraphAnswers(bool hold) { holdGraph_ = hold; }
    // The paths of the held requests, in the order they were made.
    std::vector<std::string> HeldGraphRequests() const;
    // Answers the first held request of that path at once; false when there is none.
    bool AnswerHeldGraphRequest(const std::string& query);

    // --- Record ---
    // Every call in order: "Init", "LogInWithReadPermissions(gaming_profile,gaming_user_picture)",
    // "LogOut", "API(GET /me?fields=name)".
    const std::vector<std::string>& Calls() const { return calls_; }
    int CallCount(const std::string& call) const;

    // The account a token issued by any stand-in of this process names, or none for a token it never
    // issued. Safe from any thread (a local game server asks on its own).
    static std::optional<std::string> TokenOwner(const std::string& token);

private:
    struct HeldGraph {
        std::string query;
        ResultCallback callback;
    };

    void Deliver(std::function<void()> action);
    void FinishLogIn(LogInAnswer answer, const std::vector<std::string>& permissions,
                     const ResultCallback& callback);
    std::shared_ptr<const SocialNetworkResult> GraphAnswer(const std::string& query) const;
    std::string IssueToken(const std::string& userId);

    bool initialized_ = false;
    std::optional<AccessToken> token_;
    Account account_{"1001", "Social Player", "https://social.example/1001/picture.png"};
    LogInAnswer logInAnswer_ = LogInAnswer::Success;
    std::string logInErrorRaw_ = R"({"error":{"message":"Log-in refused","type":"OAuthException","code":1}})";
    std::string logInError_ = "Log-in refused";
    struct PendingLogIn {
        std::vector<std::string> permissions;
        ResultCallback callback;
    };
    std::vector<PendingLogIn> pendingLogIns_;
    std::map<std::string, std::shared_ptr<const SocialNetworkResult>> graphAnswers_;
    bool tokenRejected_ = false;
    bool holdGraph_ = false;
    std::vector<HeldGraph> held_;
    std::vector<std::string> calls_;
};

} // namespace sdk
