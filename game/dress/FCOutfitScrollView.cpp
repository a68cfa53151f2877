#include "game/dress/FCOutfitScrollView.h"

namespace game {

int FCOutfitScrollView::RowCount(int total, int perRow) {
    if (perRow <= 0 || total <= 0) {
        return 0;
    }
    return total / perRow + (total % perRow != 0 ? 1 : 0);
}

void FCOutfitScrollView::LoadUI(int totalCount, bool hasMore, std::function<void()> loadMore) {
    m_TotalCount = totalCount;
    m_LoadMoreEnable = hasMore;
    LoadMoreAction = std::move(loadMore);
    m_GroupCount = RowCount(totalCount, CountPerRow);
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCOutfitScrollView)
