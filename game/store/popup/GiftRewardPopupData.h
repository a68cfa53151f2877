#pragma once
// GiftRewardPopupData: what a reward presentation shows: the bundle (already granted by the caller),
// the kind of gift box that opens it (None: its icons fly to the bars instead) and whether the box
// opens by itself. A plain value, built by whoever presents a reward.

#include "game/core/GameRewardData.h"
#include "game/progress/rewards/GiftType.h"

namespace game {

struct GiftRewardPopupData {
    GameRewardData rewardData;
    GiftType giftType = GiftType::None;
    bool autoOpen = false;
};

} // namespace game
