#pragma once
// BillboardPopup: the field of a competition level shown before the run (template
// "Popup/Billboard"): a slanted list of the player and the seven opponents with their trophy
// counts, head pictures and description badges. It slides in and out sideways; with automatic
// play it closes itself. Owned by the engine; it lives on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class CompetitionData;
class RoleInfoPanel;

// What the BillboardPopup holds once it runs; a clone of its template starts without it.
struct BillboardPopupHeld {
    CompetitionData* data = nullptr;
    std::vector<engine::Ref<RoleInfoPanel>> _rows;
};

class BillboardPopup : public ComPopupBase, private base::FreshOnCopyFields<BillboardPopupHeld> {
    HF_COMPONENT(BillboardPopup, "game::BillboardPopup")
public:
    static constexpr const char* kTemplatePath = "Popup/Billboard";
    static constexpr int kRows = 8;
    static constexpr float height = 138.0f;
    static constexpr float offsetX = 19.5f;
    static constexpr float hidePosX = -900.0f;
    static constexpr float autoCloseTime = 3.0f;

    BillboardPopup() = default;
    BillboardPopup(const BillboardPopup& other);

    static BillboardPopup* Create();

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::Text> title;

    const std::vector<engine::Ref<RoleInfoPanel>>& rows() const { return _rows; }
    // Where row i lies in the content.
    static engine::Vector3 RowPosition(int row);
    // The content's sideways position for its scroll height, so the slant follows the scroll.
    static float SlantX(float y) { return y * offsetX / height; }

    void Init() override;
    void ShowPopup() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void OnDestroy() override;

private:
    void SetInfo();
    void Slide(float x, tween::Ease ease);
    engine::Routine AutoClose();
};

} // namespace game
