/*
 * Runs one reward flight as a timed coroutine. Init records the type and amount and starts Fly,
 * which steps through scale, position and sounds and reads those records again on landing. The
 * landing goes either to onFlyEnd or, when none is set, to RewardFlyEnd, which looks up the bar of
 * the type.
 */
#include "game/store/popup/StoreRewardCurve.h"

#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

engine::Vector3 StoreRewardCurve::GetTargePosFromStoreRewardType(StoreRewardType type) {
    switch (type) {
    case StoreRewardType::Diamond:
        return {274.0f, 321.0f, 0.0f};
    case StoreRewardType::energy:
        return {-187.0f, 321.0f, 0.0f};
    case StoreRewardType::Coin:
        return {52.0f, 321.0f, 0.0f};
    default:
        return {0.0f, 0.0f, 0.0f};
    }
}

// The records are set ahead of StartCoroutine because Fly works from them, not from arguments.
void StoreRewardCurve::Init(StoreRewardType type, int amount) {
    transform()->set_localScale({0.0f, 0.0f, 0.0f});
    transform()->set_localPosition({-60.0f, 0.0f, 0.0f});
    storeRewardTypeRecord = type;
    amountRecord = amount;
    imgShown = true;
    CountText = "+" + std::to_string(amount);
    StartCoroutine(Fly(), "StoreRewardCurve.Fly");
}

// The waits add up to 2.5 s: full size at 0.5 s, the whoosh at 1.8 s, the move to the counter at
// 2.0 s and the landing at 2.5 s.
engine::Routine StoreRewardCurve::Fly() {
    // Grows (0.5 s) and stays a second, then flies to the counter in half a second.
    co_yield engine::WaitForSeconds{0.5f};
    transform()->set_localScale({2.0f, 2.0f, 2.0f});
    co_yield engine::WaitForSeconds{1.0f};
    co_yield engine::WaitForSeconds{0.3f};
    studio::MirraAudio::PlaySound("star_woosh");
    co_yield engine::WaitForSeconds{0.2f};
    transform()->set_localScale({1.0f, 1.0f, 1.0f});
    transform()->set_localPosition(GetTargePosFromStoreRewardType(storeRewardTypeRecord));
    co_yield engine::WaitForSeconds{0.5f};
    studio::MirraAudio::PlaySound("star_add");
    imgShown = false;
    // Tested only at landing, and it replaces the bar update, so a handler that still wants the
    // bar to count must call RewardFlyEnd itself.
    if (onFlyEnd) {
        onFlyEnd(storeRewardTypeRecord, amountRecord);
    } else {
        RewardFlyEnd(storeRewardTypeRecord, amountRecord);
    }
    // Comes last, after the landing has been reported from this object's fields.
    if (destroyWhenLanded) {
        engine::Object::Destroy(gameObject());
    }
}

void StoreRewardCurve::RewardFlyEnd(StoreRewardType type, int amount) {
    ComUiBarBase* bar = nullptr;
    switch (type) {
    case StoreRewardType::Coin:
        bar = UiCoinControl::instance();
        break;
    case StoreRewardType::energy:
        bar = UiEnergyControl::instance();
        break;
    case StoreRewardType::Diamond:
        bar = UiDiamondControl::instance();
        break;
    default:
        return;
    }
    if (bar != nullptr) {
        bar->AddValueForEffect(amount);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::StoreRewardCurve)
