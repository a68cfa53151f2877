/*
 * Shows a long list of outfits as recycled rows of several cells, with an optional tail item that
 * loads more. LoadUI turns the outfit count into rows and adds one item while more can be loaded;
 * the list then asks OnGetItemByIndex for the item at an index. The tail is either a button or a
 * pull tip, whose status moves from None to WaitRelease while dragging, to WaitLoad on release,
 * and back to None when LoadUI brings new data. The index m_GroupCount always means the tail, so
 * row count and list count must change together.
 */
#include "game/dress/FCOutfitScrollView.h"

#include "game/dress/FCLoopListView.h"
#include "game/dress/FCOutfitButtons.h"
#include "game/dress/FCOutfitItemView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::FCOutfitGroup)
HF_REGISTER_COMPONENT(game::FCOutfitLoadMoreTip)
HF_REGISTER_COMPONENT(game::FCOutfitScrollView)

namespace game {

// Rounds up: 7 outfits at 3 per row give 2 full rows plus 1, so 3, while 6 give 2. A count or row
// size of zero or less gives no rows, which also avoids dividing by zero.
int FCOutfitScrollView::RowCount(int total, int perRow) {
    if (perRow <= 0 || total <= 0) {
        return 0;
    }
    return total / perRow + (total % perRow != 0 ? 1 : 0);
}

// Switches between None and WaitRelease alone, so pulling back before release cancels the load.
// WaitLoad and Loaded pass through unchanged whatever the drag does.
FCOutfitScrollView::LoadingTipStatus FCOutfitScrollView::DragStatus(LoadingTipStatus status, bool pulledFull) {
    if (pulledFull && status == LoadingTipStatus::None) {
        return LoadingTipStatus::WaitRelease;
    }
    if (!pulledFull && status == LoadingTipStatus::WaitRelease) {
        return LoadingTipStatus::None;
    }
    return status;
}

const char* FCOutfitScrollView::TipText(LoadingTipStatus status) {
    switch (status) {
    case LoadingTipStatus::WaitRelease:
        return "Release to Refresh";
    case LoadingTipStatus::WaitLoad:
        return "Loading ...";
    case LoadingTipStatus::Loaded:
        return "Refreshed Success";
    default:
        return "";
    }
}

// Connects the list's drag events to the pull logic through a Ref, so an event after this view is
// gone is ignored. Without a list nothing is connected.
void FCOutfitScrollView::Start() {
    if (FCLoopListView* list = m_ListView.get()) {
        engine::Ref<FCOutfitScrollView> self(this);
        list->mOnBeginDragAction = [] {};
        list->mOnDragingAction = [self] {
            if (FCOutfitScrollView* view = self.get()) {
                view->OnDraging();
            }
        };
        list->mOnEndDragAction = [self] {
            if (FCOutfitScrollView* view = self.get()) {
                view->OnEndDrag();
            }
        };
    }
}

void FCOutfitScrollView::LoadUI(int totalCount, bool hasMore, std::function<void()> loadMore) {
    // Read before m_GroupCount is overwritten; the refresh below needs the old number of rows.
    const int previousRows = m_GroupCount;
    m_TotalCount = totalCount;
    m_LoadMoreEnable = hasMore;
    LoadMoreAction = std::move(loadMore);
    m_GroupCount = RowCount(totalCount, CountPerRow);
    const int items = m_GroupCount + (hasMore ? 1 : 0);
    FCLoopListView* list = m_ListView.get();
    if (list != nullptr) {
        // The list is initialised once; later calls just change its count and keep the scroll
        // position.
        if (!m_InitListView) {
            engine::Ref<FCOutfitScrollView> self(this);
            list->InitListView(items, [self](FCLoopListView* from, int index) -> engine::GameObject* {
                FCOutfitScrollView* view = self.get();
                return view != nullptr ? view->OnGetItemByIndex(from, index) : nullptr;
            });
            m_InitListView = true;
        } else {
            const engine::Vector2 position = list->ContentPosition();
            // The count first drops to the old rows, which removes the tail. With 3 per row, going
            // from 6 to 9 outfits turns index 2 from tail into row, and it must not stay a tip.
            // The position is read before and restored after, since both count changes can shift
            // it.
            list->SetListItemCount(previousRows, false);
            list->SetListItemCount(items, false);
            list->SetContentPosition(position);
        }
    }
    // The awaited data has arrived, so the tip folds up and another pull is possible. If nothing
    // more can be loaded there is no tail item to reset.
    if (UsePullToLoadMore && mLoadingTipStatus == LoadingTipStatus::WaitLoad && hasMore) {
        mLoadingTipStatus = LoadingTipStatus::None;
        if (list != nullptr) {
            UpdateLoadingTip(list->GetShownItemByItemIndex(m_GroupCount));
        }
    }
}

// Supplies the item for an index: a row below m_GroupCount, or the tail at it. Items are reused,
// so handlers are attached once while the contents are set on every call.
engine::GameObject* FCOutfitScrollView::OnGetItemByIndex(FCLoopListView* list, int index) {
    if (index < 0 || list == nullptr) {
        return nullptr;
    }
    if (m_LoadMoreEnable && index == m_GroupCount) {
        if (UsePullToLoadMore) {
            engine::GameObject* tip = list->NewListViewItem(kLoadMoreTipItem);
            UpdateLoadingTip(tip);
            return tip;
        }
        engine::GameObject* item = list->NewListViewItem(kLoadMoreItem);
        auto* button = item != nullptr ? item->GetComponent<FCLoadMoreButton>() : nullptr;
        // The handler is attached when the list hands out a button other than the remembered one.
        // It reads LoadMoreAction at click time, so a newer LoadUI callback takes effect without
        // attaching again.
        if (button != nullptr && m_LoadButton.get() != button) {
            m_LoadButton = engine::Ref<FCLoadMoreButton>(button);
            button->Init();
            engine::Ref<FCOutfitScrollView> self(this);
            button->OnClickAction = [self](FCLoadMoreButton*) {
                FCOutfitScrollView* view = self.get();
                if (view != nullptr && view->LoadMoreAction) {
                    view->LoadMoreAction();
                }
            };
        }
        if (button != nullptr) {
            button->SetLoading(InLoading);
        }
        return item;
    }
    engine::GameObject* row = list->NewListViewItem(kRowItem);
    auto* group = row != nullptr ? row->GetComponent<FCOutfitGroup>() : nullptr;
    if (group == nullptr) {
        return row;
    }
    auto* item = row->GetComponent<FCLoopListItem>();
    // The flag lives on the list item, so a reused row doesn't initialise its cells again.
    if (item != nullptr && !item->IsInitHandlerCalled) {
        item->IsInitHandlerCalled = true;
        engine::Ref<FCOutfitScrollView> self(this);
        for (auto& cell : group->ItemArray) {
            if (FCOutfitItemView* view = cell.get()) {
                view->Init();
                view->OnClickAction = [self](FCOutfitItemView* clicked) {
                    FCOutfitScrollView* scroll = self.get();
                    if (scroll != nullptr && scroll->OnClickAction) {
                        scroll->OnClickAction(clicked);
                    }
                };
            }
        }
    }
    for (int column = 0; column < CountPerRow && column < static_cast<int>(group->ItemArray.size()); ++column) {
        FCOutfitItemView* view = group->ItemArray[column].get();
        if (view == nullptr) {
            continue;
        }
        // With 7 outfits at 3 per row, row 2 covers 6, 7 and 8: the first cell is filled and the
        // other two are hidden. Filled cells are switched on explicitly because a reused row may
        // have had them hidden.
        const int outfit = index * CountPerRow + column;
        if (outfit < m_TotalCount) {
            view->gameObject()->SetActive(true);
            if (OnSetItemDataAction) {
                OnSetItemDataAction(view, outfit);
            }
        } else {
            view->gameObject()->SetActive(false);
        }
    }
    return row;
}

// Makes the tip match the current status. An item that is null or no tip is ignored, so callers
// may pass the result of a lookup directly.
void FCOutfitScrollView::UpdateLoadingTip(engine::GameObject* item) {
    auto* tip = item != nullptr ? item->GetComponent<FCOutfitLoadMoreTip>() : nullptr;
    if (tip == nullptr) {
        return;
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    auto setHeight = [rect](float height) {
        if (rect != nullptr) {
            engine::Vector2 size = rect->sizeDelta();
            size.y = height;
            rect->set_sizeDelta(size);
        }
    };
    if (mLoadingTipStatus == LoadingTipStatus::None) {
        if (tip->mRoot) {
            tip->mRoot->SetActive(false);
        }
        // The folded tip has no height but stays in the list, so OnDraging can still find it at
        // index m_GroupCount.
        setHeight(0.0f);
        return;
    }
    if (tip->mRoot) {
        tip->mRoot->SetActive(true);
    }
    if (tip->mText) {
        tip->mText->set_text(TipText(mLoadingTipStatus));
    }
    if (tip->mArrow) {
        tip->mArrow->SetActive(mLoadingTipStatus == LoadingTipStatus::WaitRelease);
    }
    if (tip->mWaitingIcon) {
        tip->mWaitingIcon->SetActive(mLoadingTipStatus == LoadingTipStatus::WaitLoad);
    }
    setHeight(mLoadingTipItemHeight);
}

// True just when a pull may begin or continue. It excludes WaitLoad, so a second load can't start
// during the first, and it guarantees a list, which both drag handlers use without checking again.
bool FCOutfitScrollView::PullConditions() const {
    const FCLoopListView* list = m_ListView.get();
    return UsePullToLoadMore && m_LoadMoreEnable && !InLoading && list != nullptr && list->ShownItemCount() > 0 &&
           (mLoadingTipStatus == LoadingTipStatus::None || mLoadingTipStatus == LoadingTipStatus::WaitRelease);
}

void FCOutfitScrollView::OnDraging() {
    if (!PullConditions()) {
        return;
    }
    FCLoopListView* list = m_ListView.get();
    engine::GameObject* tip = list->GetShownItemByItemIndex(m_GroupCount);
    // Needs the tail and the last row both shown; the row count is tested before the last row is
    // looked up.
    if (tip == nullptr || m_GroupCount < 1 || list->GetShownItemByItemIndex(m_GroupCount - 1) == nullptr) {
        return;
    }
    // With a viewport 1000 high and a tip of 100, a last-row bottom of -900 sums to 100 and counts
    // as fully pulled, while -950 sums to 50 and doesn't.
    const bool pulledFull =
        list->ItemBottomInViewport(m_GroupCount - 1) + list->ViewportHeight() >= mLoadingTipItemHeight;
    mLoadingTipStatus = DragStatus(mLoadingTipStatus, pulledFull);
    UpdateLoadingTip(tip);
}

void FCOutfitScrollView::OnEndDrag() {
    if (!PullConditions()) {
        return;
    }
    FCLoopListView* list = m_ListView.get();
    engine::GameObject* tip = list->GetShownItemByItemIndex(m_GroupCount);
    if (tip == nullptr) {
        return;
    }
    // Dragging may have changed the tip's height, so the list is told before the early return,
    // even when no load follows.
    list->OnItemSizeChanged(m_GroupCount);
    if (mLoadingTipStatus != LoadingTipStatus::WaitRelease) {
        return;
    }
    // Set before the action is called, because LoadUI resets the tip only from WaitLoad. If the
    // action calls LoadUI directly, setting it afterwards would leave the tip loading.
    mLoadingTipStatus = LoadingTipStatus::WaitLoad;
    UpdateLoadingTip(tip);
    if (LoadMoreAction) {
        LoadMoreAction();
    }
}

// Remembers the state as well as passing it on, so a load button created later starts with the
// right look.
void FCOutfitScrollView::SetInLoading(bool loading) {
    InLoading = loading;
    if (FCLoadMoreButton* button = m_LoadButton.get()) {
        button->SetLoading(loading);
    }
}

void FCOutfitScrollView::EnableListRefresh(bool enabled) {
    if (FCLoopListView* list = m_ListView.get()) {
        list->set_enabled(enabled);
    }
}

} // namespace game
