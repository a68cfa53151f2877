#pragma once
// FestivalConfigData: the festival calendar the game ships, the settings asset "Config/FestivalConfig"
// of the resources (JSON): every festival with its periods and tip popup, and the store packs the
// festivals offer. The asset belongs to the resources; the festival control keeps a copy, taken
// each time it initialises its data.
//
// The file is outside input: a festival entry that does not read (unknown name, bad date) or whose
// period dates cannot make a period is logged and left out, a festival listed twice keeps its first
// entry, and a file that is not a calendar at all loads as none (logged) and no festival runs.

#include "online/liveops/EachFestivalData.h"
#include "online/liveops/FestivalName.h"
#include "online/liveops/FestivalPackData.h"
#include "runtime/engine/core/Object.h"
#include "runtime/json/JsonFields.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace online {

// One festival of the calendar.
struct FestivalConfigItem {
    FestivalName Name = FestivalName::Normal;
    // The template of the festival's tip popup; empty for the game's usual one.
    std::string tipPopupName;
    // Whether the tip popup is queued for the map when the festival begins.
    bool beginPopup = false;
    std::vector<EachFestivalData> Datas;

    HF_JSON_FIELDS(FestivalConfigItem, Name, tipPopupName, beginPopup, Datas)
};

class FestivalConfigData : public engine::Object {
public:
    static constexpr const char* kAssetPath = "Config/FestivalConfig";

    std::vector<FestivalConfigItem> festivals;
    std::vector<FestivalPackData> festivalPackDatas;

    std::string GetTypeName() const override { return "online::FestivalConfigData"; }

    // The festival's entry, or null.
    const FestivalConfigItem* Find(FestivalName name) const;
    // The template of the festival's tip popup: the configured one, else the game's usual one.
    std::string GetTipPopupName(FestivalName name) const;

    // The festivals the local notifications remind of, in this order.
    static constexpr std::array<FestivalName, 15> NeedNotificationList = {
        FestivalName::ChristmasSale,    FestivalName::ThanksgivingSale, FestivalName::NewYearSale,
        FestivalName::ValentinesSale,   FestivalName::PatrickDaySale,   FestivalName::VIPStore,
        FestivalName::SpinDoubleReward, FestivalName::SpringBreeze,     FestivalName::EasterSale,
        FestivalName::GrandHorse,       FestivalName::GoldWedgeSale,    FestivalName::StoreSale,
        FestivalName::StoreSale2,       FestivalName::VIPStore2,        FestivalName::LowPriceWheel,
    };
    // Whether the "ends" reminder is sent for the festival.
    static bool GetEndNotificationEnable(FestivalName name);

    // Registers the asset type with the resources (once; later calls do nothing).
    static void RegisterAssetType();
    // A copy of the shipped calendar; none (logged) when the asset is missing or is not a calendar.
    static std::optional<FestivalConfigData> Load();
    // Reads a calendar from its JSON text as the asset reader does; none (logged) when it is not one.
    static std::optional<FestivalConfigData> FromJsonText(const std::string& text);
};

} // namespace online
