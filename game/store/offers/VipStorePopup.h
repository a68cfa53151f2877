#pragma once
// VipStorePopup: the festival-timed VIP store ("VipStorePopup" for the VIPStore festival,
// "VipStore2Popup" for VIPStore2): a row of outfit pack tiles sold for gems, the unbought ones
// first in list order, then the bought ones. It closes itself when its festival ends, and
// "GetMoreGems" closes it to open the store on its gems tab. Owned by the engine, on the popup
// stack.

#include "game/ui/ComPopupBase.h"
#include "online/liveops/FestivalName.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class VipStoreItemPack;

// What a VipStorePopup holds once it runs; a clone of its template starts without it.
struct VipStorePopupRun {
    bool goStore = false;
};

class VipStorePopup : public ComPopupBase, public base::FreshOnCopyFields<VipStorePopupRun> {
    HF_COMPONENT(VipStorePopup, "game::VipStorePopup")
public:
    static constexpr const char* kTemplatePath = "VipStorePopup";
    static constexpr const char* kTemplatePath2 = "VipStore2Popup";
    static constexpr const char* kSpacer = "blank";
    static constexpr const char* kGetMoreGemsButton = "GetMoreGems";

    VipStorePopup() = default;
    VipStorePopup(const VipStorePopup&) = default;

    online::FestivalName m_VipStoreType = online::FestivalName::VIPStore;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> leftRight;
    std::string shopSource = "NewVipStore";

    // The pack tags of the popup's festival, in display order.
    std::vector<std::string> PackList() const;
    // The tiles built, in row order.
    std::vector<VipStoreItemPack*> Tiles() const;

    void InitUIs();
    void UpdateUis();
    void ClickChildBtn(const std::string& buttonName) override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    // The VIPStore or the VIPStore2 festival is in progress.
    static bool CheckShowVipStore();
    static bool CheckDayInVipStore() { return CheckShowVipStore(); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* AddTile(const std::string& tag);
};

} // namespace game
