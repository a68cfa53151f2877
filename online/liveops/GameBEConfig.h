#pragma once
// GameBEConfig: the fixed rewards of the backend's new in-app items: the clothes of the girl's and
// the horse's new-item packs. Static.

#include <optional>

namespace game {
class GameRewardData;
}

namespace online {

class GameBEConfig {
public:
    // The bundle of BENewIAPGirl or BENewIAPHorse: its clothes the clothes table knows (others
    // skipped); none for any other store id.
    static std::optional<game::GameRewardData> GetRewardData(int storeId);
};

} // namespace online
