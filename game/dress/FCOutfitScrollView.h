#pragma once
// FCOutfitScrollView: the row arithmetic of an outfit list: cells are laid out CountPerRow to a row,
// and while more outfits can be loaded one extra item (the load-more button or the pull tip)
// follows the last row. A component of the list popups' templates.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/ComponentType.h"

#include <functional>

namespace game {

class FCOutfitScrollView : public engine::MonoBehaviour {
    HF_COMPONENT(FCOutfitScrollView, "game::FCOutfitScrollView")
public:
    enum class LoadingTipStatus { None = 0, WaitContinureDrag = 1, WaitRelease = 2, WaitLoad = 3, Loaded = 4 };

    FCOutfitScrollView() = default;
    FCOutfitScrollView(const FCOutfitScrollView&) = default;

    int CountPerRow = 4;
    bool UsePullToLoadMore = false;
    int m_TotalCount = 0;
    int m_GroupCount = 0;
    bool m_LoadMoreEnable = false;
    bool InLoading = false;
    std::function<void()> LoadMoreAction;

    // Stores the total, whether more can be loaded and the load-more callback, and lays the rows out.
    void LoadUI(int totalCount, bool hasMore, std::function<void()> loadMore);
    void SetInLoading(bool loading) { InLoading = loading; }
    // Items of the list: the rows, plus the load-more item while more exist.
    int ItemCount() const { return m_GroupCount + (m_LoadMoreEnable ? 1 : 0); }

    static int RowCount(int total, int perRow);
};

} // namespace game
