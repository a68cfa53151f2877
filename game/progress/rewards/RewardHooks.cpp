// The game's base shows gains through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
#include "game/progress/rewards/ComGainPopup.h"

#include <utility>
#include <vector>

namespace game {

namespace {

// Copies the clothes into popup entries in list order, one piece each, and skips null pointers.
// The popup is opened with an empty title.
const base::Hook<ComGainPopup*(const std::vector<ClothesDataPtr>&)>::Registrar kRewardHookClothesGain{
    GameHooks::ShowClothesGain, [](const std::vector<ClothesDataPtr>& clothes) -> ComGainPopup* {
        std::vector<ComGainData> gains;
        for (const ClothesDataPtr& item : clothes) {
            if (item) {
                gains.push_back({item->id, item->id, 1});
            }
        }
        // An empty list, or one holding only null pointers, opens nothing and answers nullptr.
        if (gains.empty()) {
            return nullptr;
        }
        return ComGainPopup::ShowPop(std::move(gains), "", PrePopHideType::NotHide);
    }};

} // namespace

} // namespace game
