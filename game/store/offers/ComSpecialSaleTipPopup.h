#pragma once
// ComSpecialSaleTipPopup: the tip popup of a running sale festival (templates "Com{festival}TipPopup"
// or the one the festival configuration names): the festival's gem discount and time left, and a
// button to the store's gems tab. It closes itself when the festival is over. Owned by the engine,
// on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "online/liveops/FestivalName.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// What a ComSpecialSaleTipPopup holds once it runs; a clone of its template starts without it.
struct ComSpecialSaleTipPopupRun {
    bool festivalEnable = false;
    bool goStore = false;
};

struct ComSpecialSaleTipPopupHeld {
    inject::ListenerId _festivalListener = 0;
    bool _listening = false;
};

class ComSpecialSaleTipPopup : public ComPopupBase,
                               public base::FreshOnCopyFields<ComSpecialSaleTipPopupRun>,
                               private base::FreshOnCopyFields<ComSpecialSaleTipPopupHeld> {
    HF_COMPONENT(ComSpecialSaleTipPopup, "game::ComSpecialSaleTipPopup")
public:
    static constexpr const char* kPurchaseButton = "purchaseBtn";
    // The gem pack whose discount the content names.
    static constexpr int kDiscountPackIndex = 3;

    ComSpecialSaleTipPopup() = default;
    ComSpecialSaleTipPopup(const ComSpecialSaleTipPopup&) = default;

    online::FestivalName _type = online::FestivalName::ChristmasSale;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> timeText;
    std::vector<engine::Ref<engine::GameObject>> hideUis;
    std::string shopSource = "ChristmasSalePopup";

    // The discount fraction as the percent the content shows (0.3 -> "30").
    static std::string DiscountPercentText(float fraction);

    void OnShowFinished() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void CloseBtnClick() override;
    void ClosePopup() override;
    // After a close through the purchase button: the store's gems tab; a festival's own tip may
    // send the player elsewhere.
    virtual void DoGoStore();
    // Hides hideUis when the popup closes.
    virtual void HideUis();
    void CheckSpecialSale();
    void OnFestivalSateChange();

    void Start() override;
    void OnDestroy() override;

private:
    // The popup's own listening flag, not its base's.
    using ComSpecialSaleTipPopupHeld::_listening;
};

} // namespace game
