#pragma once
// FestivalCommonConfig: the fixed festival lists and price colours the store and the sale tiles
// share. Constants only.

#include "online/liveops/FestivalName.h"

#include <array>

namespace online {

struct FestivalCommonConfig {
    // The store sales, in the order the store looks for a running one.
    static constexpr std::array<FestivalName, 8> FestivalSaleEventsNames = {
        FestivalName::ThanksgivingSale, FestivalName::ChristmasSale,  FestivalName::NewYearSale,
        FestivalName::ValentinesSale,   FestivalName::PatrickDaySale, FestivalName::EasterSale,
        FestivalName::StoreSale,        FestivalName::StoreSale2,
    };
    // The sales that change the store's background.
    static constexpr std::array<FestivalName, 1> NeedChangeBgFestivalNames = {FestivalName::NewYearSale};

    static constexpr const char* NormalPriceColorString = "502B65";
    static constexpr const char* NewYearPriceColorString = "FFDD3B";
    static constexpr const char* PatrickDaySalePriceColorString = "FFFFFF";
};

} // namespace online
