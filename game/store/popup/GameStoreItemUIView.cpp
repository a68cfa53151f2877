#include "game/store/popup/GameStoreItemUIView.h"

#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

namespace game {

void GameStoreItemUIView::Start() {
    if (!_initialised) {
        Init();
    }
}

void GameStoreItemUIView::Init() {
    _initialised = true;
    GameStoreItemUINormal* normal = m_UINormal.get();
    if (normal == nullptr || !normal->Init(m_RewardType, m_Index - 1)) {
        engine::Debug::LogWarning(base::Format("GameStoreItemUIView->Init: row {0} of kind {1} has no entry; hidden",
                                               m_Index, static_cast<int>(m_RewardType)));
        gameObject()->SetActive(false);
    }
}

void GameStoreItemUIView::UpdateDiscountText(online::FestivalName festival) {
    if (m_RewardType == StoreRewardType::Diamond) {
        if (GameStoreItemUIFestival* look = m_UIFestival.get()) {
            look->SetUITheme(festival);
        }
    }
}

float GameStoreItemUIView::ShownDiscount() const {
    const GameStoreItemUIFestival* look = m_UIFestival.get();
    return m_RewardType == StoreRewardType::Diamond && look != nullptr ? look->shownDiscount : 0.0f;
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStoreItemUIView)
