#pragma once
// GameDDNAKeys: the parameter keys and texts the analytics event builders share, so that the
// player values every event carries, the shop context and the reward names are spelled once.
// Constants only.

namespace game::ddnakeys {

// Player values added to most events (GameDDNAManager::AddBaseParaments).
inline constexpr const char* kUserLevel = "userLevel";
inline constexpr const char* kUserXP = "userXP";
inline constexpr const char* kHorseName = "horseName";
inline constexpr const char* kSoftCurrencyBalance = "softCurrencyBalance";
inline constexpr const char* kHardCurrencyBalance = "hardCurrencyBalance";
inline constexpr const char* kMedalsBalance = "medalsBalance";
inline constexpr const char* kEnergyBalance = "energyBalance";

// Shop context of shop and transaction events; "buttonSource" repeats the shop source.
inline constexpr const char* kShopID = "shopID";
inline constexpr const char* kShopName = "shopName";
inline constexpr const char* kShopSource = "shopSource";
inline constexpr const char* kButtonID = "buttonID";
inline constexpr const char* kButtonSource = "buttonSource";
// The button id after a shop context ends.
inline constexpr const char* kNoButton = "None";

// Pack timers.
inline constexpr const char* kSaleOptionTimer = "saleOptionTimer";
inline constexpr const char* kStarterPackTimer = "starterPackTimer";

// Amounts received (level-up, tutorial steps, converted reward maps).
inline constexpr const char* kHardCurrencyReceived = "hardCurrencyReceived";
inline constexpr const char* kSoftCurrencyReceived = "softCurrencyReceived";
inline constexpr const char* kEnergyReceived = "energyReceived";
inline constexpr const char* kXpReceived = "xpReceived";

// The value of a text field that has nothing to say.
inline constexpr const char* kNA = "NA";

} // namespace game::ddnakeys
