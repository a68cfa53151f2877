#pragma once
// GameBEControl: the game's side of the live-operations backend: whether the backend is ready and
// the store's backend items of the running events. The backend's event control refreshes it each
// time the running events change; the store reads it. One instance per engine world (the backend
// module points at it); main thread only.

#include "online/liveops/GameBEStoreData.h"
#include "online/liveops/GameCampaignPopupControl.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>
#include <vector>

namespace online {

struct BERawData;

class GameBEControl : public studio::GeneralDefaultSingleton<GameBEControl> {
public:
    // The backend's document has been taken (none included), or the backend is switched off.
    static bool BEReady();

    // The items of the running events; none while no document is in use.
    std::shared_ptr<GameBEStoreData> m_StoreData;
    // The map's campaign popups and force-update check.
    std::shared_ptr<GameCampaignPopupControl> m_CampaignPopupControl = std::make_shared<GameCampaignPopupControl>();

    // Rebuilds the store data from the document (null: none) and the running events; marks ready.
    void Init(const BERawData* data, const std::vector<BEParentEventData>& active);
    // The new packs of the running events; empty while there is no store data.
    std::vector<GameBEStoreItemData> GetNewpackStoreData() const;

private:
    bool m_Ready = false;
};

} // namespace online
