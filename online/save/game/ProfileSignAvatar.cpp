/*
 * Shows the avatar of the last linked sign mode, or hides its object when there is none. The first
 * OnEnable does a strict update that also demands the status LinkSelf, then subscribes to avatar
 * events, which trigger further updates until OnDestroy.
 */
#include "online/save/game/ProfileSignAvatar.h"

#include "online/save/BaaSSaveBridge.h"
#include "online/save/game/SignAvatarUpdater.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/LinkInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/ui/RawImage.h"

namespace online {

void ProfileSignAvatar::OnEnable() {
    // OnEnable can run many times in an object's life; the flag keeps it to one subscription.
    if (_isEnabledOnce) {
        return;
    }
    _isEnabledOnce = true;
    UpdateAvatar(true);
    engine::Ref<ProfileSignAvatar> self(this);
    _listening = BaaSSaveBridge::OnSignAvatarUpdated().SubscribeScoped([self] {
        if (self) {
            self->UpdateAvatar();
        }
    });
}

void ProfileSignAvatar::OnDestroy() {
    _listening.Reset();
}

void ProfileSignAvatar::UpdateAvatar(bool checkSelf) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    const SignMode mode = manager != nullptr ? manager->LastLinkedSignMode() : SignMode::None;
    if (checkSelf && (manager == nullptr || manager->GetSignLinkStatus(mode) != LinkStatus::LinkSelf)) {
        if (avatarGo) {
            avatarGo->SetActive(false);
        }
        return;
    }
    engine::Ref<engine::Texture> texture = BaaSSaveBridge::GetLinkedSignAvatar(mode);
    // The object is hidden when no texture came, so a texture set earlier is not seen.
    if (avatarGo) {
        avatarGo->SetActive(static_cast<bool>(texture));
    }
    if (texture && avatarImage) {
        avatarImage->set_texture(texture.get());
    }
}

} // namespace online

HF_REGISTER_COMPONENT(online::ProfileSignAvatar)
