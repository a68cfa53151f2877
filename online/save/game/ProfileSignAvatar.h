#pragma once
// ProfileSignAvatar: shows the picture of the player's last linked social identity in a profile or
// account view, and follows the bridge's sign avatar updates. Owned by the engine, a component of
// the view; avatarGo and avatarImage are set up with the view.

#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
class RawImage;
} // namespace engine

namespace online {

class ProfileSignAvatar : public engine::MonoBehaviour {
    HF_COMPONENT(ProfileSignAvatar, "online::ProfileSignAvatar")
public:
    ProfileSignAvatar() = default;
    ProfileSignAvatar(const ProfileSignAvatar& other)
        : engine::MonoBehaviour(other), avatarGo(other.avatarGo), avatarImage(other.avatarImage) {}

    void OnEnable() override;
    void OnDestroy() override;

    // checkSelf: show nothing unless the last linked mode is known to be linked to this account.
    void UpdateAvatar(bool checkSelf);
    void UpdateAvatar() { UpdateAvatar(false); }

    engine::Ref<engine::GameObject> avatarGo;
    engine::Ref<engine::RawImage> avatarImage;

private:
    bool _isEnabledOnce = false;
    // Holds the event weakly: ends the listening even when the bridge's updater is gone first.
    base::Subscription _listening;
};

} // namespace online
