/*
 * Turns the engine's resume callback into a server time refresh and registers the view as an
 * engine component.
 */
#include "framework/services/RewardButtonView.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void RewardButtonView::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    engine::Debug::Log("RewardButtonView - Requesting refresh of server time");
    if (serverTime) {
        serverTime->Refresh();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::RewardButtonView)
