#pragma once
// FCOutfitPreviewPopup: lets the player try an outfit seen in the contest on the own girl: the girl
// live beside the outfit's girl clothes; tapping an item puts it on or takes it off. On closing,
// worn items not owned go through the contest pay check, and what the girl then wears becomes her
// saved look. Template "fashioncontest_preview_popup" (hide type HideAll); owned by the engine on
// the popup stack; it owns the girl model it dresses.

#include "game/core/ClothesData.h"
#include "game/dress/FCOutfitPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace game {

class DressItemBtn;
class FCRoleCamera;
class GameRecordStateModel;
class GameRoleControl;

// What a FCOutfitPreviewTip holds once it runs; a clone of its template starts without it.
struct FCOutfitPreviewTipHeld {
    int m_Generation = 0;
};

// FCOutfitPreviewTip: the preview's short message banner: the text shown, its background fitted to
// the text (its preferred width plus 300, within 1000..1700), "showAnim", and after delayTime
// "hideAnim" and the banner hidden 0.4 s later; a new message cancels the timers of the last one.
class FCOutfitPreviewTip : public engine::MonoBehaviour,
                           private base::FreshOnCopyFields<FCOutfitPreviewTipHeld> {
    HF_COMPONENT(FCOutfitPreviewTip, "game::FCOutfitPreviewTip")
public:
    FCOutfitPreviewTip() = default;
    FCOutfitPreviewTip(const FCOutfitPreviewTip&) = default;

    engine::Ref<engine::Text> content;
    engine::Ref<engine::RectTransform> bgRectTrans;
    engine::Ref<engine::Animator> m_Animator;
    float delayTime = 2.0f;

    static float BackgroundWidth(float textPreferredWidth);
    void Play(const std::string& text);
};

// What a FCOutfitPreviewPopup holds once it runs; a clone of its template starts without it.
struct FCOutfitPreviewPopupRun {
    // The bar positions before the preview moved them (saved the first time only).
    engine::Vector3 m_CoinPos_Save;
    engine::Vector3 m_DiamondPos_Save;
    engine::Vector3 m_EnergyPos_Save;
    bool m_HasSaveBarPos = false;
};

struct FCOutfitPreviewPopupHeld {
    std::string m_WorkID;
    std::vector<ClothesDataPtr> m_ClothesData;
    std::vector<ClothesDataPtr> m_OfferedItems;
    engine::Ref<GameRoleControl> m_RoleControl;
    engine::Ref<FCRoleCamera> m_RoleCamera;
    std::vector<engine::Ref<DressItemBtn>> allItemBtns;
    base::Subscription m_SaveClothSub;
    bool useBasicClothes = true;
    int m_PoseIndex = -1;
    bool m_Paying = false;
    bool m_BoughtWait = false;
};

class FCOutfitPreviewPopup : public FCOutfitPopupBase<FCOutfitPreviewPopup>,
                             public base::FreshOnCopyFields<FCOutfitPreviewPopupRun>,
                             private base::FreshOnCopyFields<FCOutfitPreviewPopupHeld> {
    HF_COMPONENT(FCOutfitPreviewPopup, "game::FCOutfitPreviewPopup")
public:
    static constexpr const char* kTemplatePath = "fashioncontest_preview_popup";
    static constexpr const char* popupKeyName = "fashioncontest_outfit_preview";
    static constexpr float kBoughtCloseDelay = 1.0f;

    FCOutfitPreviewPopup() = default;
    FCOutfitPreviewPopup(const FCOutfitPreviewPopup&) = default;

    static FCOutfitPreviewPopup* Create();

    void SetDressupData(const std::vector<ClothesDataPtr>& clothes);
    void SetDressupData(const std::optional<std::vector<std::string>>& ids);
    void SetWorkID(const std::string& workId) { m_WorkID = workId; }

    // The girl's clothes of the outfit, in its order: the items offered.
    const std::vector<ClothesDataPtr>& OfferedItems() const { return m_OfferedItems; }
    GameRoleControl* curRoleControl() const;
    int poseIndex() const { return m_PoseIndex; }
    bool Wears(const ClothesData& item) const;

    static constexpr const char* kItemTemplatePath = "DressItemBtn_preview";
    static constexpr const char* kLimitedItemText = "Limited Item";

    engine::Ref<FCOutfitPreviewTip> m_DresssTip;
    engine::Ref<engine::Transform> m_DressItemsRoot;
    // Where the coin and gem bars stand while the preview is open (either may be unset: that bar
    // stays where it is).
    engine::Ref<engine::Transform> m_CoinPos;
    engine::Ref<engine::Transform> m_DiamondPos;
    // The energy bar is moved up this far in local y while the preview is open.
    static constexpr float kEnergyBarLift = 1000.0f;

    // Puts the item on, or takes it off when worn and not still to be paid.
    void SelectItem(const ClothesDataPtr& item);
    void SelectItem(DressItemBtn* button);
    // The banner "Limited Item" for an event item; nothing for other locks.
    void PlayItemLock(DressItemBtn* button, MirraLockType lockType);
    // The item buttons, in the outfit's order.
    std::vector<DressItemBtn*> ItemButtons() const;
    FCRoleCamera* RoleCamera() const;

    void Init() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    void OnDestroy() override;
    // Nothing to switch: the preview has no scroll area.
    void ShowUis() override {}
    void HideUis() override {}
    // Besides the base's layer: the coin and gem bars move to their markers and the energy bar up
    // out of sight, positions saved the first time only; ResumeBar gives them back once.
    void SetTopSortingOrder() override;
    void ResumeBar() override;

    // Head gear, hair, tops, trousers and shoes: the girl's clothes the preview offers.
    static bool IsOffered(ClothesType type);

private:
    void PlayPose();
    void LoadGirl();
    void CreateItemButtons();
    void UpdateSelected();
    void SlidePanels(bool show);
    void CloseAtOnce();
    static engine::Routine CloseAfterBuy(engine::Ref<FCOutfitPreviewPopup> held);
};

} // namespace game
