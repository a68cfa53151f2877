#pragma once
// FestivalPackLinkStoreData: which festival sold each store pack the player started buying, so that a
// purchase completed later (after a restart, or after the festival ended) still grants the
// festival's pack. The links live in the game record under "FestivalPackLinkStore" (JSON: store id
// text -> festival name). One lazy singleton (SingletonTool) that the game's start creates early;
// main thread only; the instance lives as long as the engine's world.

#include "game/core/SingletonTool.h"
#include "online/liveops/FestivalName.h"

#include <map>
#include <optional>

namespace online {

class FestivalPackLinkStoreData : public game::SingletonTool<FestivalPackLinkStoreData> {
public:
    static constexpr const char* kRecordKey = "FestivalPackLinkStore";

    void Init() override;
    // Reloads the links from the game record (none without a record). A stored text that does not
    // read is logged and left in the record untouched; the links start empty.
    void InitStoreLinkData();
    // Links the store id to the festival and saves the record.
    void AddStoreLink(int storeId, FestivalName festival);
    // Forgets the link of the store id and saves the record; nothing when there is none.
    void RemoveStoreLink(int storeId);
    // The festival that sold the store id, or none.
    std::optional<FestivalName> GetLinkedFestival(int storeId) const;

private:
    void Save();
    std::map<int, FestivalName> links;
    // The stored text did not read: keep it rather than overwrite it with the empty links.
    bool storedUnreadable = false;
};

} // namespace online
