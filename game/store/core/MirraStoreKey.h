#pragma once
// MirraStoreKey: the text constants the store views share: localisation keys of store item names,
// the store popups' template paths and the tags of outfit offers. Static.

#include <array>

namespace game {

struct MirraStoreKey {
    static constexpr const char* Store_Name_Ads_Removed = "txt_store_no_ads";
    static constexpr const char* Store_Name_NoAds = "txt_store_remove_ads";
    static constexpr const char* Store_txt_Unlocked = "txt_store_product_unlocked";
    static constexpr const char* MainStorePopupPath = "Store_Main";
    static constexpr const char* MiniStorePopupPath = "Store_Mini";
    static constexpr const char* SceneLockPopupPath = "Store_SceneLock";
    static constexpr const char* NoInternetPopupPath = "Popup_NoInternet";
    static constexpr const char* hohoHorseSpecialOfferTag = "Ho Ho Horse";
    static constexpr const char* christmasLookSpecialOfferTag = "Christmas Look";
    static constexpr const char* winterLookSpecialOfferTag = "Winter Look";
    static constexpr std::array<const char*, 6> vipStorePack = {"Sun Hat", "On Flick", "Ready to Win",
                                                                "Mask On", "Cover Up", "Stripes"};
    static constexpr std::array<const char*, 6> vipStore2Pack = {"Floral Braid",   "Frozen Winter Look",
                                                                 "New Year Style", "Unicorn Helmet",
                                                                 "Going Up",       "Unicorn Waves"};
};

} // namespace game
