/*
 * Keeps one picture per sign mode and fetches it when its address changes. RefreshSignAvatar
 * chooses between clearing, doing nothing and downloading; a finished download goes through
 * UpdateSignAvatar, which takes the picture from the pool and replaces the mode's entry. Each
 * entry in _avatarInfos stands for one reference on its URL in _avatarPool, so whoever removes or
 * replaces an entry must also call UnReference. Listeners are told after the map has changed, so a
 * listener that calls GetSignAvatar gets the new state.
 */
#include "online/save/game/SignAvatarUpdater.h"

#include "online/client/BaaSManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

namespace online {

namespace {

// Picture addresses name the player's social profile: logs carry their length only.
std::string UrlText(const std::string& url) {
    // An address of 120 characters is logged as "120 chars".
    return url.empty() ? std::string("none") : std::to_string(url.size()) + " chars";
}

} // namespace

std::shared_ptr<engine::WebRequest> AvatarTextureHandler::GetRequest(const std::string& url) {
    return engine::WebRequestTexture::GetTexture(url);
}

engine::Ref<engine::Texture> AvatarTextureHandler::GetContent(const engine::WebRequest& request) {
    engine::Ref<engine::Object> content = engine::DownloadHandlerTexture::GetContent(request);
    // Content that is missing or is not a texture becomes an empty Ref, which the callers treat
    // like a failed download.
    return engine::Ref<engine::Texture>(dynamic_cast<engine::Texture*>(content.get()));
}

SignAvatarUpdater::SignAvatarUpdater(std::shared_ptr<IAvatarDownloadHandler> downloadHandler)
    : _downloadHandler(downloadHandler ? std::move(downloadHandler) : std::make_shared<AvatarTextureHandler>()) {}

SignAvatarUpdater::~SignAvatarUpdater() = default;

void SignAvatarUpdater::Log(LogLevel level, const std::string& methodKey, const std::string& message) {
    BaaSManager::Instance()->Logger().Log(level, "SignAvatarUpdater->" + methodKey + ": " + message);
}

void SignAvatarUpdater::RefreshSignAvatar(SignMode signMode, const std::string& avatarUrl) {
    Log(LogLevel::Verbose, "RefreshSignAvatar",
        base::Format("sign mode: {0}, url: {1}", SignModeName(signMode), UrlText(avatarUrl)));
    // Checked before the address, so None clears every mode even when an address comes with it.
    if (signMode == SignMode::None) {
        ClearAllSignAvatars();
        return;
    }
    if (avatarUrl.empty()) {
        ClearSignAvatar(signMode);
        return;
    }
    if (!IsSignAvatarExists(signMode, avatarUrl)) {
        DownloadSignAvatar(signMode, avatarUrl);
    }
}

engine::Ref<engine::Texture> SignAvatarUpdater::GetSignAvatar(SignMode signMode) const {
    auto it = _avatarInfos.find(signMode);
    return it == _avatarInfos.end() ? engine::Ref<engine::Texture>() : it->second.avatar;
}

void SignAvatarUpdater::ClearSignAvatar(SignMode signMode) {
    auto it = _avatarInfos.find(signMode);
    if (it == _avatarInfos.end()) {
        return;
    }
    Log(LogLevel::Verbose, "ClearSignAvatar", "sign mode: " + SignModeName(signMode));
    // The URL is read from the entry, so this has to come before the erase.
    _avatarPool.UnReference(it->second.url);
    _avatarInfos.erase(it);
    MarkSignAvatarUpdated();
}

void SignAvatarUpdater::ClearAllSignAvatars() {
    // With nothing to clear, no event is sent. Otherwise one event covers all the modes together.
    if (_avatarInfos.empty()) {
        return;
    }
    Log(LogLevel::Verbose, "ClearAllSignAvatars", base::Format("count: {0}", _avatarInfos.size()));
    for (const auto& [mode, info] : _avatarInfos) {
        // One release per entry: two modes that show the same URL hold two references and give
        // back both.
        _avatarPool.UnReference(info.url);
    }
    _avatarInfos.clear();
    MarkSignAvatarUpdated();
}

bool SignAvatarUpdater::IsSignAvatarExists(SignMode signMode, const std::string& url) const {
    auto it = _avatarInfos.find(signMode);
    // A texture that the engine has destroyed counts as not shown even when the URL matches, so a
    // refresh does not stop at a dead picture.
    if (it == _avatarInfos.end() || it->second.url != url || !it->second.avatar) {
        return false;
    }
    Log(LogLevel::Verbose, "IsSignAvatarExists",
        base::Format("avatar exists for sign mode: {0}, url: {1}", SignModeName(signMode), UrlText(url)));
    return true;
}

void SignAvatarUpdater::DownloadSignAvatar(SignMode signMode, const std::string& avatarUrl) {
    if (_downloadingUrls.count(avatarUrl) > 0) {
        Log(LogLevel::Warning, "DownloadSignAvatar",
            base::Format("sign mode: {0}, url: {1}, already downloading", SignModeName(signMode), UrlText(avatarUrl)));
        return;
    }
    if (engine::Ref<engine::Texture> pooled = _avatarPool.Peek(avatarUrl)) {
        Log(LogLevel::Warning, "DownloadSignAvatar",
            base::Format("sign mode: {0}, url: {1}, already exists in pool", SignModeName(signMode),
                         UrlText(avatarUrl)));
        UpdateSignAvatar(signMode, avatarUrl, pooled);
        return;
    }
    // Marked before the download starts, because without a request the callback runs inside the
    // call below. Inserted afterwards, the URL would stay marked and block later downloads.
    _downloadingUrls.insert(avatarUrl);
    const UnitLifetime::Watch life = _lifetime.Take();
    DownloadAvatarTexture(avatarUrl, [this, life, signMode, avatarUrl](engine::Ref<engine::Texture> texture) {
        // Has to come before any member is touched: the request can end after the updater was
        // destroyed, and this would then dangle.
        if (life.IsGone()) {
            return;
        }
        // Removed after a failure too, so a later refresh can try the same URL again.
        _downloadingUrls.erase(avatarUrl);
        UpdateSignAvatar(signMode, avatarUrl, texture);
    });
}

void SignAvatarUpdater::DownloadAvatarTexture(const std::string& avatarUrl,
                                              std::function<void(engine::Ref<engine::Texture>)> endAction) {
    Log(LogLevel::Verbose, "DownloadAvatarTexture", "url: " + UrlText(avatarUrl) + ", start");
    std::shared_ptr<engine::WebRequest> request = _downloadHandler->GetRequest(avatarUrl);
    if (request == nullptr) {
        Log(LogLevel::Error, "DownloadAvatarTexture", "url: " + UrlText(avatarUrl) + ", failed: error: no request");
        if (endAction) {
            endAction({});
        }
        return;
    }
    std::shared_ptr<engine::WebRequestAsyncOperation> sent = request->SendWebRequest();
    // The callback is stored with the operation. A strong pointer in it would make the operation
    // keep itself alive.
    std::weak_ptr<engine::WebRequestAsyncOperation> weakSent = sent;
    // Copied so the handler lives until the request ends, even if the updater does not. The
    // callback holds no pointer to the updater itself, and Log is static.
    std::shared_ptr<IAvatarDownloadHandler> handler = _downloadHandler;
    sent->completed([weakSent, handler, avatarUrl, endAction = std::move(endAction)](engine::AsyncOperation& done) {
        engine::Ref<engine::Texture> texture;
        auto operation = weakSent.lock();
        // Only the operation that was sent may deliver the picture; any other one, or one that is
        // already gone, counts as a failure.
        if (operation == nullptr || &done != operation.get()) {
            Log(LogLevel::Error, "DownloadAvatarTexture",
                "url: " + UrlText(avatarUrl) + ", failed: operation NOT matched");
        } else if (operation->webRequest()->result() == engine::WebRequest::Result::Success) {
            texture = handler->GetContent(*operation->webRequest());
            Log(LogLevel::Info, "DownloadAvatarTexture", "url: " + UrlText(avatarUrl) + ", finished");
        } else {
            Log(LogLevel::Error, "DownloadAvatarTexture",
                "url: " + UrlText(avatarUrl) + ", failed: error: " + operation->webRequest()->error());
        }
        // Runs after each of the three outcomes, with an empty texture on failure.
        // DownloadSignAvatar relies on this to unmark its URL.
        if (endAction) {
            endAction(texture);
        }
    });
}

void SignAvatarUpdater::UpdateSignAvatar(SignMode signMode, const std::string& url,
                                         engine::Ref<engine::Texture> avatar) {
    if (!_avatarPool.Add(url, avatar)) {
        Log(LogLevel::Warning, "UpdateSignAvatar",
            base::Format("avatar already in pool for sign mode: {0}, url: {1}", SignModeName(signMode), UrlText(url)));
        if (avatar) {
            engine::Object::Destroy(avatar.get());
        }
    }
    // The new picture is taken before the old one is released: a failed download leaves the mode's
    // picture and its reference as they were.
    engine::Ref<engine::Texture> pooled = _avatarPool.Reference(url);
    // Leaving here sends no event, as the mode's picture did not change.
    if (!pooled) {
        Log(LogLevel::Warning, "UpdateSignAvatar",
            base::Format("can NOT reference avatar from pool for sign mode: {0}, url: {1}", SignModeName(signMode),
                         UrlText(url)));
        return;
    }
    auto it = _avatarInfos.find(signMode);
    if (it != _avatarInfos.end()) {
        Log(LogLevel::Warning, "UpdateSignAvatar",
            base::Format("avatar info already exists for sign mode {0}, replacing", SignModeName(signMode)));
        // Gives back the reference of the entry that is about to be replaced. When old and new URL
        // are equal, the reference just taken keeps the count above zero.
        _avatarPool.UnReference(it->second.url);
    }
    Log(LogLevel::Verbose, "UpdateSignAvatar",
        base::Format("update avatar for sign mode: {0}, url: {1}", SignModeName(signMode), UrlText(url)));
    // A plain insert would keep the old entry for a mode that already has one.
    _avatarInfos.insert_or_assign(signMode, AvatarInfo{url, pooled});
    MarkSignAvatarUpdated();
}

} // namespace online
