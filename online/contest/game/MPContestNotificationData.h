#pragma once
// MPContestNotificationData: the open contests kept in the preferences for the reminder
// notification, with the ids of the contests the player has entered. The stored texts are read
// back as outside input: an unreadable one counts as absent (logged). Static operations; main
// thread only.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/module/ContestMenuData.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <vector>

namespace online {

class MPContestNotificationData {
public:
    static constexpr const char* Key_ContestList = "MPContestNotificationData";
    static constexpr const char* key_ContestPlayed = "MPContestNotificationData_Played";
    static constexpr const char* kPrefKey = Key_ContestList;

    std::vector<FashionContestItemData> contestList;

    HF_JSON_FIELDS(MPContestNotificationData, contestList)

    // True when no contest list is stored (missing or empty).
    static bool GetNeedUpdate();
    // Stores the menu's contests, then the played ids; nothing for no menu.
    static void SaveContestList(const ContestMenuData* menu);
    // Stores the ids the contest cache marks as entered, in the map's order.
    static void SavePlayedStatus();
    // Empties both stored values.
    static void Clear();
    // The entered, still active contest that ends first; none when nothing qualifies or a stored
    // text is unreadable.
    static std::optional<FashionContestItemData> GetContest();
    // The stored list; none when absent or unreadable.
    static std::optional<MPContestNotificationData> Load();
};

} // namespace online
