#include "game/map/ComSiloUpdatePopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

ComSiloUpdatePopup* ComSiloUpdatePopup::Create(const BuildingStateStruct& state,
                                               std::function<void(bool)> action) {
    auto* popup = ComPopupManager::ShowPopupOf<ComSiloUpdatePopup>("ComSiloUpdatePopup", PrePopHideType::HideAll,
                                                                   "ComSiloUpdatePopup->Create");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->buildingState = state;
    if (action) {
        popup->speedUpEvent.Subscribe(std::move(action));
    }
    return popup;
}

int ComSiloUpdatePopup::SpeedUpPrice() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return 0;
    }
    const double left = (buildingState.UpgradeState.CountDownEndTime - record->nowTime()).TotalSeconds();
    return record->GetDiamonByTime(static_cast<int>(std::ceil(std::max(left, 0.0))));
}

bool ComSiloUpdatePopup::SpeedUp() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (_used || !record) {
        return false;
    }
    const int price = SpeedUpPrice();
    if (record->diamond() < price) {
        return false;
    }
    _used = true;
    record->set_diamond(record->diamond() - price);
    record->SaveState();
    speedUpEvent.Invoke(true);
    speedUpEvent.Clear();
    Close();
    return true;
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComSiloUpdatePopup)

HF_TEMPLATE("ComSiloUpdatePopup", [] {
    auto* root = engine::GameObject::Create("ComSiloUpdatePopup");
    root->AddComponent<game::ComSiloUpdatePopup>();
    return root;
})
