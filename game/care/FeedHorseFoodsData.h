#pragma once
// FeedHorseFoodsData: one food of the feeding activity, in the table of feedable foods or in the
// horse's feed plan. It is also the element of the plan stored in the game record, so its members
// are the stored keys; of a stored entry only the name and needCount matter, the rest is a
// snapshot taken when the plan was drawn.

#include "runtime/json/JsonMapper.h"

#include <string>

namespace game {

struct FeedHorseFoodsData {
    std::string name;
    int count = 0;      // units in stock when the entry was built
    int needCount = 0;  // units the plan asks for; 0 outside the plan
    int buyPrice = 0;   // gems per unit
    int minFeedNum = 0; // the range a draw may give this food at the player's level
    int maxFeedNum = 0;
    int unlocklevel = 0;

    HF_JSON_FIELDS(FeedHorseFoodsData, name, count, needCount, buyPrice, minFeedNum, maxFeedNum, unlocklevel)
};

} // namespace game
