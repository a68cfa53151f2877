#include "runtime/sdk/SocialNetworkSdk.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/json/JsonMapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <utility>

namespace sdk {

namespace {

// Tokens issued by every stand-in of the process, for TokenOwner; guarded by issuedMutex.
std::mutex issuedMutex;
std::map<std::string, std::string>& IssuedTokens() {
    static std::map<std::string, std::string> issued;
    return issued;
}

SocialValue SocialNetworkSdkFromJson(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::boolean:
        return SocialValue(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
        return SocialValue(j.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
        const auto u = j.get<std::uint64_t>();
        if (u <= std::uint64_t(INT64_MAX)) {
            return SocialValue(std::int64_t(u));
        }
        return SocialValue(double(u));
    }
    case nlohmann::json::value_t::number_float:
        return SocialValue(j.get<double>());
    case nlohmann::json::value_t::string:
        return SocialValue(j.get<std::string>());
    case nlohmann::json::value_t::object: {
        SocialDictionary d;
        for (auto it = j.begin(); it != j.end(); ++it) {
            d.emplace(it.key(), SocialNetworkSdkFromJson(it.value()));
        }
        return SocialValue(std::move(d));
    }
    case nlohmann::json::value_t::array: {
        SocialValue::List list;
        for (const auto& item : j) {
            list.push_back(SocialNetworkSdkFromJson(item));
        }
        return SocialValue(std::move(list));
    }
    default:
        return SocialValue();
    }
}

nlohmann::json SocialNetworkSdkToJson(const SocialValue& v) {
    if (const auto* b = v.AsBool()) {
        return *b;
    }
    if (const auto* i = v.AsInteger()) {
        return *i;
    }
    if (const auto* r = v.AsReal()) {
        return *r;
    }
    if (const auto* s = v.AsString()) {
        return *s;
    }
    if (const auto* d = v.AsDictionary()) {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& [key, item] : *d) {
            o[key] = SocialNetworkSdkToJson(item);
        }
        return o;
    }
    if (const auto* l = v.AsList()) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& item : *l) {
            a.push_back(SocialNetworkSdkToJson(item));
        }
        return a;
    }
    return nullptr;
}

std::string ErrorAnswer(const std::string& message, const std::string& type, int code) {
    return nlohmann::json{{"error", {{"message", message}, {"type", type}, {"code", code}}}}.dump();
}

std::string JoinPermissions(const std::vector<std::string>& permissions) {
    std::string text;
    for (const auto& p : permissions) {
        text += (text.empty() ? "" : ",") + p;
    }
    return text;
}

} // namespace

SocialValue::SocialValue(SocialDictionary v)
    : value_(std::make_shared<const SocialDictionary>(std::move(v))) {}
SocialValue::SocialValue(List v) : value_(std::make_shared<const List>(std::move(v))) {}

const SocialDictionary* SocialValue::AsDictionary() const {
    const auto* p = std::get_if<std::shared_ptr<const SocialDictionary>>(&value_);
    return p ? p->get() : nullptr;
}

const SocialValue::List* SocialValue::AsList() const {
    const auto* p = std::get_if<std::shared_ptr<const List>>(&value_);
    return p ? p->get() : nullptr;
}

std::string SocialValue::TypeName() const {
    static const char* const names[] = {"Null", "Boolean", "Int64", "Double", "String", "Dictionary", "List"};
    return names[value_.index()];
}

std::string SocialValue::ToText() const {
    if (const auto* s = AsString()) {
        return *s;
    }
    return SocialNetworkSdkToJson(*this).dump();
}

SocialNetworkResult::SocialNetworkResult(std::string rawResult, std::string error, bool cancelled)
    : raw_(std::move(rawResult)), error_(std::move(error)), cancelled_(cancelled) {
    // Depth-limited: the converter below recurses once per level.
    const auto doc = json::ParseDocument(raw_);
    if (doc.is_object()) {
        const SocialValue content = SocialNetworkSdkFromJson(doc);
        dictionary_ = *content.AsDictionary();
    }
}

SocialNetworkSdk& SocialNetworkSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<SocialNetworkSdk>();
    }
    static SocialNetworkSdk fallback;
    return fallback;
}

void SocialNetworkSdk::Deliver(std::function<void()> action) {
    // Without an engine there is no later frame: answer at once.
    if (engine::Engine* e = engine::Engine::Current()) {
        e->MainThread()->Post(std::move(action));
    } else if (action) {
        action();
    }
}

void SocialNetworkSdk::Init(std::function<void()> onInitComplete) {
    calls_.push_back("Init");
    Deliver([this, done = std::move(onInitComplete)] {
        initialized_ = true;
        if (done) {
            done();
        }
    });
}

std::string SocialNetworkSdk::IssueToken(const std::string& userId) {
    std::lock_guard lock(issuedMutex);
    auto& issued = IssuedTokens();
    std::string token = "sn-token." + userId + "." + std::to_string(issued.size() + 1);
    issued.emplace(token, userId);
    return token;
}

