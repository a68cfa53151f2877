/*
 * Keeps one contest list as JSON in the player preferences and picks a contest from it. No copy
 * stays in memory: GetNeedUpdate and GetContest both parse the stored text again through Load, so
 * an unreadable text is logged at each such call.
 */
#include "online/contest/game/MPContestNotificationData.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"

namespace online {

bool MPContestNotificationData::GetNeedUpdate() { return !Load().has_value(); }

void MPContestNotificationData::SaveContestList(const ContestMenuData* menu) {
    if (menu == nullptr) {
        return;
    }
    engine::PlayerPrefs::SetString(kPrefKey, json::ToJson(*menu));
    engine::PlayerPrefs::Save();
}

std::optional<ContestMenuData> MPContestNotificationData::Load() {
    const std::string text = engine::PlayerPrefs::GetString(kPrefKey);
    if (text.empty()) {
        return std::nullopt;
    }
    auto read = json::FromJson<ContestMenuData>(text);
    if (!read.ok()) {
        engine::Debug::LogError("MPContestNotificationData->Load: the stored contest list (" +
                                std::to_string(text.size()) + " bytes) is unreadable: " + read.error().ToString());
        return std::nullopt;
    }
    return std::move(read.value());
}

std::optional<FashionContestItemData> MPContestNotificationData::GetContest() {
    const std::optional<ContestMenuData> menu = Load();
    if (!menu) {
        return std::nullopt;
    }
    std::optional<FashionContestItemData> nearest;
    for (const FashionContestItemData& contest : menu->contestList) {
        if (!menu->GetPlayed(contest.id) || contest.EndTime() == base::DateTime::MinValue) {
            continue;
        }
        // The strict comparison keeps the earlier list entry when two ends are equal. With played
        // contests ending at 12:00, 10:00 and 10:00, the second one is returned.
        if (!nearest || contest.EndTime() < nearest->EndTime()) {
            nearest = contest;
        }
    }
    return nearest;
}

} // namespace online
