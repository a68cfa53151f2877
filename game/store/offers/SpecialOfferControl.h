#pragma once
// SpecialOfferControl: the starter pack and special offer sequence. The offer step, an integer of
// the game record under "specialOfferStepKey", carries the whole sequence (absent/0 nothing yet, -1
// starter pack due, 1-4 the starter pack's window and its end, 5-9 the same for the special offer);
// the record's specialOfferTime is the end of the running 48-hour window. The step is a stored
// format read by the notification scheduler and analytics, so its values never change meaning.
//
// The static operations queue and open the offer popups, move the step and grant a bought pack;
// they work without a control. The component is the map's pair of offer buttons with their
// countdowns; the first live one registers as Instance, a second destroys itself. Owned by the
// engine; main thread only.

#include "framework/kernel/injection/GameView.h"
#include "game/core/GameRewardData.h"
#include "game/progress/rewards/GiftType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/store/MirraStoreID.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class LayoutElement;
class Text;
} // namespace engine

namespace game {

// What a SpecialOfferControl holds once it runs; a clone of its template starts without it.
struct SpecialOfferControlRun {
    // The step read at the last refresh.
    int curSpecialOfferStatus = -1;
};

struct SpecialOfferControlHeld {
    bool _registered = false;
};

class SpecialOfferControl : public fw::GameView,
                            public base::FreshOnCopyFields<SpecialOfferControlRun>,
                            private base::FreshOnCopyFields<SpecialOfferControlHeld> {
    HF_COMPONENT(SpecialOfferControl, "game::SpecialOfferControl")
    HF_INJECTABLE(SpecialOfferControl, fw::GameView);

public:
    static constexpr const char* specialOfferStepKey = "specialOfferStepKey";
    static constexpr const char* kStarterPackPopup = "StarterPackPopup";
    static constexpr const char* kSpecialOfferPopup = "SpecialOfferPopup";
    static constexpr const char* kStarterPackRow = "Starter pack";
    static constexpr const char* kSpecialOfferRow = "Special offer";
    static constexpr const char* kStarterPackButton = "startPackBtn";
    static constexpr const char* kSpecialOfferButton = "specialOfferBtn";
    static constexpr const char* kAutoSource = "auto_popUp";
    static constexpr double kWindowHours = 48.0;
    // The buttons' row height while one of them shows.
    static constexpr float kButtonsHeight = 160.0f;

    SpecialOfferControl() = default;
    SpecialOfferControl(const SpecialOfferControl&) = default;

    engine::Ref<engine::GameObject> starterPackUi;
    engine::Ref<engine::Text> starterPackTimeText;
    engine::Ref<engine::GameObject> specialOfferUi;
    engine::Ref<engine::Text> specialOfferTimeText;
    engine::Ref<engine::LayoutElement> _layoutElement;

    // The registered map control, or none.
    static SpecialOfferControl* Instance();
    // Game time (seconds) of the next refresh, shared by every control of the world.
    static float& timeCounter();
    // The automatic popups already queued in this run (not stored).
    static bool& starterPackShowed();
    static bool& specialOfferPackShowed();

    // --- Opening the popups; the four texts are the analytics shop context of the popup ---
    // Queues "StarterPackPopup" (order 2, forced, no save key); an entry already queued stays.
    static void ShowStarterPackPopup(const std::string& pEnterPop, const std::string& pBtn,
                                     const std::string& pShopOld, const std::string& pBtnId);
    // The same for "SpecialOfferPopup"; the shown flags stay as they are.
    static void ShowSpecialOfferPopup(const std::string& pEnterPop, const std::string& pBtn,
                                      const std::string& pShopOld, const std::string& pBtnId);
    // Opens "StarterPackPopup" at once (hide type HideAll).
    static void ForceShowStarterPackPop(const std::string& pEnterPop, const std::string& pBtn,
                                        const std::string& pShopOld, const std::string& pBtnId);
    // The map's start-up, once nothing else shows: queues the starter pack (steps -1, 1, 2) or the
    // special offer (step 5) once per run.
    static void CheckAutoPopups();

    // --- The step ---
    // The stored step; 0 when absent or without a record.
    static int CurrentStep();
    // After a popup or tile closed (false) or a pack was bought (true).
    static void CheckSpecialOfferStep(bool havePurchased);
    // An offer popup starts: -1 -> 1 for the starter pack, 5 -> 6 for the special offer, each with a
    // new window.
    static void OnOfferPopupStart(studio::MirraStoreID storeId);
    // The window's end passed: 1, 2 -> 3 and 6, 7 -> 8. True when the step moved.
    static bool CheckWindowOver();
    // specialOfferTime minus the game clock (zero without a record).
    static base::TimeSpan RemainingTime();
    // "{0:D2}:{1:D2}:{2:D2}" (or "{0:D0}:..." unpadded hours) of whole hours, minutes, seconds.
    static std::string FormatRemaining(base::TimeSpan remaining, bool padHours = true);

    // --- The bundles of the "IAPLinked" rows ---
    static GameRewardData GetStarterPackRewardData();
    static GameRewardData GetSpecialOfferRewardData();
    // The bundle of a pack id; empty for another id.
    static GameRewardData GetRewardData(studio::MirraStoreID storeId);
    // Cell 3 of the pack's row, shown unchanged; empty for another id or a missing row.
    static std::string GetDiscountText(studio::MirraStoreID storeId);

    // Grants, reports and shows the bundle of a bought pack (the purchase-done command calls it
    // once per granted purchase, after CheckSpecialOfferStep(true)). Any other id grants nothing.
    static void FlyPurchaseReward(studio::MirraStoreID pStoreId);
    // Shows a bundle that was granted already in the gift box of the gift type.
    static void ShowGrantedReward(const GameRewardData& reward, GiftType giftType);

    void ClickChildBtn(const std::string& buttonName);
    // Shows the button of the step and sizes the row.
    void RefreshUi();

    void Start() override;
    void Update() override;

protected:
    void OnRegister() override;
    void OnUnRegister() override;
};

} // namespace game
