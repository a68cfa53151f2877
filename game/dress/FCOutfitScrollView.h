#pragma once
// FCOutfitScrollView: an outfit list in rows: cells are laid out CountPerRow to a row ("row_group"
// items of the list view), and while more outfits can be loaded one extra item follows the last
// row: the load-more button ("loadmore") or, in pull mode, the pull tip ("loadmore_tip") that loads
// once the player pulled it in by its full height and let go. A component of the list popups'
// templates; FCOutfitGroup (one row) and FCOutfitLoadMoreTip sit on the item templates.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class FCLoadMoreButton;
class FCLoopListView;
class FCOutfitItemView;

class FCOutfitGroup : public engine::MonoBehaviour {
    HF_COMPONENT(FCOutfitGroup, "game::FCOutfitGroup")
public:
    FCOutfitGroup() = default;
    FCOutfitGroup(const FCOutfitGroup&) = default;
    std::vector<engine::Ref<FCOutfitItemView>> ItemArray;
};

class FCOutfitLoadMoreTip : public engine::MonoBehaviour {
    HF_COMPONENT(FCOutfitLoadMoreTip, "game::FCOutfitLoadMoreTip")
public:
    FCOutfitLoadMoreTip() = default;
    FCOutfitLoadMoreTip(const FCOutfitLoadMoreTip&) = default;
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<engine::Text> mText;
    engine::Ref<engine::GameObject> mArrow;
    engine::Ref<engine::GameObject> mWaitingIcon;
};

// What a FCOutfitScrollView holds once it runs; a clone of its template starts without it.
struct FCOutfitScrollViewRun {
    enum class LoadingTipStatus {
        None = 0,
        WaitContinureDrag = 1,
        WaitRelease = 2,
        WaitLoad = 3,
        Loaded = 4
    };

    int m_TotalCount = 0;
    int m_GroupCount = 0;
    engine::Ref<FCLoadMoreButton> m_LoadButton;
    bool m_LoadMoreEnable = false;
    LoadingTipStatus mLoadingTipStatus = LoadingTipStatus::None;
    std::function<void(FCOutfitItemView*, int)> OnSetItemDataAction;
    std::function<void(FCOutfitItemView*)> OnClickAction;
    std::function<void()> LoadMoreAction;
    bool InLoading = false;
    bool m_InitListView = false;
};

class FCOutfitScrollView : public engine::MonoBehaviour,
                           public base::FreshOnCopyFields<FCOutfitScrollViewRun> {
    HF_COMPONENT(FCOutfitScrollView, "game::FCOutfitScrollView")
public:
    static constexpr const char* kRowItem = "row_group";
    static constexpr const char* kLoadMoreItem = "loadmore";
    static constexpr const char* kLoadMoreTipItem = "loadmore_tip";

    FCOutfitScrollView() = default;
    FCOutfitScrollView(const FCOutfitScrollView&) = default;

    engine::Ref<FCLoopListView> m_ListView;
    int CountPerRow = 4;
    bool UsePullToLoadMore = false;
    float mLoadingTipItemHeight = 100.0f;

    // Stores the total, whether more can be loaded and the load-more callback, and lays the rows
    // out; later calls keep the scroll position.
    void LoadUI(int totalCount, bool hasMore, std::function<void()> loadMore);
    void SetInLoading(bool loading);
    // Enables or disables the list view.
    void EnableListRefresh(bool enabled);
    int ItemCountPerRow() const { return CountPerRow; }
    // Items of the list: the rows, plus the load-more item while more exist.
    int ItemCount() const { return m_GroupCount + (m_LoadMoreEnable ? 1 : 0); }

    // The drag handlers of pull mode (the list view calls them).
    void OnDraging();
    void OnEndDrag();

    static int RowCount(int total, int perRow);
    // Pull mode while dragging: None becomes WaitRelease once the tip is pulled in by its full
    // height; WaitRelease falls back to None when it is not.
    static LoadingTipStatus DragStatus(LoadingTipStatus status, bool pulledFull);
    // The tip's text for a status ("Release to Refresh", "Loading ...", "Refreshed Success").
    static const char* TipText(LoadingTipStatus status);

    void Start() override;

private:
    engine::GameObject* OnGetItemByIndex(FCLoopListView* list, int index);
    void UpdateLoadingTip(engine::GameObject* item);
    bool PullConditions() const;
};

} // namespace game
