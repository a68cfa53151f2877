#pragma once
// FCOutfitPreviewPopup: lets the player try an outfit seen in the contest on the own girl: the girl
// live beside the outfit's girl clothes; tapping an item puts it on or takes it off. On closing,
// worn items not owned go through the contest pay check, and what the girl then wears becomes her
// saved look. Template "fashioncontest_preview_popup" (hide type HideAll); owned by the engine on
// the popup stack; it owns the girl model it dresses.

#include "game/core/ClothesData.h"
#include "game/ui/ComPopupBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameRecordStateModel;
class GameRoleControl;

class FCOutfitPreviewPopup : public ComPopupBase {
    HF_COMPONENT(FCOutfitPreviewPopup, "game::FCOutfitPreviewPopup")
public:
    static constexpr const char* kTemplatePath = "fashioncontest_preview_popup";
    static constexpr const char* popupKeyName = "fashioncontest_outfit_preview";
    static constexpr float kBoughtCloseDelay = 1.0f;

    FCOutfitPreviewPopup() = default;
    FCOutfitPreviewPopup(const FCOutfitPreviewPopup& other) : ComPopupBase(other) {}

    static FCOutfitPreviewPopup* Create();

    void SetDressupData(const std::vector<ClothesDataPtr>& clothes);
    void SetDressupData(const std::optional<std::vector<std::string>>& ids);
    void SetWorkID(const std::string& workId) { m_WorkID = workId; }
    FCOutfitPreviewPopup* SetUserID(const std::string& userId);

    // The girl's clothes of the outfit, in its order: the items offered.
    const std::vector<ClothesDataPtr>& OfferedItems() const { return m_OfferedItems; }
    GameRoleControl* curRoleControl() const;
    int poseIndex() const { return m_PoseIndex; }
    bool Wears(const ClothesData& item) const;

    // Puts the item on, or takes it off when worn and not still to be paid.
    void SelectItem(const ClothesDataPtr& item);

    void Init() override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    void OnDestroy() override;

    // Head gear, hair, tops, trousers and shoes: the girl's clothes the preview offers.
    static bool IsOffered(ClothesType type);

private:
    void PlayPose();
    void CloseAtOnce();
    static engine::Routine CloseAfterBuy(engine::Ref<FCOutfitPreviewPopup> held);

    std::string m_WorkID;
    std::string m_UserID;
    std::vector<ClothesDataPtr> m_ClothesData;
    std::vector<ClothesDataPtr> m_OfferedItems;
    engine::Ref<GameRoleControl> m_RoleControl;
    bool useBasicClothes = true;
    int m_PoseIndex = -1;
    bool m_Paying = false;
    bool m_BoughtWait = false;
};

} // namespace game
