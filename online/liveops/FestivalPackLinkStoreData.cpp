/*
 * Keeps the links from store id to festival in memory and mirrors them to the game record as one
 * JSON object. InitStoreLinkData fills the map; AddStoreLink and RemoveStoreLink change it and
 * then write it out whole through Save. Lookups read only the map.
 */
#include "online/liveops/FestivalPackLinkStoreData.h"

#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string>

namespace online {

namespace {

// The game record of the running context; none (without a warning) in tools and tests without one.
std::shared_ptr<game::GameRecordStateModel> FestivalPackLinkStoreDataRecord() {
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

} // namespace

void FestivalPackLinkStoreData::Init() {
    InitStoreLinkData();
}

void FestivalPackLinkStoreData::InitStoreLinkData() {
    links.clear();
    storedUnreadable = false;
    auto record = FestivalPackLinkStoreDataRecord();
    if (!record || !record->HasKey(kRecordKey)) {
        return;
    }
    const std::string text = record->GetString(kRecordKey);
    // With exceptions turned off, a broken text yields a discarded value, which is not an object,
    // so it takes the same branch as valid JSON of another kind.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogError(
            "FestivalPackLinkStoreData: the stored pack links do not read; kept as they are");
        storedUnreadable = true;
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        int storeId = 0;
        const std::string& key = it.key();
        auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), storeId);
        const std::optional<FestivalName> festival =
            it->is_string() ? ParseFestivalName(it->get<std::string>()) : std::nullopt;
        // The key must be a number to its last character: "12" reads, "12a" is left out. One bad
        // entry doesn't cost the others, but it disappears from the record at the next Save, which
        // writes only the map.
        if (ec != std::errc{} || ptr != key.data() + key.size() || !festival) {
            engine::Debug::LogError("FestivalPackLinkStoreData: stored link \"" + key + "\" left out");
            continue;
        }
        links[storeId] = *festival;
    }
}

void FestivalPackLinkStoreData::AddStoreLink(int storeId, FestivalName festival) {
    links[storeId] = festival;
    Save();
}

void FestivalPackLinkStoreData::RemoveStoreLink(int storeId) {
    // Saving only after a real removal also protects an unreadable stored text: the map is then
    // empty, so nothing is erased and nothing written until a link is added.
    if (links.erase(storeId) > 0) {
        Save();
    }
}

std::optional<FestivalName> FestivalPackLinkStoreData::GetLinkedFestival(int storeId) const {
    const auto it = links.find(storeId);
    return it == links.end() ? std::nullopt : std::optional<FestivalName>(it->second);
}

void FestivalPackLinkStoreData::Save() {
    auto record = FestivalPackLinkStoreDataRecord();
    // Without a record the change lasts only in memory.
    if (!record) {
        return;
    }
    if (storedUnreadable) {
        engine::Debug::LogWarning("FestivalPackLinkStoreData: replacing unreadable stored pack links");
        storedUnreadable = false;
    }
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [storeId, festival] : links) {
        // JSON object keys are text, so id 12 is written as "12" and parsed back on load.
        j[std::to_string(storeId)] = FestivalNameText(festival);
    }
    record->SetData(kRecordKey, j.dump());
    record->SaveState();
}

} // namespace online
