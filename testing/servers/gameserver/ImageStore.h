#pragma once
// ImageStore: the local game server's loopback image store, served as routes of the game server
// under its own base path ("/images"), so it can check the players' session tokens:
//
//     PUT /images/{path}   stores the body and its content type; only with a valid session token
//                          (Bearer) and only under "{game}/players/{caller's user id}/"
//     GET /images/{path}   answers what is stored there, with its content type; 404 otherwise
//
// Paths are relative: segments of [A-Za-z0-9._-], none empty, none "." or "..". Injected faults
// apply per route as for every route of the server ("PUT /images/*"). Images live in memory for the
// life of the server. Safe to use from any thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace gameserver::local {

class SessionTokens;

struct StoredImage {
    std::string bytes;
    std::string contentType;
};

class ImageStore {
public:
    static constexpr const char* kBasePath = "/images";

    // `gameName`: the first segment every upload path must have; empty takes any one safe segment.
    explicit ImageStore(std::string gameName = {}) : gameName_(std::move(gameName)) {}

    static bool IsSafePath(const std::string& path);
    // Whether the player may write `path`: a safe path under "{game}/players/{userId}/".
    bool MayWrite(const std::string& userId, const std::string& path) const;

    void Put(const std::string& path, std::string bytes, std::string contentType);
    std::optional<StoredImage> Get(const std::string& path) const;
    std::vector<std::string> Paths() const;

    // The routes; the store and the tokens must outlive the server.
    void Register(httplib::Server& server, const SessionTokens& tokens);

private:
    std::string gameName_;
    mutable std::mutex mutex_; // guards images_
    std::map<std::string, StoredImage> images_;
};

} // namespace gameserver::local
