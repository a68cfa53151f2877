/*
 * Keeps images in a map in memory and serves them over HTTP. An upload passes the session token
 * check, then MayWrite, then Put; a download needs no token, only a safe path that has something
 * stored. Put, Get and Paths share one mutex around the map and hand out copies, so no caller
 * holds a reference into it.
 */
#include "testing/servers/gameserver/ImageStore.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "runtime/engine/core/Debug.h"
#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {

namespace {

void ImageStoreRefuse(httplib::Response& res, GrpcCode code, const std::string& message) {
    res.status = HttpStatusFor(code);
    res.set_content(nlohmann::json{{"code", int(code)}, {"message", message}, {"error", message}}.dump(),
                    "application/json");
}

// Empty pieces are kept: "/a//b" gives "", "a", "", "b". IsSafePath relies on this to refuse
// leading, trailing and doubled slashes. The result has at least one element, even for an empty
// path.
std::vector<std::string> ImageStoreSegments(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('/', start);
        segments.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return segments;
        }
        start = end + 1;
    }
}

} // namespace

bool ImageStore::IsSafePath(const std::string& path) {
    if (path.empty() || path.size() > 512) {
        return false;
    }
    for (const std::string& segment : ImageStoreSegments(path)) {
        // Only a whole segment of dots is refused here; "a..b" is an ordinary name and passes.
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        // The check is on single bytes against ASCII ranges, so backslash, percent, space and the
        // bytes of non-ASCII letters all fail.
        for (char c : segment) {
            bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
            if (!ok) {
                return false;
            }
        }
    }
    return true;
}

bool ImageStore::MayWrite(const std::string& userId, const std::string& path) const {
    if (userId.empty() || !IsSafePath(path)) {
        return false;
    }
    std::vector<std::string> segments = ImageStoreSegments(path);
    // The size test comes first, so that the indexes below it exist. For game "g" and user "u1",
    // "g/players/u1/a.png" has four segments and passes, while "g/players/u1" has three and names
    // no file.
    return segments.size() >= 4 && (gameName_.empty() || segments[0] == gameName_) &&
           segments[1] == "players" && segments[2] == userId;
}

void ImageStore::Put(const std::string& path, std::string bytes, std::string contentType) {
    std::lock_guard lock(mutex_);
    // A second upload to the same path replaces both the bytes and the content type.
    images_[path] = StoredImage{std::move(bytes), std::move(contentType)};
}

std::optional<StoredImage> ImageStore::Get(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = images_.find(path);
    if (it == images_.end()) {
        return std::nullopt;
    }
    // The copy is made while the lock is still held, so a later Put can't change what the caller
    // got.
    return it->second;
}

std::vector<std::string> ImageStore::Paths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    for (const auto& [path, image] : images_) {
        paths.push_back(path);
    }
    return paths;
}

void ImageStore::Register(httplib::Server& server, const SessionTokens& tokens) {
    // The group also matches slashes, so matches[1] is the whole rest of the path, without a slash
    // in front.
    const std::string pattern = std::string(kBasePath) + "/(.+)";
    server.Put(pattern, [this, &tokens](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1];
        const std::string header = req.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        std::optional<TokenClaims> claims;
        // A missing header reads as an empty string and fails this comparison, leaving claims
        // empty. The prefix must match exactly, including case and the one space.
        if (header.compare(0, prefix.size(), prefix) == 0) {
            claims = tokens.Verify(TokenKind::Session, header.substr(prefix.size()));
        }
        if (!claims) {
            engine::Debug::Log("Image store: refused an upload without a valid session token");
            ImageStoreRefuse(res, GrpcCode::Unauthenticated, "Auth token required");
            return;
        }
        if (!MayWrite(claims->userId, path)) {
            // The path is logged only if it passed the character check, which keeps line breaks
            // sent by a client out of the log.
            engine::Debug::Log(fmt::format("Image store: refused an upload of {} outside the caller's folder",
                                           IsSafePath(path) ? path : std::string("an unsafe path")));
            ImageStoreRefuse(res, GrpcCode::PermissionDenied, "Uploads go only to the caller's own folder.");
            return;
        }
        std::string contentType = req.get_header_value("Content-Type");
        Put(path, req.body, contentType.empty() ? "application/octet-stream" : contentType);
        res.status = 200;
        res.set_content("{}", "application/json");
    });
    server.Get(pattern, [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1];
        // Put takes any path as given, so the check is repeated here; an unsafe path and an
        // unknown one get the same 404.
        std::optional<StoredImage> image = IsSafePath(path) ? Get(path) : std::nullopt;
        if (!image) {
            ImageStoreRefuse(res, GrpcCode::NotFound, "Not Found");
            return;
        }
        res.status = 200;
        res.set_content(image->bytes, image->contentType);
    });
}

} // namespace gameserver::local
