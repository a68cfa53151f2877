#include "game/store/wheels/GamePremiumWheelDoublePopup.h"

#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/ComponentType.h"

#include <iterator>

namespace game {

void GamePremiumWheelDoublePopup::Start() {
    GamePremiumWheelPopup::Start();
    PlayAnimator();
    StartCoroutine(PlayItemDouble(), "PlayItemDouble");
}

base::OrderedMap<std::string, json::Tree>& GamePremiumWheelDoublePopup::StoredWheel(GameRecordStateModel& record) {
    return record.PremiumDoubleSpinData();
}

std::string GamePremiumWheelDoublePopup::CreateWheelItem(const SpinWheelItem& item, int index) {
    (void)index;
    return "+" + std::to_string(item.Value / 2);
}

engine::Routine GamePremiumWheelDoublePopup::PlayItemDouble() {
    co_yield engine::WaitForSeconds{1.2f};
    const int count = static_cast<int>(m_ItemList.size());
    float wait = 0.1f;
    for (int step = 0; step < count; ++step) {
        const int slot = (step + 1) % count;
        auto item = std::next(datas.begin(), slot);
        // Twice the half shown: an odd amount shows one less than it grants until the spin.
        m_ItemList[slot] = "+" + std::to_string(item->second.Value / 2 * 2);
        co_yield engine::WaitForSeconds{wait};
        wait -= count > 1 ? 0.095f / static_cast<float>(count - 1) : 0.0f;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GamePremiumWheelDoublePopup)
