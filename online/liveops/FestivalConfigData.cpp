/*
 * Turns the festival settings JSON into a calendar and answers lookups on it. Load goes through
 * the engine resources, which call ReadCalendar by way of the registered reader, while
 * FromJsonText parses a text itself and calls the same function, so both apply the same rules.
 * Damage to the outer structure rejects the whole calendar, whereas damage inside an entry costs
 * that entry or period alone.
 */
#include "online/liveops/FestivalConfigData.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

const char* kLogName = "FestivalConfigData: ";

// Fills the calendar from the JSON; false when it is not a calendar object. Bad entries are
// dropped one by one so that one typo does not stop every festival.
bool ReadCalendar(const nlohmann::json& j, FestivalConfigData& config) {
    if (!j.is_object()) {
        engine::Debug::LogError(std::string(kLogName) + "the festival settings are not an object");
        return false;
    }
    const auto festivals = j.find("festivals");
    if (festivals == j.end() || !festivals->is_array()) {
        engine::Debug::LogError(std::string(kLogName) + "the festival settings have no \"festivals\" list");
        return false;
    }
    std::size_t index = 0;
    for (const nlohmann::json& entry : *festivals) {
        // The index advances for dropped entries too, so the logged position matches the place in
        // the settings list.
        const std::string where = "festivals[" + std::to_string(index++) + "]";
        // Converting each entry on its own confines a read error to that entry; reading the list
        // in one go would lose them all.
        auto read = json::FromJson<FestivalConfigItem>(entry.dump());
        if (!read.ok()) {
            engine::Debug::LogError(std::string(kLogName) + where + " left out: " + read.error().ToString());
            continue;
        }
        FestivalConfigItem item = std::move(read.value());
        // The calendar holds just the entries accepted so far. An entry that failed to read
        // therefore does not block a later one of the same name, but one whose periods were all
        // dropped does, since it is still added with an empty list.
        if (config.Find(item.Name) != nullptr) {
            engine::Debug::LogError(std::string(kLogName) + where +
                                    " left out: " + FestivalNameText(item.Name) + " is listed already");
            continue;
        }
        // The valid periods are collected in their original order, which matters because the
        // festival control picks the main period by position. With three periods and a bad second
        // one, the first and third remain.
        std::vector<EachFestivalData> periods;
        for (std::size_t p = 0; p < item.Datas.size(); ++p) {
            if (!item.Datas[p].TimeData.IsValid()) {
                engine::Debug::LogError(std::string(kLogName) + where + ".Datas[" + std::to_string(p) +
                                        "] left out: its dates make no period");
                continue;
            }
            periods.push_back(std::move(item.Datas[p]));
        }
        item.Datas = std::move(periods);
        config.festivals.push_back(std::move(item));
    }
    // The packs are optional and read as one list: a single unreadable pack leaves all of them
    // out, yet the calendar still counts as read.
    if (const auto packs = j.find("festivalPackDatas"); packs != j.end()) {
        auto read = json::FromJson<std::vector<FestivalPackData>>(packs->dump());
        if (read.ok()) {
            config.festivalPackDatas = std::move(read.value());
        } else {
            engine::Debug::LogError(std::string(kLogName) +
                                    "festivalPackDatas left out: " + read.error().ToString());
        }
    }
    return true;
}

} // namespace

// The pointer leads into the festivals vector, so adding to or replacing that list can invalidate
// it.
const FestivalConfigItem* FestivalConfigData::Find(FestivalName name) const {
    for (const FestivalConfigItem& item : festivals) {
        if (item.Name == name) {
            return &item;
        }
    }
    return nullptr;
}

std::string FestivalConfigData::GetTipPopupName(FestivalName name) const {
    if (const FestivalConfigItem* item = Find(name); item != nullptr && !item->tipPopupName.empty()) {
        return item->tipPopupName;
    }
    switch (name) {
    case FestivalName::VIPStore:
        return "VipStorePopup";
    case FestivalName::VIPStore2:
        return "VipStore2Popup";
    case FestivalName::SpinDoubleReward:
        return "WheelPremiumSalePopup";
    case FestivalName::EasterSale:
        return "ComTipPopup_EasterSale";
    case FestivalName::GoldWedgeSale:
        return "ComTipPopup_GoldWedgeSale";
    case FestivalName::LowPriceWheel:
        return "WheelLowPricePopup";
    default:
        // The name text goes in the middle: a festival whose text is "X" gets "ComXTipPopup". The
        // cases above are the popups that do not follow this pattern.
        return base::Format("Com{0}TipPopup", FestivalNameText(name));
    }
}

bool FestivalConfigData::GetEndNotificationEnable(FestivalName name) {
    return name != FestivalName::GrandHorse && name != FestivalName::GoldWedgeSale;
}

void FestivalConfigData::RegisterAssetType() {
    if (engine::Resources::HasLoader(typeid(FestivalConfigData))) {
        return;
    }
    engine::Resources::RegisterSettingsType<FestivalConfigData>(
        [](const nlohmann::json& j, FestivalConfigData& asset) { return ReadCalendar(j, asset); });
}

std::optional<FestivalConfigData> FestivalConfigData::Load() {
    // The reader has to be registered before the load below asks the resources for this type.
    RegisterAssetType();
    if (auto* asset = engine::Resources::Load<FestivalConfigData>(kAssetPath)) {
        // Returned by value, so a caller's changes do not reach the asset held by the resources.
        return *asset;
    }
    engine::Debug::LogError(std::string(kLogName) + "no festival settings \"" + kAssetPath +
                            "\" could be read; no festival runs");
    return std::nullopt;
}

std::optional<FestivalConfigData> FestivalConfigData::FromJsonText(const std::string& text) {
    // The false argument turns exceptions off; malformed text then gives a discarded value, which
    // is tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        engine::Debug::LogError(std::string(kLogName) + "the festival settings are not JSON");
        return std::nullopt;
    }
    FestivalConfigData config;
    if (!ReadCalendar(j, config)) {
        return std::nullopt;
    }
    return config;
}

} // namespace online
