#pragma once
// LinkRewardContent: the one-time reward for linking a social sign-in, as the game grants it: a
// number of gems. Made by the save adapter from the bridge settings' reward JSON.

#include "online/save/module/IBaaSSaveAdapter.h"
#include "runtime/json/JsonFields.h"

namespace online {

class LinkRewardContent : public ILinkRewardContent {
public:
    int gems = 0;

    HF_JSON_FIELDS(LinkRewardContent, gems)
};

} // namespace online
