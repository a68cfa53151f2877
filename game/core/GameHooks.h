#pragma once
// GameHooks: the calls the game's base makes into the layers above it, one base::Hook per call, each
// set by the layer that owns the called code (from a static registrar beside it). Each slot says
// who sets it and what its caller gets while it is unset (a build without that layer).

#include "game/core/BuildingStateStruct.h"
#include "game/core/BuildingType.h"
#include "game/core/ClothesData.h"
#include "runtime/base/Hook.h"
#include "runtime/base/Event.h"
#include "runtime/base/OrderedMap.h"
#include "studio/core/store/MirraStoreID.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace online {
class FestivalControl;
}

namespace platform {
class IExtraInfoHandler;
class INotificationAdapter;
} // namespace platform

namespace game {

class BuildingStateManager;
class ComGainPopup;

struct GameHooks {
    // --- Set by the online save (online/save/SaveHooks.cpp) ---
    // The local record is a new player's, never synced. Unset: false (a player with progress).
    static constinit inline base::Hook<bool()> IsLocalDataOriginal{"game::GameHooks::IsLocalDataOriginal"};
    static inline const base::HookListing kIsLocalDataOriginalListing{IsLocalDataOriginal};
    // The start page is skipped for the cover page. Unset: false (the start page opens).
    static constinit inline base::Hook<bool()> SkipStartPage{"game::GameHooks::SkipStartPage"};
    static inline const base::HookListing kSkipStartPageListing{SkipStartPage};
    // Sends the privacy consent to the cloud save; done gets whether it was taken. Unset: nothing
    // is sent and done is never called.
    static constinit inline base::Hook<void(bool consent, std::function<void(bool success)> done)>
        UpdateCloudPrivacyConsent{"game::GameHooks::UpdateCloudPrivacyConsent"};
    static inline const base::HookListing kUpdateCloudPrivacyConsentListing{UpdateCloudPrivacyConsent};
    // Asks the cloud save to forget the player. Unset: nothing.
    static constinit inline base::Hook<void()> RequestCloudForgetMe{"game::GameHooks::RequestCloudForgetMe"};
    static inline const base::HookListing kRequestCloudForgetMeListing{RequestCloudForgetMe};

    // --- Set by the contest client (online/contest/game/ContestHooks.cpp) ---
    // Chooses the game server and starts the cloud save and the contest on it. Unset: nothing.
    static constinit inline base::Hook<void()> InitGameServer{"game::GameHooks::InitGameServer"};
    static inline const base::HookListing kInitGameServerListing{InitGameServer};
    // The chosen server's download base. Unset: empty (no host is allowed).
    static constinit inline base::Hook<std::string()> ContestDownloadBaseUrl{
        "game::GameHooks::ContestDownloadBaseUrl"};
    static inline const base::HookListing kContestDownloadBaseUrlListing{ContestDownloadBaseUrl};
    // The download address of a stored picture, or empty when it is not a safe one. Unset: empty.
    static constinit inline base::Hook<std::string(const std::string& urlOrPath)> ContestSafeDownloadPath{
        "game::GameHooks::ContestSafeDownloadPath"};
    static inline const base::HookListing kContestSafeDownloadPathListing{ContestSafeDownloadPath};
    // Uploads the rider's and horse's profile to the contest. Unset: nothing.
    static constinit inline base::Hook<void()> UploadProfileRoleData{
        "game::GameHooks::UploadProfileRoleData"};
    static inline const base::HookListing kUploadProfileRoleDataListing{UploadProfileRoleData};

    // --- Set by the live events (online/liveops/LiveOpsHooks.cpp) ---
    // Starts the live-event control. Unset: nothing.
    static constinit inline base::Hook<void()> InitLiveEvents{"game::GameHooks::InitLiveEvents"};
    static inline const base::HookListing kInitLiveEventsListing{InitLiveEvents};
    // The festival control in play, looked up again once the one found before is gone. Unset: null.
    static constinit inline base::Hook<online::FestivalControl*()> FestivalControlInPlay{
        "game::GameHooks::FestivalControlInPlay"};
    static inline const base::HookListing kFestivalControlInPlayListing{FestivalControlInPlay};
    // A new handler of the extra information's page entries (it keeps the page to show). Unset:
    // null (the page entries are not handled).
    static constinit inline base::Hook<std::shared_ptr<platform::IExtraInfoHandler>()> NewPageInfoHandler{
        "game::GameHooks::NewPageInfoHandler"};
    static inline const base::HookListing kNewPageInfoHandlerListing{NewPageInfoHandler};

    // --- Set by the notifications (game/notifications/NotificationHooks.cpp) ---
    // A new adapter of the local notifications to the game record. Unset: null (the notification
    // manager keeps its adapter).
    static constinit inline base::Hook<std::shared_ptr<platform::INotificationAdapter>()>
        NewNotificationAdapter{"game::GameHooks::NewNotificationAdapter"};
    static inline const base::HookListing kNewNotificationAdapterListing{NewNotificationAdapter};

    // --- Set by the store (game/store/core/StoreHooks.cpp) ---
    // The store item was bought. Unset: false.
    static constinit inline base::Hook<bool(studio::MirraStoreID id)> IsStorePurchased{
        "game::GameHooks::IsStorePurchased"};
    static inline const base::HookListing kIsStorePurchasedListing{IsStorePurchased};

    // --- Set by the rewards (game/progress/rewards/RewardHooks.cpp) ---
    // Shows the clothes in the gain popup over the popups below; null for no clothes. Unset: null.
    static constinit inline base::Hook<ComGainPopup*(const std::vector<ClothesDataPtr>& clothes)>
        ShowClothesGain{"game::GameHooks::ShowClothesGain"};
    static inline const base::HookListing kShowClothesGainListing{ShowClothesGain};

    // --- Set by the competition (game/competition/CompetitionHooks.cpp) ---
    // The localised name of the competition of a level number. Unset: empty.
    static constinit inline base::Hook<std::string(int level)> CompetitionNameOfLevel{
        "game::GameHooks::CompetitionNameOfLevel"};
    static inline const base::HookListing kCompetitionNameOfLevelListing{CompetitionNameOfLevel};

    // --- Set by the store's popups (game/store/popup/StorePopupHooks.cpp) ---
    // Offers to buy the goods missing for a payment; bought gets whether the player bought them.
    // False when no popup opened. Unset: false.
    static constinit inline base::Hook<bool(const base::OrderedMap<std::string, int>& goods,
                                            std::function<void(bool bought)> bought)>
        ShowBuyGoodsPopup{"game::GameHooks::ShowBuyGoodsPopup"};
    static inline const base::HookListing kShowBuyGoodsPopupListing{ShowBuyGoodsPopup};

    // --- Set by the map (game/map/MapHooks.cpp) ---
    // Runs the map's start-up flow again when the map is the current scene. Unset: nothing.
    static constinit inline base::Hook<void()> LaunchMapStartupFlow{"game::GameHooks::LaunchMapStartupFlow"};
    static inline const base::HookListing kLaunchMapStartupFlowListing{LaunchMapStartupFlow};
    // --- Set by the horse's mood (game/progress/hud) ---
    // A progress taken from the cloud was written into the record: the mood's band, decay time and
    // check loop start again from the record. Unset: nothing.
    static constinit inline base::Hook<void()> ResumeSatisfaction{"game::GameHooks::ResumeSatisfaction"};
    static inline const base::HookListing kResumeSatisfactionListing{ResumeSatisfaction};
};

} // namespace game
