#pragma once
// DressNeedPayPopup: lists the priced clothes worn on trial when a dress-up screen is left, with
// their total in coins and gems, and offers Buy or Remove (take them off). Buy pays both totals,
// owns every listed item and runs the caller's worn-look save, all in one commit. Its result
// reaches closeAc on closing: 0 closed without a choice, 1 Remove, 2 Buy (that commit held), 3
// nothing to pay (reported by the checks, never by the popup). Items owned by the time the list is
// built are neither listed nor charged; when the coin or gem shop closes the list is rebuilt, and
// with nothing left to pay the popup closes as bought once the looks are saved.
//
// Opened by the dress-up checks (template "DressNeedPayPopup", hide type HideAll); owned by the
// engine on the popup stack.

#include "game/core/ClothesData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

class GameDressStateModel;
class GameRecordStateModel;
class GameRoleControl;

// What a DressNeedPayPopup is given and works out once it opens; a clone of its template starts
// without it.
struct DressNeedPayPopupRun {
    // --- Set by the caller ---
    int totalPrice = 0;
    int totalGem = 0;
    std::vector<ClothesDataPtr> tryClothesDatas;
    std::vector<std::function<void(int)>> closeAc;
    std::function<bool()> saveLooks; // DressNeedPayPopup::SaveLooks

    int closeType = 0; // DressNeedPayPopup::Closed
    bool initFinished = false;
    engine::Ref<engine::Text> totalCoinText;
    engine::Ref<engine::Text> totalGemText;
};

struct DressNeedPayPopupHeld {
    GameRecordStateModel* recordStateModel = nullptr;
    GameDressStateModel* dressStateModel = nullptr;
    std::vector<ClothesDataPtr> _listed;
    std::vector<ClothesDataPtr> _bought;
    bool _reported = false;
    inject::ListenerId _shopListener = 0;
    bool _shopListening = false;
};

class DressNeedPayPopup : public ComPopupBase,
                          public base::FreshOnCopyFields<DressNeedPayPopupRun>,
                          private base::FreshOnCopyFields<DressNeedPayPopupHeld> {
    HF_COMPONENT(DressNeedPayPopup, "game::DressNeedPayPopup")
public:
    static constexpr const char* kTemplatePath = "DressNeedPayPopup";
    static constexpr const char* kItemTemplate = "DressNeedPayItem";
    static constexpr const char* kCostTemplate = "DressNeedPayCost";
    static constexpr const char* kCoinIcon = "UI/_icons/icon_coin_hardShadow";
    static constexpr const char* kGemIcon = "UI/_icons/icon_diamond_hardShadow";

    enum CloseType { Closed = 0, Remove = 1, Buy = 2, NothingToPay = 3 };

    DressNeedPayPopup() = default;
    DressNeedPayPopup(const DressNeedPayPopup& other);

    // Saves the caller's roles' looks once the listed items are owned, inside the buy's commit;
    // false when a save failed (the buy is then undone).
    using SaveLooks = std::function<bool()>;

    // The save of the roles' looks (each one still there when the buy commits).
    static SaveLooks SaveLooksOf(const std::vector<GameRoleControl*>& roles);

    // Opens the popup for the items and their totals; none (logged) when it cannot be shown.
    static DressNeedPayPopup* Create(std::vector<ClothesDataPtr> items, int coins, int gems,
                                     SaveLooks saveLooks);

    // --- Template settings ---
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::Transform> totalCostParent;

    // The listed items (not owned), cheapest in gems then in coins first, and the totals they make.
    const std::vector<ClothesDataPtr>& listedItems() const { return _listed; }
    // The items the Buy commit made owned (none before it held), for the caller's steps after Buy.
    const std::vector<ClothesDataPtr>& boughtItems() const { return _bought; }
    // "<color=#{1}>{0}</color>": red when the player holds less than the total.
    static std::string TotalText(int total, int held);

    void InitClothes();
    void UpdateUIText();
    void OnClickBuy();
    // Pays both totals, owns the listed items and saves the looks in one commit, then closes as
    // bought; with too few gems asks the gem shop instead.
    void CheckDiamondEnough();
    void OnClickRemove();

    void Init() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void CloseBtnClick() override;
    void ClosePopup() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnShopClosed(const std::string& key);
    // The buy's one commit: the prices, the listed items owned and the looks saved; false, with
    // nothing changed, when any of it could not be stored.
    bool CommitBuy();
    void CloseAsBought();
    void ReportClose();
    // "uiInteraction": 1 a click, 0 the impression.
    void SendInteraction(int action, const std::string& type);
};

} // namespace game
