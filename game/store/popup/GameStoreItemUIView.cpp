/*
 * Decides which look a store row wears and changes it when a backend sale ends. Init() prefers a
 * running sale on the row's gem pack and otherwise shows the normal look; Update() then watches
 * only rows that are in a sale. Festival themes come from outside through UpdateDiscountText() and
 * are held off while a sale is shown.
 */
#include "game/store/popup/GameStoreItemUIView.h"

#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUIBE.h"
#include "game/store/popup/GameStoreItemUIFestival.h"
#include "game/store/popup/GameStoreItemUINormal.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/GameBEControl.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

void GameStoreItemUIView::Start() {
    // Init() may already have been called from elsewhere; starting must not build the look a
    // second time.
    if (!_initialised) {
        Init();
    }
}

namespace {
// The next time any row checks its backend sale (shared by all rows of the world).
struct StoreItemCheckClock {
    // Holds a moment in unscaled time, not a count: a check at 12.0 sets it to about 12.1.
    float m_TimeCounter = 0.0f;
};
} // namespace

void GameStoreItemUIView::Init() {
    _initialised = true;
    if (m_RewardType == StoreRewardType::Diamond) {
        if (auto sale = GetBESaleItemData(); sale && m_UIBE) {
            online::BELogger::Log(base::Format("{0}.4: update store item for sale event [{1}<{2}>]", 10,
                                               sale->itemData.name, sale->itemData.beEventID));
            m_UIBE->SetSaleData(*sale);
            // A false result means the sale can't be shown for this row, and control falls through
            // to the normal look.
            if (m_UIBE->Init()) {
                return;
            }
        }
    }
    ShowNormal();
}

void GameStoreItemUIView::ShowNormal() {
    GameStoreItemUINormal* normal = m_UINormal.get();
    // m_Index is 1-based and the table 0-based. An m_Index of 0 becomes -1, finds no entry and
    // hides the row like any other missing one.
    if (normal == nullptr || !normal->Init(m_RewardType, m_Index - 1)) {
        engine::Debug::LogWarning(base::Format("GameStoreItemUIView->Init: row {0} of kind {1} has no entry; hidden",
                                               m_Index, static_cast<int>(m_RewardType)));
        gameObject()->SetActive(false);
    }
}

std::optional<online::GameBEStoreItemData> GameStoreItemUIView::GetBESaleItemData() const {
    // Row 1 maps to the first gem pack and row 6 to the last; row 7 yields None and so never has a
    // sale.
    const studio::MirraStoreID id = GameStoreItemConfigData::GemsPackOfRank(m_Index - 1);
    if (m_RewardType != StoreRewardType::Diamond || id == studio::MirraStoreID::None) {
        return std::nullopt;
    }
    const auto& store = online::GameBEControl::Instance()->m_StoreData;
    const online::GameBEStoreItemData* sale = store ? store->GetSaleItemData(static_cast<int>(id)) : nullptr;
    if (sale == nullptr || !sale->parentData.IsActive()) {
        return std::nullopt;
    }
    // Returns a copy, so the row's look doesn't depend on the backend's store data staying in
    // place.
    return *sale;
}

GameStoreItemUIBE* GameStoreItemUIView::UIBE() const {
    return m_UIBE.get();
}

bool GameStoreItemUIView::InBESale() const {
    const GameStoreItemUIBE* look = m_UIBE.get();
    return look != nullptr && look->InBESale();
}

void GameStoreItemUIView::Update() {
    GameStoreItemUIBE* look = m_UIBE.get();
    if (look == nullptr || !look->InBESale()) {
        return;
    }
    float& next = studio::detail::World<StoreItemCheckClock>().m_TimeCounter;
    const float now = engine::Time::unscaledTime();
    if (now <= next) {
        return;
    }
    // The clock is shared, so one row's check uses up the interval for the other rows too.
    next = now + 0.1f;
    if (!look->ItemData() || !look->ItemData()->parentData.IsActive()) {
        // Clear() comes first: it drops the sale flag and background, and ShowNormal() then
        // restores the icon and the amount, which Clear() leaves alone.
        look->Clear();
        ShowNormal();
    }
}

// The festival part finds its entry by its own 0-based Index, not by m_Index, so both must name
// the same row: m_Index 3 goes with Index 2.
void GameStoreItemUIView::UpdateDiscountText(online::FestivalName festival) {
    // A row in a backend sale shows and grants the sale's package, not a festival count.
    if (m_RewardType == StoreRewardType::Diamond && !InBESale()) {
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
