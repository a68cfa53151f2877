#pragma once
// SignAvatarUpdater: the pictures of the player's linked social identities. It downloads a sign
// mode's picture, keeps one texture per URL in a pool for the process (a URL that comes back is not
// downloaded again) and tells listeners when the picture of a sign mode was set or cleared. The
// cloud-save bridge owns one for the process; main thread only, the download completion included.

#include "online/client/ILogHandler.h"
#include "online/client/SignMode.h"
#include "online/save/game/IAvatarDownloadHandler.h"
#include "online/save/module/ObjectPool.h"
#include "online/save/module/UnitLifetime.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {
class Texture;
}

namespace online {

class SignAvatarUpdater {
public:
    struct AvatarInfo {
        std::string url;
        engine::Ref<engine::Texture> avatar;
    };

    // Null takes the engine's texture download.
    explicit SignAvatarUpdater(std::shared_ptr<IAvatarDownloadHandler> downloadHandler = nullptr);
    ~SignAvatarUpdater();
    SignAvatarUpdater(const SignAvatarUpdater&) = delete;
    SignAvatarUpdater& operator=(const SignAvatarUpdater&) = delete;

    // Mode None clears every picture; an empty URL clears the mode's; otherwise downloads the URL
    // unless the mode already shows it.
    void RefreshSignAvatar(SignMode signMode, const std::string& avatarUrl);
    // Empty when the mode shows no picture (or its texture is gone).
    engine::Ref<engine::Texture> GetSignAvatar(SignMode signMode) const;
    void ClearSignAvatar(SignMode signMode);
    void ClearAllSignAvatars();
    bool IsSignAvatarExists(SignMode signMode, const std::string& url) const;
    // One download per URL at a time; it serves only the mode that started it.
    void DownloadSignAvatar(SignMode signMode, const std::string& avatarUrl);
    // endAction once with the texture, or empty on any failure. No time-out, no retry.
    void DownloadAvatarTexture(const std::string& avatarUrl,
                               std::function<void(engine::Ref<engine::Texture>)> endAction);
    void UpdateSignAvatar(SignMode signMode, const std::string& url, engine::Ref<engine::Texture> avatar);
    void MarkSignAvatarUpdated() { OnAvatarUpdated.Invoke(); }
    static void Log(LogLevel level, const std::string& methodKey, const std::string& message);

    bool IsDownloading(const std::string& url) const { return _downloadingUrls.count(url) > 0; }
    const ObjectPool<engine::Texture>& AvatarPool() const { return _avatarPool; }

    base::Event<> OnAvatarUpdated;

private:
    ObjectPool<engine::Texture> _avatarPool;
    std::map<SignMode, AvatarInfo> _avatarInfos;
    std::shared_ptr<IAvatarDownloadHandler> _downloadHandler;
    std::set<std::string> _downloadingUrls;
    // A download that ends after the updater went does nothing.
    UnitLifetime _lifetime;
};

} // namespace online
