#pragma once
// Avatar pictures as a contest image storage serves them, on a loopback server, for the views that
// show other players' pictures: a valid picture, one too large in bytes, one whose header claims
// too many pixels, bytes that are no picture, and an address that redirects elsewhere. Install
// registers the routes under "/avatars/"; the server belongs to the test.

#include "testing/http/LoopbackHttpServer.h"

#include <string>

namespace hftest {

class AvatarPictureRoutes {
public:
    static constexpr const char* kValid = "/avatars/valid.png";
    static constexpr const char* kOversized = "/avatars/oversized.png";
    static constexpr const char* kTooWide = "/avatars/too_wide.png";
    static constexpr const char* kBroken = "/avatars/broken.png";
    static constexpr const char* kRedirected = "/avatars/redirected.png";

    // Side of the valid picture, in pixels; every pixel is kValidColour (RGBA bytes).
    static constexpr int kValidSide = 4;
    static constexpr unsigned char kValidColour[4] = {10, 200, 30, 255};

    static void Install(LoopbackHttpServer& server, std::size_t oversizedBytes);
    // A PNG of that size, filled with kValidColour.
    static std::string Png(int width, int height);
};

} // namespace hftest
