#include "online/contest/game/MPContestNotificationData.h"

#include "online/contest/game/BaaSMPBridge.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>
#include <string>

namespace online {

bool MPContestNotificationData::GetNeedUpdate() { return engine::PlayerPrefs::GetString(Key_ContestList).empty(); }

void MPContestNotificationData::SaveContestList(const ContestMenuData* menu) {
    if (menu == nullptr) {
        return;
    }
    MPContestNotificationData record;
    record.contestList = menu->contestList;
    engine::PlayerPrefs::SetString(Key_ContestList, json::ToJson(record));
    SavePlayedStatus();
}

void MPContestNotificationData::SavePlayedStatus() {
    std::vector<std::string> played;
    if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
        for (const auto& [id, entered] : bridge->ContestCache().GetPlayedStatus()) {
            if (entered) {
                played.push_back(id);
            }
        }
    }
    engine::PlayerPrefs::SetString(key_ContestPlayed, json::ToJson(played));
    engine::PlayerPrefs::Save();
}

void MPContestNotificationData::Clear() {
    engine::PlayerPrefs::SetString(Key_ContestList, "");
    engine::PlayerPrefs::SetString(key_ContestPlayed, "");
    engine::PlayerPrefs::Save();
}

std::optional<MPContestNotificationData> MPContestNotificationData::Load() {
    const std::string text = engine::PlayerPrefs::GetString(Key_ContestList);
    if (text.empty()) {
        return std::nullopt;
    }
    auto read = json::FromJson<MPContestNotificationData>(text);
    if (!read.ok()) {
        engine::Debug::LogError("MPContestNotificationData->Load: the stored contest list (" +
                                std::to_string(text.size()) + " bytes) is unreadable: " + read.error().ToString());
        return std::nullopt;
    }
    return std::move(read.value());
}

std::optional<FashionContestItemData> MPContestNotificationData::GetContest() {
    if (!engine::PlayerPrefs::HasKey(Key_ContestList)) {
        return std::nullopt;
    }
    std::optional<MPContestNotificationData> record = Load();
    if (!record) {
        return std::nullopt;
    }
    std::vector<std::string> played;
    const std::string playedText = engine::PlayerPrefs::GetString(key_ContestPlayed);
    if (!playedText.empty()) {
        auto read = json::FromJson<std::vector<std::string>>(playedText);
        if (!read.ok()) {
            engine::Debug::LogError("MPContestNotificationData->GetContest: the stored played list is unreadable: " +
                                    read.error().ToString());
            return std::nullopt;
        }
        played = std::move(read.value());
    }
    std::optional<FashionContestItemData> chosen;
    base::DateTime endToBeat = base::DateTime::MaxValue;
    for (const FashionContestItemData& contest : record->contestList) {
        if (!contest.IsActive() || std::find(played.begin(), played.end(), contest.id) == played.end()) {
            continue;
        }
        const base::DateTime end = contest.EndTime();
        if (end < endToBeat) {
            chosen = contest;
            endToBeat = end;
        }
    }
    return chosen;
}

} // namespace online
