#include "game/dress/DressUIControl.h"

#include "game/dress/GameDressStateModel.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

int DressUIControl::UnpaidCount(const std::vector<GameRoleControl*>& roles) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    int unpaid = 0;
    for (GameRoleControl* role : roles) {
        if (role == nullptr) {
            continue;
        }
        for (const ClothesDataPtr& item : role->dressedClothList) {
            if (item && (item->coin > 0 || item->diamond > 0) &&
                !(dress && dress->IsItemPurchased(item->id))) {
                ++unpaid;
            }
        }
    }
    return unpaid;
}

void DressUIControl::CheckNeedPayClothes(const std::vector<GameRoleControl*>& roles, bool forceCallback,
                                         std::function<void()> onSuccess) {
    const int unpaid = UnpaidCount(roles);
    if (unpaid > 0) {
        // The unpaid-clothes popup belongs to the dress-up scene; without it nothing is charged here,
        // so only the back path (which may leave with the clothes unpaid) goes on.
        engine::Debug::LogWarning("DressUIControl->CheckNeedPayClothes: " + std::to_string(unpaid) +
                                  " worn items are not paid");
        if (!forceCallback) {
            return;
        }
    }
    if (onSuccess) {
        onSuccess();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressUIControl)
