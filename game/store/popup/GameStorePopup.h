#pragma once
// GameStorePopup: the game's main store popup (template "GameStorePopup"): one scrolling content
// with the offers at its left end and the three fixed sections of gem packs (bought with real money
// through the store control), energy packs and coin packs (both traded for gems here, after a
// confirmation). Its openers say which section to show first (openType). At most one store is
// active: Instance() is it; a second store that starts meanwhile closes itself. The festival sale
// that runs decorates the gem rows with the larger counts it grants. Owned by the engine; it lives
// on the game's popup stack.

#include "game/progress/rewards/GiftType.h"
#include "game/core/StoreRewardType.h"
#include "game/store/popup/StoreBuyConfirmPopView.h"
#include "game/store/popup/StoreOpenType.h"
#include "game/ui/ComPopupBase.h"
#include "online/liveops/FestivalEventProgress.h"
#include "online/liveops/FestivalName.h"
#include "online/liveops/FestivalPackData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/core/store/MirraStoreID.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace online {
class FestivalControl;
struct BESalePackageData;
} // namespace online

namespace game {

enum class ClothesType;
class GameGlobalData;
class GameRewardData;
class GameStoreItemUIView;
struct GiftRewardPopupData;
struct StorePriceKeyValue;

// An outfit-offer tile the store shows (GameStorePopup::OutfitTile).
struct GameStoreOutfitTile {
    engine::Ref<engine::GameObject> tile;
    std::string packName;
    int index_ = 0;
};

// A backend tile the store added: the object it scrolls to and its package (GameStorePopup::BEButton).
struct GameStoreBEButton {
    engine::Ref<engine::GameObject> target;
    int packageID = 0;
};

// What a GameStorePopup holds once it opens; a clone of its template starts without it.
struct GameStorePopupRun {
    int CurEnergyNum = 0;
    int CurEnergyMaxNum = 0;
    int CurCoinNum = 0;
    int CurGemNum = 0;
    // The row pressed last.
    StoreRewardType storeRewardType = StoreRewardType::None;
    int StoreBtnRank = -1;
    int StoreRewardCount = 0;
    float StoreRewardPrice = 0.0f;
    std::string CurrentButtonName;
    bool allowClick = true;
    float timer = 0.0f;
    // The tab selected last (-1 before the opening section was chosen).
    int curIndex = -1;
    std::vector<engine::Ref<GameStoreItemUIView>> m_StoreItemViewArray;
    // Bought clothes flying to the experience bar: icons still flying, icons that must have appeared
    // before any may leave, icons that have appeared.
    int totoalFlyAmount = 0;
    int readyFlyClothes = 100;
    int appearFlyAmount = 0;
    // The outfit-offer tiles shown, by 1-based position.
    std::vector<GameStoreOutfitTile> specialOfferPopupList;
    // The backend tiles added (only while the backend is ready).
    std::optional<std::vector<GameStoreBEButton>> m_BEButtonList;
    // A backend package the opener wants shown: the store scrolls to its tile instead of a section.
    std::shared_ptr<const online::BESalePackageData> m_ShowBEPackageData;
    // Where the next backend tile goes among the items.
    int m_SiblingIndex = 0;
    // The festival pack tile of each festival (the first one of a festival wins).
    std::map<online::FestivalName, engine::Ref<engine::GameObject>> festivalPackUis;
    // The festival sale the gem rows show.
    online::FestivalName shownSale = online::FestivalName::Normal;
};

struct GameStorePopupHeld {
    // This popup is the active store (the first to open while none was).
    bool _isStore = false;
    engine::Ref<online::FestivalControl> _festivalControl;
    std::uint64_t _festivalListener = 0;
    std::shared_ptr<GameGlobalData> _global;
    std::uint64_t _flyClothesListener = 0;
    // Touch stays off while clothes icons fly.
    studio::MirraTouchHold _flyClothesHold;
};

class GameStorePopup : public ComPopupBase,
                       public base::FreshOnCopyFields<GameStorePopupRun>,
                       private base::FreshOnCopyFields<GameStorePopupHeld> {
    HF_COMPONENT(GameStorePopup, "game::GameStorePopup")
public:
    static constexpr const char* kTemplatePath = "GameStorePopup";
    static constexpr const char* kConfirmPopPath = "StoreBuyConfirmPop";
    static constexpr const char* kRewardPopupPath = "StoreRewardPopup";
    // The section objects under the scroll content.
    static constexpr const char* kGemsSection = "StoreItemPrefabGems";
    static constexpr const char* kEnergySection = "StoreItemPrefabEnergys";
    static constexpr const char* kCoinsSection = "StoreItemPrefabCoins";

    // Starts a real-money purchase: the start action runs right before the request, only when it is
    // really sent; done hears whether it succeeded. By default the store control's
    // PurchaseWithAction. Tests and tools replace it for the running engine's world.
    using PurchaseStarter =
        std::function<void(studio::MirraStoreID, std::function<void()> start, std::function<void(bool)> done)>;
    static PurchaseStarter& Purchaser();

    GameStorePopup() = default;
    GameStorePopup(const GameStorePopup&) = default;

    // The active store, or none.
    static GameStorePopup* Instance();
    // Opens the store (hide type HideAll) on the section; none (logged) without a template.
    static GameStorePopup* Create(StoreOpenType type);
    // Opens the store with the hide type and section, as the heads-up bars do; none without a template.
    static GameStorePopup* Open(StoreOpenType type, PrePopHideType hideType, const char* caller);

    // Kept for the running engine's world, past the popup: the festival discount of the gem pack
    // pressed last, and whether a festival sale runs.
    static float& saleFactor();
    static bool& specialEnable();

    // --- Template ---
    engine::Ref<engine::GameObject> m_RestoreBtn;
    // The scroll content holding every section; the viewport, when set, bounds the scrolling.
    engine::Ref<engine::Transform> scrollContent;
    engine::Ref<engine::Transform> scrollViewport;
    engine::Ref<engine::Text> EnergyText;
    engine::Ref<engine::Image> EnergyFillBar;
    engine::Ref<engine::Text> CoinsText;
    engine::Ref<engine::Text> GemsText;
    engine::Ref<engine::Transform> specialOfferParent;
    engine::Ref<engine::Transform> specialOfferOutfitParent;
    engine::Ref<engine::Transform> dailyDealParent;
    engine::Ref<engine::Transform> tabBtnParent;
    // Where the backend's new packs, new in-app items and the festival packs get their tiles.
    engine::Ref<engine::Transform> itemsParent;
    // The counter icons that pulse when a reward lands: 0 gems, 1 energy, 2 coins.
    engine::Ref<engine::Animator> rewardAni[3];
    // Dims the store while bought clothes fly to the experience bar; its first child is a panel.
    engine::Ref<engine::GameObject> tempGrayBg;
    bool enableSpecialOffer = true;
    bool enableSpecialOfferOutfit = true;
    bool enableDailyDeal = true;

    // --- State ---
    // The section shown on opening, set by the opener.
    StoreOpenType openType = StoreOpenType::None;
    // The counters, the row pressed last, the tiles and fly-outs of GameStorePopupRun.
    using OutfitTile = GameStoreOutfitTile;
    using BEButton = GameStoreBEButton;

    // --- Sections and counters ---
    // The tab of an open type: Diamonds 1, Energy 2, Coins 3, anything else 0.
    static int TabOfOpenType(StoreOpenType type);
    void SelectTab(int index);
    void SelectTabButton(int index);
    void MoveScrollViewByIndex(int index);
    void MoveScroll(float position);
    // Scrolls so that the item's tile shows: to minus (its local x - half its width).
    void MoveToItemButton(engine::GameObject* item);
    // Shows the record's values: 0 energy, 1 coins, 2 gems, -1 all three.
    void UpdateTopLeftUis(int index);

    // Shows a bundle the caller granted already: a gift type other than None opens the gift box
    // (which saves nothing); None flies each entry's icon to its bar, which counts it up on landing
    // (and, while the store is open, the store's counters follow). Works without an open store.
    static void ProcessFlyEffect(const GameRewardData& reward, GiftType giftType);
    static void ProcessFlyEffect(const GiftRewardPopupData& data);
    // Where the i-th of total flying icons starts (relative to the popup root): three a row, rows
    // 100 apart, centred.
    static engine::Vector3 GetRewardPos(int index, int total);

    // A reward flight of the reward popup landed: the type's bar counts StoreRewardCount up, the
    // counters show the record and the type's counter pulses; other types do nothing. Touch, held
    // from the accepted tap, returns when the pulse ends.
    void RewardFlyEndCallBack(StoreRewardType type, std::shared_ptr<studio::MirraTouchHold> hold = nullptr);
    // The counter icon (0 gems, 1 energy, 2 coins) swells and flashes; the hold goes at the end.
    void RewardScaleAndFlowLightEffect(int icon, std::shared_ptr<studio::MirraTouchHold> hold = nullptr);

    // Clothes bought here fly to the experience bar (only for the scene id None): they appear one
    // after the other 0.3 s apart over the dimmed store, then leave together, each after its delay.
    void OnFlyClothEffect(studio::MirraSceneID sceneId,
                          const std::map<ClothesType, engine::Ref<engine::GameObject>>& icons);
    engine::Routine FlyClothesIcon(engine::Ref<engine::GameObject> icon, float delay);
    // After the last icon: the dimming goes, touch returns and the experience bar goes back down.
    void FlyFinished();

    // Closes the gap the outfit-offer tile at 1-based position buyIndex left.
    void UpdateSpecialOfferPackUI(int buyIndex);
    // The outfit-offer parent's width for a tile count: 1 495, 2 960, 3 1415, any other 0.
    static float OutfitParentWidth(int count);

    // --- Rows ---
    // A row button: "Gems-n", "Energy-n" or "Coins-n" (1-based n). One press a second is taken.
    void StoreBtnClick(const std::string& btnName);
    // Buys the gem pack of the gem row pressed last (rank 0 buys GemsPack1); other ranks buy nothing.
    void BuyBtnClickCallBack();
    // Completes the trade of the row the confirmation was opened for.
    void BuyConfirmPopClickCallBack(const StoreTradeRow& row);
    static StoreRewardType GetStoreRewardTypeFromString(const std::string& text);
    static std::optional<StorePriceKeyValue> GetStorePriceKeyValue(StoreRewardType type, int index);
    static std::string GetCurrencyKey(StoreRewardType type);

    // --- Festival sales ---
    // Themes the gem rows with the first festival sale that runs, else the normal look.
    void UpdateSaleUi();
    void UpdateFestivalDiscount(online::FestivalName name);
    // A festival sale changed phase: the gem rows' theme follows, and its pack tiles come in when it
    // begins and go when it ends. Other festivals change nothing here.
    void OnFestivalSateChangeEvent(const std::string& name, online::FestivalEventProgress from,
                                   online::FestivalEventProgress to);

    void ClickChildBtn(const std::string& buttonName) override;
    void CloseBtnClick() override;
    void OnShowFinished() override;
    void Start() override;
    void Update() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitTopLeftUis();
    void AddUIBENewPack();
    void AddUIBENewIAP();
    void AddUIFestivalPack();
    // The pack's tile, when its festival runs and the pack is still to be had.
    void AddFestivalPackTile(const online::FestivalPackData& pack);
    void UpdateFestivalSuitPacks(online::FestivalName name, online::FestivalEventProgress from,
                                 online::FestivalEventProgress to);
    void AddSpecialOffer();
    void AddDailyDeals();
    void AddSpecialOfferOutfit();
    void SetOutfitParentWidth();
    void ShowBuyConfirmPop();
    void SelectOpenSection();
    void ListenToFestivals();
    void ListenToFlyClothes();
    engine::Routine SelectOpenSectionNextFrame();
};

} // namespace game
