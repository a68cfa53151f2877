// Other players' avatar addresses and pictures reach AvatarPictureDownload: an address it accepts
// must lie on the configured storage's origin, and a picture it lets through to the decoder must
// decode to at most the side limit or be refused by the decoder.

#include "game/progress/profile/AvatarPictureDownload.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/ImageCodec.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        online::BaasMPServerUtil::set_DownloadBaseUrl("https://images.example.test/contest");
        return true;
    }();
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string url = game::AvatarPictureDownload::ResolveUrl(text);
    if (game::AvatarPictureDownload::CheckUrl(url).empty()) {
        const std::string origin = "https://images.example.test";
        const bool onOrigin = url.size() >= origin.size() &&
                              std::equal(origin.begin(), origin.end(), url.begin(), [](char a, char b) {
                                  return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
                              });
        const char next = url.size() > origin.size() ? url[origin.size()] : '/';
        if (!onOrigin || (next != '/' && next != '?' && next != '#')) {
            std::abort();
        }
    }

    if (game::AvatarPictureDownload::CheckPicture(bytes).empty()) {
        if (auto image = engine::ImageCodec::Decode(bytes)) {
            if (image->width > game::AvatarPictureDownload::kMaxSide ||
                image->height > game::AvatarPictureDownload::kMaxSide) {
                std::abort();
            }
        }
    }
    return 0;
}