std::optional<std::string> SocialNetworkSdk::TokenOwner(const std::string& token) {
    std::lock_guard lock(issuedMutex);
    const auto& issued = IssuedTokens();
    auto it = issued.find(token);
    if (it == issued.end()) {
        return std::nullopt;
    }
    return it->second;
}

void SocialNetworkSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                ResultCallback callback) {
    calls_.push_back("LogInWithReadPermissions(" + JoinPermissions(permissions) + ")");
    if (logInAnswer_ == LogInAnswer::Never) {
        pendingLogIns_.push_back(PendingLogIn{permissions, std::move(callback)});
        return;
    }
    Deliver([this, answer = logInAnswer_, permissions, callback = std::move(callback)] {
        FinishLogIn(answer, permissions, callback);
    });
}

void SocialNetworkSdk::FinishLogIn(LogInAnswer answer, const std::vector<std::string>& permissions,
                                   const ResultCallback& callback) {
    std::shared_ptr<const SocialNetworkResult> result;
    switch (answer) {
    case LogInAnswer::Success:
    case LogInAnswer::Never: {
        token_ = AccessToken{account_.userId, IssueToken(account_.userId), permissions};
        const nlohmann::json raw{{"user_id", account_.userId},
                                 {"granted_permissions", JoinPermissions(permissions)}};
        result = std::make_shared<SocialNetworkResult>(raw.dump());
        break;
    }
    case LogInAnswer::NoToken: {
        token_ = AccessToken{account_.userId, "", permissions};
        const nlohmann::json raw{{"user_id", account_.userId}};
        result = std::make_shared<SocialNetworkResult>(raw.dump());
        break;
    }
    case LogInAnswer::Cancel:
        result = std::make_shared<SocialNetworkResult>(R"({"cancelled":true})", "", true);
        break;
    case LogInAnswer::Error:
        result = std::make_shared<SocialNetworkResult>(logInErrorRaw_, logInError_);
        break;
    case LogInAnswer::NullResponse:
        break;
    }
    if (callback) {
        callback(result);
    }
}

void SocialNetworkSdk::SetLogInError(std::string rawResult, std::string error) {
    logInErrorRaw_ = std::move(rawResult);
    logInError_ = std::move(error);
}

void SocialNetworkSdk::AnswerPendingLogIns(LogInAnswer answer) {
    auto pending = std::exchange(pendingLogIns_, {});
    for (const auto& p : pending) {
        FinishLogIn(answer, p.permissions, p.callback);
    }
}

void SocialNetworkSdk::LogOut() {
    calls_.push_back("LogOut");
    token_.reset();
}

void SocialNetworkSdk::SetGraphAnswer(const std::string& query,
                                      std::shared_ptr<const SocialNetworkResult> answer) {
    graphAnswers_[query] = std::move(answer);
}

std::shared_ptr<const SocialNetworkResult> SocialNetworkSdk::GraphAnswer(const std::string& query) const {
    if (tokenRejected_ || !token_) {
        const std::string message = "Error validating access token: The session has been invalidated.";
        return std::make_shared<SocialNetworkResult>(ErrorAnswer(message, "OAuthException", 190), message);
    }
    if (auto it = graphAnswers_.find(query); it != graphAnswers_.end()) {
        return it->second;
    }
    if (query == "/me?fields=name") {
        return std::make_shared<SocialNetworkResult>(
            nlohmann::json{{"name", account_.name}, {"id", token_->userId}}.dump());
    }
    if (query == "/me/picture?fields=url&redirect=false") {
        const nlohmann::json data{{"url", account_.avatarUrl}, {"is_silhouette", account_.avatarUrl.empty()}};
        return std::make_shared<SocialNetworkResult>(nlohmann::json{{"data", data}}.dump());
    }
    const std::string message = "Unknown path components: " + query;
    return std::make_shared<SocialNetworkResult>(ErrorAnswer(message, "OAuthException", 2500), message);
}

void SocialNetworkSdk::API(const std::string& query, HttpMethod method, ResultCallback callback) {
    static const char* const methods[] = {"GET", "POST", "DELETE"};
    calls_.push_back(std::string("API(") + methods[int(method)] + " " + query + ")");
    if (holdGraph_) {
        held_.push_back(HeldGraph{query, std::move(callback)});
        return;
    }
    Deliver([answer = GraphAnswer(query), callback = std::move(callback)] {
        if (callback) {
            callback(answer);
        }
    });
}

std::vector<std::string> SocialNetworkSdk::HeldGraphRequests() const {
    std::vector<std::string> paths;
    for (const auto& h : held_) {
        paths.push_back(h.query);
    }
    return paths;
}

bool SocialNetworkSdk::AnswerHeldGraphRequest(const std::string& query) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const HeldGraph& h) { return h.query == query; });
    if (it == held_.end()) {
        return false;
    }
    HeldGraph held = std::move(*it);
    held_.erase(it);
    if (held.callback) {
        held.callback(GraphAnswer(held.query));
    }
    return true;
}

int SocialNetworkSdk::CallCount(const std::string& call) const {
    return int(std::count(calls_.begin(), calls_.end(), call));
}

} // namespace sdk
