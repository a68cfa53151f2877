/*
 * Steps this transform by position differences, which keeps whatever offset it has from the
 * followed object.
 */
#include "game/competition/MiniGameCameraFollowPlayer.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::MiniGameCameraFollowPlayer)

namespace game {

void MiniGameCameraFollowPlayer::LateUpdate() {
    engine::Transform* followed = followTrans.get();
    if (!enableFollow || followed == nullptr) {
        // lastPos stays unchanged here, so the first frame after a pause adds the whole distance
        // covered meanwhile.
        return;
    }
    engine::Vector3 now = followed->localPosition();
    now.y = 0;
    transform()->set_localPosition(transform()->localPosition() + (now - lastPos));
    lastPos = now;
}

} // namespace game
