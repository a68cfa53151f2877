#pragma once
// FrameworkSocialRoutes: the social side of the local framework server. It links social identities
// to players (GET or first-time POST /players/<player>/socialstate?type=&id=&socialToken=&...): an
// identity that belongs to another player answers that player's id, one of the caller answers the
// caller's id, a new one is linked to the caller, and a caller without player id ("0") gets "0";
// the answer carries the player's social state. It also serves the friends' scores of a level
// (GET /players/<player>/realtionshipsScore/<level>), the rebuild of the friends (POST
// /players/<player>/refreshRelationships, counted), an avatar (GET /players/<player>/avatar) and
// the image storage by bucket (GET /storage/<bucket>/<file>). Tests seed friends' scores (or one
// friend every player has), other players' identities and images. Registered on the server it is
// made with; a test owns both.
#include "testing/servers/frameworkserver/FrameworkServer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hftest {

class FrameworkSocialRoutes {
public:
    // One connect as the server received it.
    struct Connect {
        std::string playerId;
        std::string network;
        std::string userId;
        std::string socialToken;
        std::string playerName;
        std::string playerEmail;
        bool firstTimeConnect = false;
    };

    explicit FrameworkSocialRoutes(FrameworkServer& server);

    // The identity (network member name such as "Facebook", user id) belongs to that player.
    void SetIdentityOwner(const std::string& network, const std::string& userId, const std::string& playerId);
    // The records GET .../realtionshipsScore/<level> answers for the player (a JSON array).
    void SetScores(const std::string& playerId, const std::string& levelConfigId, nlohmann::json records);
    // Every player has this friend: a level without seeded scores answers the friend's score on it.
    void SetCommonFriend(const std::string& friendId);
    void SetAvatar(const std::string& playerId, nlohmann::json avatar);
    void PutImage(const std::string& bucket, const std::string& file, std::string bytes);

    std::vector<Connect> Connects() const;
    int RefreshCount(const std::string& playerId) const;
    int ScoreRequests(const std::string& playerId) const;
    int ImageRequests(const std::string& bucket, const std::string& file) const;
    // The address images are stored below: "http://127.0.0.1:<port>/storage".
    std::string StorageUrl() const;

private:
    nlohmann::json SocialStateOf(const std::string& playerId) const; // caller holds mutex_

    FrameworkServer& server_;
    mutable std::mutex mutex_;                     // guards everything below (read by the server threads)
    std::map<std::string, std::string> owners_;    // "<network>/<user id>" -> player id
    std::map<std::string, std::string> names_;     // player id -> name given with a connect
    std::map<std::string, nlohmann::json> scores_; // "<player>/<level>" -> records
    std::map<std::string, int> scoreRequests_;
    std::map<std::string, nlohmann::json> avatars_;
    std::string commonFriend_;
    std::map<std::string, std::string> images_; // "<bucket>/<file>" -> bytes
    std::map<std::string, int> imageRequests_;
    std::map<std::string, int> refreshes_;
    std::vector<Connect> connects_;
};

} // namespace hftest
