#pragma once
// MPContestNotificationData: the contest list kept in the preference "MPContestNotificationData"
// for reminder notifications, with the ids already played. The stored text is read back as
// outside input: an unreadable one counts as absent (logged). Static; main thread only.

#include "online/contest/module/ContestMenuData.h"

#include <optional>

namespace online {

class MPContestNotificationData {
public:
    static constexpr const char* kPrefKey = "MPContestNotificationData";

    // True when no readable contest list is stored.
    static bool GetNeedUpdate();
    // Stores the list and its played ids; nothing for an absent list.
    static void SaveContestList(const ContestMenuData* menu);
    // The stored list; none when absent or unreadable.
    static std::optional<ContestMenuData> Load();
    // The played contest of the stored list that ends first (one with a readable end); none without.
    static std::optional<FashionContestItemData> GetContest();
};

} // namespace online
