#pragma once
// CDNTextureDownload: a view's picture requests by URL or by contest storage path; a storage path
// becomes a URL under the contest storage's download base. A plain value a view keeps; the
// TextureDownload it uses lives on the view's object.

#include "game/core/TextureStore.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace game {

class TextureDownload;

class CDNTextureDownload {
public:
    static CDNTextureDownload Create(engine::Component* component);
    static CDNTextureDownload Create(engine::GameObject* target);

    void Get(const std::string& urlOrPath, TextureStore::SuccessCallback onSuccess,
             TextureStore::ErrorCallback onError = {});
    // Passes the URL on as given.
    void PreGet(const std::string& url);
    // An https URL of the contest storage's host (http too in development builds) as it is; a
    // relative storage path under the download base; empty (refused) for anything else: other
    // hosts, absolute or ".." paths.
    static std::string GetCdnUrl(const std::string& urlOrPath);

    engine::Ref<TextureDownload> download;
};

} // namespace game
