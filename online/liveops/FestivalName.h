#pragma once
// FestivalName: the festivals and sales the live-operations calendar knows. The numbers are stored
// (records, notification ids) and the names are what the festival settings and save keys use, so
// neither may change. Value 19 was retired and stays unused.

#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace online {

enum class FestivalName {
    Normal = 0,
    Christmas = 1,
    ChristmasSale = 2,
    ThanksgivingSale = 3,
    ChristmasOutfit = 4,
    HoHoHorse = 5,
    ChristmasBgMusic = 6,
    NewYearSale = 7,
    VIPStore = 8,
    ValentinesSale = 9,
    WinterLook = 10,
    SpinDoubleReward = 11,
    CoolLook = 12,
    PatrickDaySale = 13,
    SpringBreeze = 14,
    EasterSale = 15,
    GrandHorse = 16,
    GreenFormal = 17,
    GoldWedgeSale = 18,
    StoreSale = 20,
    StoreSale2 = 21,
    VIPStore2 = 22,
    LowPriceWheel = 23,
};
HF_JSON_ENUM(FestivalName, Normal, Christmas, ChristmasSale, ThanksgivingSale, ChristmasOutfit, HoHoHorse,
             ChristmasBgMusic, NewYearSale, VIPStore, ValentinesSale, WinterLook, SpinDoubleReward, CoolLook,
             PatrickDaySale, SpringBreeze, EasterSale, GrandHorse, GreenFormal, GoldWedgeSale, StoreSale,
             StoreSale2, VIPStore2, LowPriceWheel)

// The member name ("ChristmasSale"); the number as text for a value without a name.
std::string FestivalNameText(FestivalName name);
// The festival of a member name; none for any other text.
std::optional<FestivalName> ParseFestivalName(std::string_view text);

} // namespace online
