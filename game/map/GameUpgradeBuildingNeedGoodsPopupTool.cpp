/*
 * Builds the buy button's label from a gem price and colours it by the gems the record holds at
 * the moment of the call, so the text must be built again when the balance changes.
 */
#include "game/map/GameUpgradeBuildingNeedGoodsPopupTool.h"

#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Format.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

std::string GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(int gems) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const bool enough = record && record->diamond() >= gems;
    return base::Format("{2}  <color=#{1}>{0}</color>", gems, enough ? "FFFFFF" : "FF0000",
                        studio::GameLocalization::Get("txt_com_buy"));
}

} // namespace game
