/*
 * Holds the helpers behind the FCOutfitPopupBase templates that don't depend on the popup type.
 * Most are small steps that quietly do nothing when their object is missing. LoadOwnRole is the
 * longer one: it takes the own look from the contest cache or requests it, and keeps the answer
 * there for the next popup.
 */
#include "game/dress/FCOutfitPopupBase.h"

#include "game/dress/FCOutfitItemView.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Scrollbar.h"

namespace game {

namespace fcoutfit {

namespace {
// A bar that has no instance at the moment is skipped, so the popup works in scenes without it.
template <class Bar> void OrderBar(int order) {
    if (Bar* bar = ComUiBarBase::InstanceOf<Bar>()) {
        bar->HideUiAtLowLayer(order);
    }
}
} // namespace

void SetBarsOrder(int order) {
    OrderBar<UiDiamondControl>(order);
    OrderBar<UiCoinControl>(order);
    OrderBar<UiEnergyControl>(order);
}

// SetTopSortingOrder adds BarSortingOrder to this: a canvas at 20 puts the bars at 21 by default,
// and a popup without a canvas puts them at 1.
int PopupSortingOrder(const ComPopupBase& popup) {
    const engine::Canvas* canvas = popup.gameObject()->GetComponent<engine::Canvas>();
    return canvas != nullptr ? canvas->sortingOrder() : 0;
}

void SetScrollEnabled(engine::ScrollRect* scroll, bool enabled) {
    if (scroll != nullptr) {
        scroll->set_enabled(enabled);
    }
}

void HideVerticalBar(engine::ScrollRect* scroll) {
    engine::Scrollbar* bar = scroll != nullptr ? scroll->verticalScrollbar() : nullptr;
    if (bar != nullptr) {
        bar->gameObject()->SetActive(false);
    }
}

void PlaceCloseButton(ComPopupBase& popup) {
    if (engine::CanvasGroup* close = popup.closeBtnParentCanvas.get()) {
        close->transform()->set_localPosition(engine::Vector3(71.0f, -67.1f, 0.0f));
    }
}

void ShowLoading(engine::GameObject* loading, bool shown) {
    if (loading != nullptr) {
        loading->SetActive(shown);
    }
}

std::string OwnUserID() { return online::FCNakamaKey::UserID(); }

// The view is held as a Ref and looked up again when needed, since it may be destroyed during the
// request. As long as it exists, each outcome calls LoadRole2D, with an empty URL when there is no
// look.
engine::Routine LoadOwnRole(engine::Ref<FCRoleView> roleView) {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        if (FCRoleView* view = roleView.get()) {
            view->LoadRole2D("");
        }
        co_return;
    }
    if (const auto& cached = bridge->ContestCache().profileWorkData) {
        if (FCRoleView* view = roleView.get()) {
            view->LoadRole2D(cached->workUrl);
        }
        co_return;
    }
    using WorkPtr = std::shared_ptr<online::GameProfileWorkData>;
    async::Task<WorkPtr> request = bridge->ProfileBridge().RequestProfileWorkData(OwnUserID());
    std::function<void(WorkPtr)> onWork = [roleView](WorkPtr work) {
        FCRoleView* view = roleView.get();
        if (!work) {
            if (view != nullptr) {
                view->LoadRole2D("");
            }
            return;
        }
        // The bridge is fetched anew because it may be gone by the time the answer comes. The
        // cache is filled even if the view has been closed, which saves the next popup a request.
        if (online::BaaSMPBridge* live = online::BaaSMPBridge::Instance()) {
            live->ContestCache().profileWorkData = *work;
        }
        if (view != nullptr) {
            view->LoadRole2D(work->workUrl);
        }
    };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onWork);
    co_yield std::move(wait);
}

} // namespace fcoutfit

// A null outfit is passed on, which happens when GetItemData gets an index outside its list.
void SetOutfitOfItem(FCOutfitItemView* item, const online::FCOutfitItemData* outfit) {
    if (item != nullptr) {
        item->SetOutfitData(outfit);
    }
}

} // namespace game
