#pragma once
// DressUIControl: the reusable dress panel of the dress-up steps (the dressage step, the contest
// preparation): a fixed column of category buttons, a scrolling grid of item buttons for the
// selected category, the first-time guide that points at a given top, and the unpaid-clothes check
// for one or more roles. Priced items worn on trial are listed in DressNeedPayPopup, then paid and
// owned, or taken off (the role's default item put back); an outfit with nothing to pay passes at
// once. The step that hosts the panel sets its role and forwards the avatar control's class-wide
// events to it; owned by the engine with the step's scene.

#include "game/core/ClothesData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
} // namespace engine

namespace game {

class DressCategoryBtn;
class DressItemBtn;
class GameDressStateModel;
class GameRoleControl;

// What the DressUIControl holds once it runs; a clone of its template starts without it.
struct DressUIControlRun {
    // --- Set by the owner ---
    std::shared_ptr<GameDressStateModel> dressStateModel;
    engine::Ref<GameRoleControl> curRoleControl;
    // Raised whenever an item is put on or a slot emptied, and after unpaid items were taken off.
    base::Event<> OnClothChange;
    // --- Run time ---
    std::string roleKey = ClothesDefine::girl;
    engine::Ref<DressCategoryBtn> curCateBtn;
    engine::Ref<DressItemBtn> curItemBtn;
    std::vector<engine::Ref<DressItemBtn>> allItemBtns;
    engine::Ref<DressItemBtn> centerItem;
    int updateIndex = -1;
    bool m_needGuide = false;
    int m_tipStep = 0;
    engine::Ref<engine::GameObject> m_handObject;
    // The last action took an item off, so the next take-on event re-selects buttons.
    bool haveTakeOffCloth = false;
};

class DressUIControl : public engine::MonoBehaviour, public base::FreshOnCopyFields<DressUIControlRun> {
    HF_COMPONENT(DressUIControl, "game::DressUIControl")
public:
    DressUIControl() = default;
    DressUIControl(const DressUIControl& other);

    static constexpr const char* kGuideTopId = "girl_top_005_001";
    static constexpr const char* kHandTemplate = "HandTipPrefab";
    static constexpr const char* kHandHighTemplate = "HandTipPrefabHighLayer";
    // Local y the grid is put at before it is tweened to the centred item.
    static constexpr float kGridStartY = -900.0f;

    // The worn items of one role that must be paid before leaving, and what they cost.
    struct UnpaidClothes {
        std::vector<ClothesDataPtr> items;
        std::vector<std::string> ids;
        int coins = 0;
        int gems = 0;
    };

    // A worn item is unpaid when it is not owned and either the player's level reaches it and it
    // costs coins, or it is on show and costs gems.
    static bool IsUnpaid(const ClothesData& item, bool owned, int playerLevel);
    static UnpaidClothes CollectUnpaid(const GameRoleControl& role, int playerLevel, GameDressStateModel* dress);

    // Settles the worn clothes of the roles; onSuccess runs once they are paid or there is nothing
    // to pay, and after a removal only with forceCallback (the back path). Closing the popup
    // without a choice leaves everything as it is.
    void CheckNeedPayClothes(const std::vector<GameRoleControl*>& roles, bool forceCallback,
                             std::function<void()> onSuccess);
    // The worn items of the roles that are unpaid.
    static int UnpaidCount(const std::vector<GameRoleControl*>& roles);

    // Acts on the popup's result for the roles (0 nothing, 1 remove, 2 bought: the missions and the
    // analytics of `bought`, the items the popup's buy made owned; 3 nothing to pay).
    void ApplyPayResult(int code, const std::vector<GameRoleControl*>& roles, bool forceCallback,
                        const std::function<void()>& onSuccess,
                        const std::vector<ClothesDataPtr>& bought = {});

    // The analytics button id of the panel's items and purchases ("None" when empty).
    std::string m_DDNAButtonID;

    // --- Template ---
    engine::Ref<engine::Transform> categoryGrid;
    std::vector<engine::Ref<DressCategoryBtn>> categoryBtnArr;
    engine::Ref<engine::Transform> itemGrid;
    engine::Ref<engine::ScrollRect> itemScrollRect;
    engine::Ref<engine::Transform> centerTrans;
    std::vector<ClothesType> girlClothTypes{ClothesType::Body};
    std::vector<ClothesType> horseClothTypes{ClothesType::Body};
    // Taking an item off puts the role's default item back (else the previously worn one).
    bool useBasicClothes = true;
    // Lays the item button at an index of the list (0 the first) out where it shows on the screen;
    // none keeps the button where its template puts it.
    std::function<void(engine::GameObject*, int)> placeItem;

    void SetDDNAButtonID(std::string buttonId) { m_DDNAButtonID = std::move(buttonId); }
    void SetGuide(bool needGuide);
    // Builds the category column for curRoleControl and selects the first category.
    void CreateCategoryUis();
    void SelectCategory(DressCategoryBtn* button);
    // Selects the current category again, rebuilding its list (after clothes were bought elsewhere).
    void UpdateCategory();
    void UpdateItemUis();
    void SelectItem(DressItemBtn* button);
    // Subscribed by the owner to GameRoleControl::takeOnClothEvent.
    void OnTakeOnClothEvent(GameRoleControl* role, ClothesDataPtr clothes);
    // Subscribed by the owner to GameRoleControl::saveClothEvent.
    void OnSaveClothesEvent();
    void UpdateItemSelect();

    void Update() override;

private:
    void RunGuide();
    void DestroyHand();
    void CenterStep();
    DressItemBtn* CreateItemButton(const ClothesDataPtr& item, int index);
};

} // namespace game
