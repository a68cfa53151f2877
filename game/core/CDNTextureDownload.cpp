#include "game/core/CDNTextureDownload.h"

#include "game/core/TextureDownload.h"
#include "online/contest/BaasMPServerUtil.h"
#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/GameObject.h"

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
    handle->Get(GetCdnUrl(urlOrPath), std::move(onSuccess), std::move(onError));
}

void CDNTextureDownload::PreGet(const std::string& url) {
    if (TextureDownload* handle = download.get()) {
        handle->PreGet(url);
    }
}

std::string CDNTextureDownload::GetCdnUrl(const std::string& urlOrPath) {
    if (urlOrPath.rfind("https://", 0) == 0) {
        return urlOrPath;
    }
    return online::BaasMPServerUtil::GetDownloadPath(urlOrPath);
}

} // namespace game
