#pragma once
// IAvatarDownloadHandler: how the sign avatar updater makes a picture's download request and reads
// the texture out of the finished request. AvatarTextureHandler is the engine's texture download;
// tests put their own in its place.

#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Texture;
class WebRequest;
} // namespace engine

namespace online {

class IAvatarDownloadHandler {
public:
    virtual ~IAvatarDownloadHandler() = default;
    // A request not sent yet.
    virtual std::shared_ptr<engine::WebRequest> GetRequest(const std::string& url) = 0;
    // The texture of a finished request; empty when it holds none.
    virtual engine::Ref<engine::Texture> GetContent(const engine::WebRequest& request) = 0;
};

// A texture GET request for the URL; the texture its texture download handler decoded.
class AvatarTextureHandler : public IAvatarDownloadHandler {
public:
    std::shared_ptr<engine::WebRequest> GetRequest(const std::string& url) override;
    engine::Ref<engine::Texture> GetContent(const engine::WebRequest& request) override;
};

} // namespace online
