/*
 * Builds small one-colour PNGs in memory and registers them, with spoiled variants, as fixed
 * answers on a test's server.
 */
#include "testing/http/AvatarPictureRoutes.h"

#include "runtime/engine/render/ImageCodec.h"

#include <vector>

namespace hftest {

std::string AvatarPictureRoutes::Png(int width, int height) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), std::begin(kValidColour), std::end(kValidColour));
    }
    const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(width, height, rgba, true);
    return std::string(png.begin(), png.end());
}

void AvatarPictureRoutes::Install(LoopbackHttpServer& server, std::size_t oversizedBytes) {
    server.ServeBytes(kValid, Png(kValidSide, kValidSide), "image/png");
    // A real picture padded past the cap, so only the byte count refuses it.
    std::string big = Png(kValidSide, kValidSide);
    // Zeros are added behind the finished picture, so its header still gives the small size.
    big.resize(oversizedBytes, '\0');
    server.ServeBytes(kOversized, big, "image/png");
    server.ServeBytes(kTooWide, Png(2000, 1), "image/png");
    // The PNG signature is there but no chunk follows, so looking at the first bytes alone does
    // not refuse it.
    server.ServeBytes(kBroken, "\x89PNG\r\n\x1a\n this is not a picture", "image/png");
    const std::string elsewhere = "http://localhost:" + std::to_string(server.port()) + kValid;
    server.Get(kRedirected, [elsewhere](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", elsewhere);
    });
}

} // namespace hftest
