/*
 * A premium wheel whose slots come up with half their amount and then double one after another. It
 * keeps its slots in a record field of its own through StoredWheel, and CreateWheelItem halves the
 * value for display only. Start leaves the rest to the base class and launches the routine that
 * plays the doubling.
 */
#include "game/store/wheels/GamePremiumWheelDoublePopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GameWheelItem.h"
#include "runtime/engine/core/ComponentType.h"


namespace game {

void GamePremiumWheelDoublePopup::Start() {
    GamePremiumWheelPopup::Start();
    PlayAnimator();
    StartCoroutine(PlayItemDouble(), "PlayItemDouble");
}

base::OrderedMap<std::string, json::Tree>& GamePremiumWheelDoublePopup::StoredWheel(GameRecordStateModel& record) {
    return record.PremiumDoubleSpinData();
}

GameWheelItem* GamePremiumWheelDoublePopup::CreateWheelItem(const SpinWheelItem& item, int index,
                                                            engine::Transform* parent) {
    (void)index;
    GameWheelItem* view = GameWheelItem::CreatePremiunItem(parent);
    if (view != nullptr) {
        // Whole-number division: 25 is shown as 12 and doubles to 24, while the item itself keeps
        // 25.
        view->SetInfo(item.Value / 2, item.name);
    }
    return view;
}

engine::Routine GamePremiumWheelDoublePopup::PlayItemDouble() {
    co_yield engine::WaitForSeconds{1.2f};
    const int count = static_cast<int>(m_ItemList.size());
    float wait = 0.1f;
    for (int step = 0; step < count; ++step) {
        // Starts at slot 1 and wraps round, so slot 0 doubles last: with 8 slots the order is 1 to
        // 7, then 0.
        const int slot = (step + 1) % count;
        // Twice the half shown: an odd amount shows one less than it grants until the spin.
        if (GameWheelItem* view = m_ItemList[static_cast<std::size_t>(slot)].get()) {
            view->PlayDouble();
        }
        co_yield engine::WaitForSeconds{wait};
        // Speeds the run up evenly from 0.1 s to 0.005 s at the last slot; with 8 slots each pause
        // is about 0.0136 s shorter than the one before. A single slot would divide by zero, hence
        // the check on count.
        wait -= count > 1 ? 0.095f / static_cast<float>(count - 1) : 0.0f;
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GamePremiumWheelDoublePopup)
