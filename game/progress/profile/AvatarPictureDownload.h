#pragma once
// AvatarPictureDownload: fetches another player's avatar picture for the contest profile. The
// address comes from the contest server (the player's own upload), so it is checked before any
// request and before any decoding: only the configured contest image storage's origin (scheme, host
// and port of its download base; https, or http on the loopback address for the local servers), no
// redirects, at most kMaxBytes of body, and only a PNG whose header states at most kMaxSide pixels a
// side. A plain helper; the routine runs on the view that asks.

#include "runtime/engine/routines/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {
class Texture2D;
}

namespace game {

class AvatarPictureDownload {
public:
    static constexpr std::size_t kMaxBytes = 512 * 1024;
    static constexpr int kMaxSide = 512;

    using SuccessCallback = std::function<void(engine::Texture2D*)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    // The address a picture path or URL stands for (a storage path lies under the download base).
    static std::string ResolveUrl(const std::string& urlOrPath);
    // Why the address may not be fetched; empty when it may.
    static std::string CheckUrl(const std::string& url);
    // Why the bytes may not be decoded as an avatar; empty when they may.
    static std::string CheckPicture(std::span<const std::uint8_t> bytes);

    // A routine for the caller to start: downloads and decodes the picture. onSuccess receives a
    // new texture the caller owns; every refusal and failure goes to onError with the reason.
    static engine::Routine Fetch(std::string urlOrPath, SuccessCallback onSuccess, ErrorCallback onError);
};

} // namespace game
