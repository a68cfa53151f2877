#pragma once
// The store sample: its own item ids and text constants, and NullStoreConfigData, a configuration
// that answers empty results. A drop-in for trying store views without any items; nothing in the
// game uses it. Plain values; main thread only.

#include <map>
#include <string>
#include <vector>

namespace game::fake {

// The sample's ids; only these three are used.
enum class MirraStoreID { None = -1, AllItems = 1, NoAds = 2 };

struct MirraStoreKey {
    static constexpr const char* Store_Name_Ads_Removed = "txt_store_no_ads";
    static constexpr const char* Store_Name_NoAds = "txt_store_remove_ads";
    static constexpr const char* Store_txt_Unlocked = "txt_store_product_unlocked";
    static constexpr const char* MainStorePopupPath = "Store_Main";
    static constexpr const char* MiniStorePopupPath = "Store_Mini";
    static constexpr const char* SceneLockPopupPath = "Store_SceneLock";
    static constexpr const char* NoInternetPopupPath = "Popup_NoInternet";
};

class NullStoreConfigData {
public:
    std::string GetStoreKey(MirraStoreID) const { return {}; }
    std::vector<std::string> GetStoreKeyList() const { return {}; }
    std::map<MirraStoreID, std::vector<MirraStoreID>> GetSlot() const { return {}; }
};

} // namespace game::fake
