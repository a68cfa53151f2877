/*
 * Keeps the survey tiles in line with the placements the survey control offers. Each availability
 * update goes through UpdateItemView, which enables or disables every tile, places the listed ones
 * and sets the panel's width. A press comes back through the tile's OnClickAction to Show, which
 * opens the survey wall. When the wall is dismissed all tiles are disabled until the next update.
 */
#include "game/store/offers/GameTapResearchLoader.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/store/offers/GameTapResearchItemView.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"

#include <cmath>

HF_REGISTER_COMPONENT(game::GameTapResearchLoader)

namespace game {

platform::GameTapResearchControl& GameTapResearchLoader::m_TRControl() {
    return *platform::GameTapResearchControl::Instance();
}

void GameTapResearchLoader::Start() {
    // Empty if the object has a plain Transform; the width step in UpdateItemView is then skipped.
    m_RectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    engine::Ref<GameTapResearchLoader> self(this);
    m_AvailableSubscription = m_TRControl().OnAvailableUpdateAction.SubscribeScoped([self] {
        if (GameTapResearchLoader* loader = self.get()) {
            loader->UpdateItemView();
        }
    });
    m_DismissedSubscription = m_TRControl().OnSurveyWallDismissedAction.SubscribeScoped([self] {
        if (GameTapResearchLoader* loader = self.get()) {
            loader->OnSurveyWallDismissed();
        }
    });
    // Set only around the first pass, when unavailable tiles are hidden and not just disabled.
    m_InStartInit = true;
    UpdateItemView();
    m_InStartInit = false;
}

void GameTapResearchLoader::OnDestroy() {
    m_AvailableSubscription.Reset();
    m_DismissedSubscription.Reset();
}

void GameTapResearchLoader::UpdateItemView() {
    std::vector<GameTapResearchItemView*> listed;
    engine::Ref<GameTapResearchLoader> self(this);
    for (const engine::Ref<GameTapResearchItemView>& ref : m_ItemViewList) {
        GameTapResearchItemView* tile = ref.get();
        if (tile == nullptr) {
            continue;
        }
        // Assigned on every pass; it replaces the earlier action, so handlers don't pile up.
        tile->OnClickAction = [self](GameTapResearchItemView* pressed) {
            if (GameTapResearchLoader* loader = self.get()) {
                loader->Show(pressed);
            }
        };
        const platform::GameTapResearchControl::Placement placement = m_TRControl().GetPlacement(tile->CurrencyName());
        if (placement.isSurveyWallAvailable) {
            tile->SetPlacement(placement);
            tile->gameObject()->SetActive(true);
            tile->SetEnable(true);
            listed.push_back(tile);
        } else {
            tile->SetEnable(false);
            if (m_InStartInit) {
                // A tile unavailable from the start is hidden and takes no slot. One that becomes
                // unavailable later stays visible but disabled and keeps its place, so the row
                // doesn't jump.
                tile->gameObject()->SetActive(false);
            } else if (tile->gameObject()->activeSelf()) {
                listed.push_back(tile);
            }
        }
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The layout depends on how many tiles are listed: up to two use the first array, more use
        // the second. The index is clamped to the last slot of each.
        const engine::Vector2 pos = listed.size() > 2 ? m_PosArray_3[std::min<std::size_t>(i, 2)]
                                                      : m_PosArray_2[std::min<std::size_t>(i, 1)];
        if (auto* rect = dynamic_cast<engine::RectTransform*>(listed[i]->transform())) {
            rect->set_anchoredPosition(pos);
        }
    }
    if (engine::RectTransform* rect = m_RectTransform.get()) {
        // Two tiles to a column, rounded up: 1 or 2 give one column, 3 give two, and none gives a
        // width of 0.
        const int columns = static_cast<int>((listed.size() + 1) / 2);
        engine::Vector2 size = rect->sizeDelta();
        size.x = kColumnWidth * static_cast<float>(columns);
        rect->set_sizeDelta(size);
    }
}

void GameTapResearchLoader::Show(GameTapResearchItemView* tile) {
    if (tile == nullptr) {
        return;
    }
    // Analytics is optional; the wall opens with or without it.
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendUiInteractionDDNA(1, "TapResearch_" + tile->CurrencyName(), "button");
    }
    m_TRControl().Show(tile->PlacementID());
}

void GameTapResearchLoader::OnSurveyWallDismissed() {
    for (const engine::Ref<GameTapResearchItemView>& ref : m_ItemViewList) {
        if (GameTapResearchItemView* tile = ref.get()) {
            // Tiles are disabled but not hidden, so the next UpdateItemView still lists them.
            tile->SetEnable(false);
        }
    }
}

} // namespace game
