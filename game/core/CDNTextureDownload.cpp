/*
 * Fetches pictures through a TextureDownload handle, with a check on where they come from. Get
 * turns its argument into a download address with GetCdnUrl, which accepts a full URL on the
 * contest storage's origin or a plain relative path and answers empty for one that is neither. A
 * missing handle, an empty argument or a refused address is reported through onError, if one was
 * given, and Get returns before the handle is asked for anything.
 */
#include "game/core/CDNTextureDownload.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameHooks.h"
#include "game/core/TextureDownload.h"
#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

#include <cctype>

namespace game {

CDNTextureDownload CDNTextureDownload::Create(engine::Component* component) {
    return Create(component != nullptr ? component->gameObject() : nullptr);
}

CDNTextureDownload CDNTextureDownload::Create(engine::GameObject* target) {
    CDNTextureDownload wrapper;
    wrapper.download = TextureDownload::Create(target);
    return wrapper;
}

void CDNTextureDownload::Get(const std::string& urlOrPath, TextureStore::SuccessCallback onSuccess,
                             TextureStore::ErrorCallback onError) {
    TextureDownload* handle = download.get();
    if (handle == nullptr) {
        if (onError) {
            onError("CDNTextureDownload::download is null");
        }
        return;
    }
    if (urlOrPath.empty()) {
        if (onError) {
            onError("CDNTextureDownload::url is null");
        }
        return;
    }
    const std::string url = GetCdnUrl(urlOrPath);
    if (url.empty()) {
        // The log gives the length of the refused address, not its text.
        engine::Debug::LogError("CDNTextureDownload: a picture address outside the contest storage was refused (" +
                                std::to_string(urlOrPath.size()) + " chars)");
        if (onError) {
            onError("CDNTextureDownload::url is not a contest storage address");
        }
        return;
    }
    handle->Get(url, std::move(onSuccess), std::move(onError));
}

void CDNTextureDownload::PreGet(const std::string& url) {
    if (TextureDownload* handle = download.get()) {
        handle->PreGet(url);
    }
}

namespace {

// "scheme://host[:port]" of an https (or, in development builds, http) URL, lower case; empty for
// anything else.
std::string Origin(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        return {};
    }
    const std::string scheme = url.substr(0, schemeEnd);
    // Compared before the lower-casing further down, so a scheme written in capitals is refused
    // too.
    if (scheme != "https" && !(scheme == "http" && fw::BuildSettings::IsDevelopmentBuild())) {
        return {};
    }
    const std::size_t hostStart = schemeEnd + 3;
    if (url.size() <= hostStart) {
        return {};
    }
    // For an https URL schemeEnd is 5 and hostStart 8; with an 11-character host end is 19, and
    // the origin is the first 19 characters. Without a path, query or fragment end is npos and
    // substr takes the whole URL.
    const std::size_t end = url.find_first_of("/?#", hostStart);
    std::string origin = url.substr(0, end);
    for (char& c : origin) {
        // tolower is undefined for negative values other than EOF, which a non-ASCII char can have
        // where char is signed; hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // User info would let "https://host@elsewhere" pass for the host.
    return origin.find('@') == std::string::npos ? origin : std::string();
}

bool IsStoragePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find("://") != std::string::npos ||
        path.find('\\') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= makes a trailing slash fail: for "a/" the second pass starts at 2, the size of the
    // path, and finds an empty segment. "a/b" leaves through the break after its second segment.
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

std::string CDNTextureDownload::GetCdnUrl(const std::string& urlOrPath) {
    if (urlOrPath.find("://") != std::string::npos) {
        // Pictures come from other players' records: only the contest storage's own host is fetched.
        const std::string origin = Origin(urlOrPath);
        // and only below the download base itself.
        const std::string allowed = Origin(GameHooks::ContestDownloadBaseUrl());
        // Two unusable URLs both give an empty origin and would compare equal, so the empty check
        // has to stand beside the comparison.
        return !origin.empty() && origin == allowed ? GameHooks::ContestSafeDownloadPath(urlOrPath)
                                                    : std::string();
    }
    if (!IsStoragePath(urlOrPath)) {
        return {};
    }
    return GameHooks::ContestSafeDownloadPath(urlOrPath);
}

} // namespace game
