/*
 * Turns table rows or rider values into ranking records, with the mode choosing the columns, and
 * derives the reward from its content text.
 */
#include "game/competition/DressagaRankData.h"

#include "game/core/GameGLDDefine.h"

namespace game {

namespace {

std::string RowCell(const GLDRow& row, std::size_t column) {
    // A short row yields empty text instead of an out-of-range read.
    return column < row.size() ? row[column] : std::string();
}

} // namespace

DressagaRankData::DressagaRankData(const GLDRow& row, int mode) : typeIndex(mode) {
    if (mode == 0) {
        leagueId = RowCell(row, 0);
        rangeMin = GameGLDDefine::TextToInt(RowCell(row, 2));
        rangeMax = GameGLDDefine::TextToInt(RowCell(row, 3));
        rewardContent = RowCell(row, 4);
    } else if (mode == 2) {
        rangeMin = GameGLDDefine::TextToInt(RowCell(row, 1));
        rangeMax = GameGLDDefine::TextToInt(RowCell(row, 2));
        rewardContent = RowCell(row, 3);
    } else {
        playerName = RowCell(row, 0);
        medal = GameGLDDefine::TextToInt(RowCell(row, 1));
    }
    RebuildReward();
}

DressagaRankData::DressagaRankData(std::string name, int medals, bool me)
    : typeIndex(1), isMe(me), playerName(std::move(name)), medal(medals) {}

void DressagaRankData::RebuildReward() {
    // Resetting first keeps an earlier reward from lingering when the content is empty.
    reward = GameRewardData{};
    if (!rewardContent.empty()) {
        reward.SetRewerdContent(rewardContent, false);
    }
}

} // namespace game
