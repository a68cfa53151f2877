/*
 * Answers social requests from in-memory maps: the setters and the connects fill them, the
 * handlers registered in the constructor read them, and counters and recorded connects show a test
 * what the client asked for. A player route first takes a queued fault, then checks the token, and
 * only then locks the mutex, so a call refused there changes nothing in this class. Handlers run
 * on server threads while a test calls the public methods, so both sides share the one mutex. A
 * connect settles the owner of the identity first and then builds the social state from what is
 * linked to that owner.
 */
#include "testing/servers/frameworkserver/FrameworkSocialRoutes.h"

namespace hftest {

namespace {

// Leaves res.status as it is, so the error branches set 400 or 404 themselves.
void SocialJson(httplib::Response& res, const nlohmann::json& body) {
    res.set_content(body.dump(), "application/json");
}

std::string Param(const httplib::Request& req, const char* key) {
    return req.has_param(key) ? req.get_param_value(key) : std::string();
}

// The member of the social state that holds a user id of this network. The null for other names
// also serves as the validity check of a connect.
const char* StateKey(const std::string& network) {
    if (network == "Facebook") {
        return "facebookId";
    }
    if (network == "GameCenter") {
        return "gameCenterId";
    }
    if (network == "PlayServices") {
        return "googlePlayId";
    }
    return nullptr;
}

} // namespace

FrameworkSocialRoutes::FrameworkSocialRoutes(FrameworkServer& server) : server_(server) {
    const auto connect = [this](const httplib::Request& req, httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        Connect call{req.matches[1],           Param(req, "type"),
                     Param(req, "id"),         Param(req, "socialToken"),
                     Param(req, "playerName"), Param(req, "playerEmail"),
                     req.method == "POST"};
        // Comes before the recording and linking below: a connect without user id or with an
        // unknown network is not in Connects(), and a link made by a connect has a network
        // StateKey knows.
        if (call.userId.empty() || !StateKey(call.network)) {
            res.status = 400;
            SocialJson(res, {{"error", {{"code", 400}, {"message", "identity missing"}}}});
            return;
        }
        std::lock_guard lock(mutex_);
        connects_.push_back(call);
        const std::string key = call.network + "/" + call.userId;
        // "0" means nobody owns the identity. If player 1001 connects a free "Facebook/u1", it is
        // linked and 1001 is answered; if 1002 then connects the same one, the link stays and 1002
        // is told 1001. A caller "0" with a free identity links nothing and gets "0" back.
        std::string owner = "0";
        if (auto it = owners_.find(key); it != owners_.end()) {
            owner = it->second;
        } else if (call.playerId != "0") {
            owners_[key] = call.playerId;
            owner = call.playerId;
        }
        // A name sent with another player's identity is dropped, so that the owner's name is not
        // overwritten by the caller's.
        if (owner == call.playerId && !call.playerName.empty()) {
            names_[owner] = call.playerName;
        }
        nlohmann::json answer = {{"playerId", owner}};
        if (owner != "0") {
            answer["socialState"] = SocialStateOf(owner);
            // Unlike the name, the email is not stored: it is only echoed to the caller that sent
            // it, and a later connect without it answers none.
            if (owner == call.playerId && !call.playerEmail.empty()) {
                answer["socialState"]["email"] = call.playerEmail;
            }
        }
        SocialJson(res, answer);
    };
    // Both methods share one handler; the only difference is firstTimeConnect, which is true for
    // POST.
    server.http().Get(R"(/players/([^/]+)/socialstate)", connect);
    server.http().Post(R"(/players/([^/]+)/socialstate)", connect);

    server.http().Get(R"(/players/([^/]+)/realtionshipsScore/([^/]+))", [this](const httplib::Request& req,
                                                                               httplib::Response& res) {
        if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
            return;
        }
        std::lock_guard lock(mutex_);
        const std::string key = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
        ++scoreRequests_[req.matches[1]];
        // Seeded records win over the common friend, even when they are an empty array. Without
        // either, the answer is an empty array, not an error.
        auto it = scores_.find(key);
        if (it != scores_.end()) {
            SocialJson(res, it->second);
        } else if (!commonFriend_.empty()) {
            // With friend "77" and level "5" this gives
            // [{"id":"5","scores":[{"playerId":"77","score":90}]}]: one level record holding one
            // score.
            const std::string level = req.matches[2];
            SocialJson(res,
                       nlohmann::json::array(
                           {{{"id", level}, {"scores", {{{"playerId", commonFriend_}, {"score", 90}}}}}}));
        } else {
            SocialJson(res, nlohmann::json::array());
        }
    });
    server.http().Post(R"(/players/([^/]+)/refreshRelationships)",
                       [this](const httplib::Request& req, httplib::Response& res) {
                           if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
                               return;
                           }
                           std::lock_guard lock(mutex_);
                           ++refreshes_[req.matches[1]];
                           SocialJson(res, nlohmann::json::object());
                       });
    server.http().Get(R"(/players/([^/]+)/avatar)",
                      [this](const httplib::Request& req, httplib::Response& res) {
                          if (server_.TakeFault(res) || !server_.Authorised(req, res)) {
                              return;
                          }
                          std::lock_guard lock(mutex_);
                          auto it = avatars_.find(req.matches[1]);
                          if (it == avatars_.end()) {
                              res.status = 404;
                              SocialJson(res, {{"error", {{"code", 404}, {"message", "no avatar"}}}});
                              return;
                          }
                          SocialJson(res, it->second);
                      });
    // Storage is public, as a cloud bucket is: no token.
    server.http().Get(
        R"(/storage/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            // No queued fault is taken here, so an image download does not use up one meant for a
            // player route.
            std::lock_guard lock(mutex_);
            const std::string key = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
            // Counted before the lookup, so downloads that end in 404 show up in ImageRequests
            // too.
            ++imageRequests_[key];
            auto it = images_.find(key);
            if (it == images_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
}

// Walks all links because owners_ is keyed by identity, not by player. If a player owns two
// identities of one network, the later key wins: "Facebook/u1" and "Facebook/u2" give "u2". It
// must not lock, since the caller already holds the non-recursive mutex.
nlohmann::json FrameworkSocialRoutes::SocialStateOf(const std::string& playerId) const {
    nlohmann::json state = {{"playerId", playerId}};
    for (const auto& [key, owner] : owners_) {
        if (owner != playerId) {
            continue;
        }
        // Cut at the first slash, so a user id that contains slashes itself comes back whole.
        const std::string network = key.substr(0, key.find('/'));
        state[StateKey(network)] = key.substr(key.find('/') + 1);
    }
    if (auto name = names_.find(playerId); name != names_.end()) {
        state["playerName"] = name->second;
    }
    return state;
}

// Replaces an existing owner, which a connect never does.
void FrameworkSocialRoutes::SetIdentityOwner(const std::string& network, const std::string& userId,
                                             const std::string& playerId) {
    std::lock_guard lock(mutex_);
    owners_[network + "/" + userId] = playerId;
}

void FrameworkSocialRoutes::SetScores(const std::string& playerId, const std::string& levelConfigId,
                                      nlohmann::json records) {
    std::lock_guard lock(mutex_);
    scores_[playerId + "/" + levelConfigId] = std::move(records);
}

// An empty id switches the common friend off again.
void FrameworkSocialRoutes::SetCommonFriend(const std::string& friendId) {
    std::lock_guard lock(mutex_);
    commonFriend_ = friendId;
}

void FrameworkSocialRoutes::SetAvatar(const std::string& playerId, nlohmann::json avatar) {
    std::lock_guard lock(mutex_);
    avatars_[playerId] = std::move(avatar);
}

void FrameworkSocialRoutes::PutImage(const std::string& bucket, const std::string& file, std::string bytes) {
    std::lock_guard lock(mutex_);
    images_[bucket + "/" + file] = std::move(bytes);
}

// Returns a copy made under the lock, so a test can go through it while server threads add more.
std::vector<FrameworkSocialRoutes::Connect> FrameworkSocialRoutes::Connects() const {
    std::lock_guard lock(mutex_);
    return connects_;
}

// Looks up with find because the method is const and must not create an entry; a player never seen
// counts as 0.
int FrameworkSocialRoutes::RefreshCount(const std::string& playerId) const {
    std::lock_guard lock(mutex_);
    auto it = refreshes_.find(playerId);
    return it != refreshes_.end() ? it->second : 0;
}

int FrameworkSocialRoutes::ScoreRequests(const std::string& playerId) const {
    std::lock_guard lock(mutex_);
    auto it = scoreRequests_.find(playerId);
    return it != scoreRequests_.end() ? it->second : 0;
}

int FrameworkSocialRoutes::ImageRequests(const std::string& bucket, const std::string& file) const {
    std::lock_guard lock(mutex_);
    auto it = imageRequests_.find(bucket + "/" + file);
    return it != imageRequests_.end() ? it->second : 0;
}

// Needs no lock, as it touches nothing the mutex guards. An image put as ("b", "f") is found at
// this address plus "/b/f".
std::string FrameworkSocialRoutes::StorageUrl() const {
    std::string url = server_.http().Url("/storage");
    return url;
}

} // namespace hftest
