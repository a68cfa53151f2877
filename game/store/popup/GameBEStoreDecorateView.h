#pragma once
// GameBEStoreDecorateView: the backend's decoration arts of the store: the arts named
// "decorate_<anchor>" by the running events' store items, one object per art pinned at its
// anchor, plus the sign the store moves its rows for. The engine owns the component; the store
// popup's template places it.

#include "online/liveops/BEAnchorType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class GameBEStoreDecorateView : public engine::MonoBehaviour {
    HF_COMPONENT(GameBEStoreDecorateView, "online::GameBEStoreDecorateView")
public:
    // The backend decorates the store itself (the festival decorations stay away).
    bool m_HasDecorate = false;
    // Set in the template: the sign object the backend may show.
    engine::Ref<engine::GameObject> m_Sign;

    // Places the decoration arts of the running events; sets m_HasDecorate.
    void InitUI();
    // A sign object exists and the screen is not pad-shaped (4:3 or squarer).
    bool HasUISign() const;
    // The art names placed by the last InitUI.
    const std::vector<std::string>& PlacedArts() const { return m_Placed; }

    // The anchor named by a decoration art id ("decorate_TopLeft"); none for other ids.
    static bool ParseDecorateArtId(const std::string& artId, online::BEAnchorType& anchor);

private:
    std::vector<engine::Ref<engine::GameObject>> m_Arts;
    std::vector<std::string> m_Placed;
};

} // namespace game
