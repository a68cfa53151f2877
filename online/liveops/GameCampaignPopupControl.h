#pragma once
// GameCampaignPopupControl: shows the popups of the backend's running parent events on the map,
// one at a time while the map lets popups through, each once per process, and runs the backend's
// force-update check. Owned by the backend control (GameBEControl::m_CampaignPopupControl); the
// map runs its routines on its own host.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <set>

namespace engine {
class GameObject;
}

namespace online {

class GameCampaignPopupControl {
public:
    // How long CheckAppInfo waits for the backend's document (real seconds).
    static constexpr float kWaitDocumentSeconds = 10.0f;

    // A campaign popup is on screen.
    bool InShowing() const { return m_Showing.IsAlive(); }
    // Shows the running events' popups one by one while enable() answers true; stops at the first
    // false. A popup the game does not ship was dropped with the document already.
    engine::Routine Play(std::function<bool()> enable);
    // Waits (bounded) for the backend's document, then runs the force-update check.
    engine::Routine CheckAppInfo();
    // With an update description in the document, runs the force-update check and waits for its
    // end; nothing without one.
    engine::Routine CheckForceUpdate();

private:
    engine::Ref<engine::GameObject> m_Showing;
    std::set<int> m_Shown;
};

} // namespace online
