#include "game/store/wheels/GameWheelBasePopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/SpinWheelRewardPopup.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/EventData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/settings/DebugSettings.h"

#include <algorithm>
#include <cmath>

namespace game {

GameWheelBasePopup::GameWheelBasePopup(const GameWheelBasePopup& other)
    : ComPopupBase(other), randomCircleCount(other.randomCircleCount), randomTime(other.randomTime),
      rotateSpeed(other.rotateSpeed), speed(other.speed), isPremiumWheelPopup(other.isPremiumWheelPopup) {}

std::shared_ptr<GameRecordStateModel> GameWheelBasePopup::Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

void GameWheelBasePopup::Start() {
    spinning = false;
    anglePerItem = 30.0f;
    InitAngleArray();
    ComPopupBase::Start();
    isCanClickSpin = true;
}

void GameWheelBasePopup::InitAngleArray() {
    m_AngleArray = GameSpinDatasGLD::GetAngleArray();
}

void GameWheelBasePopup::InitUIs(const SpinWheelData& wheel) {
    datas = wheel;
    m_ItemList.clear();
    int index = 0;
    for (const auto& [key, item] : datas) {
        m_ItemList.push_back(CreateWheelItem(item, index++));
    }
}

std::string GameWheelBasePopup::CreateWheelItem(const SpinWheelItem& item, int index) {
    (void)index;
    return "+" + std::to_string(item.Value);
}

int GameWheelBasePopup::GetRandomIndex(const SpinWheelData& wheel, float roll) {
    float sum = 0.0f;
    int index = 0;
    for (const auto& [key, item] : wheel) {
        sum += item.chance;
        if (roll <= sum) {
            return index;
        }
        ++index;
    }
    return GameSpinDatasGLD::kSlotCount - 1;
}

int GameWheelBasePopup::GetRandomIndex() {
    return GetRandomIndex(datas, engine::Random::Range(0.0f, 100.0f));
}

void GameWheelBasePopup::SetDebugTarget(int target) {
    const int count = static_cast<int>(datas.size());
    if (count <= 0) {
        engine::Debug::LogError("GameWheelBasePopup->SetDebugTarget: the wheel has no prizes");
        m_DebugTarget = 0;
        return;
    }
    m_DebugTarget = std::clamp(target, 1, count);
}

void GameWheelBasePopup::GenrateRandomData() {
    const int count = static_cast<int>(datas.size());
    if (m_DebugTarget > 0 && count > 0 && studio::DebugSettings::IsGlobalOn()) {
        itemNumber = std::min(m_DebugTarget, count) - 1;
        return;
    }
    itemNumber = GetRandomIndex();
}

void GameWheelBasePopup::OnWheelButtonClick() {
    if (!isCanClickSpin) {
        return;
    }
    isCanClickSpin = false;
    if (spinning) {
        return;
    }
    OnSpinWheel(1);
    rotateType = engine::Random::value() > 0.5f ? 2 : 3;
}

namespace {
float WheelCrossZ(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float WheelDistance(engine::Vector2 a, engine::Vector2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
} // namespace

void GameWheelBasePopup::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!isCanClickSpin || spinning) {
        return;
    }
    isDrag = true;
    startPoint = eventData.position();
    originPoint = startPoint;
    OnDragStart();
}

void GameWheelBasePopup::OnDrag(engine::PointerEventData& eventData) {
    if (!isCanClickSpin || spinning || !isDrag) {
        return;
    }
    const engine::Vector2 p = eventData.position();
    originPoint = p;
    const float turn = WheelDistance(p, startPoint) * engine::Time::deltaTime() * speed;
    wheelAngle += WheelCrossZ(startPoint, p) >= 0.0f ? turn : -turn;
    startPoint = p;
}

void GameWheelBasePopup::OnEndDrag(engine::PointerEventData& eventData) {
    if (!isCanClickSpin || spinning || !isDrag) {
        return;
    }
    isDrag = false;
    const engine::Vector2 p = eventData.position();
    if (WheelDistance(p, originPoint) < 0.1f) {
        return;
    }
    OnSpinWheel(WheelCrossZ(originPoint, p) < 0.0f ? 1 : 0);
    rotateType = engine::Random::value() > 0.5f ? 0 : 1;
}

void GameWheelBasePopup::OnSpinWheel(int direction) {
    isCanClickSpin = false;
    spinning = true;
    const int slot = std::clamp(itemNumber, 0, GameSpinDatasGLD::kSlotCount - 1);
    const float turns = 360.0f * static_cast<float>(randomCircleCount);
    const float target = m_AngleArray[slot] + (direction == 0 ? turns : -turns - 360.0f);
    spinCoroution = StartCoroutine(SpinTheWheel(static_cast<float>(randomTime), target), "SpinTheWheel");
}

engine::Routine GameWheelBasePopup::SpinTheWheel(float time, float maxAngle) {
    time = rotateSpeed > 0.0f ? std::fabs(maxAngle) / rotateSpeed : 0.0f;
    const float a0 = wheelAngle;
    const float delta = maxAngle - a0;
    co_yield engine::WaitForEndOfFrame{};
    float t = 0.0f;
    while (t < time) {
        // The speed curves of the templates ease out; headless, a quadratic ease stands for them.
        const float x = t / time;
        wheelAngle = a0 + (1.0f - (1.0f - x) * (1.0f - x)) * delta;
        co_yield engine::WaitForFixedUpdate{};
        t += engine::Time::fixedDeltaTime();
    }
    wheelAngle = a0 + delta;
    OnComplete();
}

void GameWheelBasePopup::OnComplete() {
    StartCoroutine(DelayComplete(), "DelayComplete");
}

engine::Routine GameWheelBasePopup::DelayComplete() {
    co_yield engine::WaitForSeconds{1.0f};
    spinning = false;
    isHideUI = true;
    ShowRewardPopup();
}

void GameWheelBasePopup::ShowRewardPopup() {
    ComPopupManager* manager = ComPopupManager::Instance();
    ComPopupBase* shown = manager ? manager->ShowPopupWithBase(kRewardPopup, PrePopHideType::NotHide) : nullptr;
    auto* reward = dynamic_cast<SpinWheelRewardPopup*>(shown);
    if (reward == nullptr) {
        engine::Debug::LogError("GameWheelBasePopup: the reward popup [" + std::string(kRewardPopup) +
                                "] could not be shown; the reward was granted already");
        return;
    }
    m_RewardPopup = engine::Ref<ComPopupBase>(reward);
    reward->isHideUI = isHideUI;
    reward->PopInit(awardName, awardValue);
    if (_isDestroyed) {
        return;
    }
    engine::Ref<GameWheelBasePopup> self(this);
    reward->onClose.Subscribe([self](ComPopupBase* popup) {
        if (GameWheelBasePopup* wheel = self.get(); wheel != nullptr && wheel->_rewardListening) {
            wheel->OnRewardClose(popup);
        }
    });
    _rewardListening = true;
}

void GameWheelBasePopup::OnRewardClose(ComPopupBase* popup) {
    (void)popup;
    _rewardListening = false;
    m_RewardPopup = {};
    if (_isDestroyed) {
        return;
    }
    auto record = Record();
    if (isPremiumWheelPopup && record && record->SpinPremiumCount() > 0) {
        isCanClickSpin = true;
        ReStart();
        return;
    }
    StartCoroutine(DelayClosePopup(), "DelayClosePopup");
}

engine::Routine GameWheelBasePopup::DelayClosePopup() {
    co_yield engine::WaitForSeconds{1.5f};
    CloseBtnClick();
}

void GameWheelBasePopup::CloseBtnClick() {
    ComPopupBase::CloseBtnClick();
    if (isPremiumWheelPopup) {
        isHideUI = false;
    }
    if (!spinCoroution.IsFinished()) {
        StopCoroutine(spinCoroution);
    }
    if (spinning) {
        // Closed mid-spin: the reward was granted already, so it shows at once.
        spinning = false;
        ShowRewardPopup();
    }
}

void GameWheelBasePopup::HideUis() {
    _rewardListening = false;
    m_RewardPopup = {};
    ComPopupBase::HideUis();
}

void GameWheelBasePopup::Update() {
    OnUpdate();
}

void GameWheelBasePopup::OnDestroy() {
    _isDestroyed = true;
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameWheelBasePopup)
