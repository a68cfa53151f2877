#pragma once
// GamePremiumWheelPopup: the premium spin wheel popup (templates "PremiumWheelPopup" and its festival
// variants, shipped in an on-demand level pack): a wheel of gem prizes whose every spin is bought in
// the store. The roll comes first and is kept in the game record with where the wheel was opened
// from; the purchase's grant (CompletePaidSpin, run by the purchase-done command) pays from that
// record, so a purchase that completes late, after the popup closed or after a restart, pays the
// rolled gems and uses a spin only when the wheel was not opened from the store's gold-wheel
// button. An open popup spins on GameBuyPremiumWheelSignal. Whoever opens it outside the store
// starts its entry animation with PlayAnimator. Owned by the engine; it lives on the popup stack.

#include "game/store/wheels/GameWheelBasePopup.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/inject/Signal.h"
#include "studio/core/store/MirraStoreID.h"

#include <string>
#include <vector>

namespace game {

// What a GamePremiumWheelPopup shows, rolls and plays once it opens; a clone of its template starts
// without it.
struct GamePremiumWheelPopupRun {
    // --- State ---
    std::string price;
    std::string originText;
    std::string bonusText;
    std::string totalText;
    int maxIndex = 0;
    int secondIndex = 0;
    bool isPurches = false;
    int targetDirection = 1;
    float timeCounter = 0.0f;
};

struct GamePremiumWheelPopupHeld {
    bool m_EntryPlayed = false;
    bool _signalsListening = false;
    inject::ListenerId _updateListener = 0;
    inject::ListenerId _buyListener = 0;
};

class GamePremiumWheelPopup : public GameWheelBasePopup,
                              public base::FreshOnCopyFields<GamePremiumWheelPopupRun>,
                              private base::FreshOnCopyFields<GamePremiumWheelPopupHeld> {
    HF_COMPONENT(GamePremiumWheelPopup, "game::GamePremiumWheelPopup")
public:
    // The record's flag kept with the rolled award: the spin was rolled on a wheel opened from the
    // store's gold-wheel button (that spin costs no premium spin of the cycle).
    static constexpr const char* kFromStoreKey = "PremiumWheelFromStore";
    // The A/B wheel group's row of the plain and low-price wheels.
    static constexpr int kPlainWheelRow = 2;

    GamePremiumWheelPopup() { isPremiumWheelPopup = true; }
    GamePremiumWheelPopup(const GamePremiumWheelPopup& other);

    // --- Template settings ---
    studio::MirraStoreID m_StoreID = studio::MirraStoreID::SilverSpinTheWheel;
    bool useISOCurrencySymbol = false;
    float bouns = 0.0f;
    // The large effect of the two best slots.
    engine::Ref<engine::GameObject> bigParticle;
    // The overlay shown while the wheel rests on its prize.
    engine::Ref<engine::GameObject> mask;

    // The avatar's state at the stop: on one of the two best slots, and on any other.
    static constexpr const char* kBestSlotState = "wheel_happy";
    static constexpr const char* kOtherSlotState = "wheel_clap";
    // The best slots' celebration, half a second after the stop.
    static constexpr const char* kFireworksSound = "fireworks";
    static constexpr float kFireworksDelay = 0.5f;

    // Starts the entry animation.
    void PlayAnimator() {
        playAnimator = true;
        m_EntryPlayed = true;
    }
    bool entryPlayed() const { return m_EntryPlayed; }

    // The popup was opened from the store's gold-wheel button; cleared when an open premium popup
    // stops listening (it closes). Per engine world. The grant reads the origin kept in the record.
    static bool isZGroupOpen();
    static void set_isZGroupOpen(bool open);

    // What a completed wheel purchase granted.
    struct PaidSpinGrant {
        int gems = 0;
        // The rolled slots, counted from 1.
        std::vector<int> slotNumbers;
        bool fromStore = false;
    };
    // The grant of a bought premium spin, from the award and origin the wheel stored with its roll:
    // the gems added to the wallet, a premium spin used unless the wheel was opened from the store
    // (never below 0), the cycle in state 2 once no spin is left; one save of the record. The
    // caller dispatches GameBuyPremiumWheelSignal first and sends the analytics.
    static PaidSpinGrant CompletePaidSpin(GameRecordStateModel& record);

    void UpdatePrice();
    virtual void InitDataAndUI();
    void UpdateMaxIndex(const SpinWheelData& wheel);
    // A bought spin: the wheel spins to the rolled slot and shows what was granted.
    void BuyPremiumWheel();
    // Closes the popup once the next daily spin is due.
    virtual void SetSaleTime();

    // The premium slot view ("premiunWheelItem") with the amount.
    GameWheelItem* CreateWheelItem(const SpinWheelItem& item, int index, engine::Transform* parent) override;
    void OnSpinWheel(int direction) override;
    // The stop: CompleteEffect, then the reward popup.
    void OnComplete() override;
    // Ready for the next bought spin: the stop's effects and overlay go.
    void ReStart() override;
    void OnUpdate() override;

    void Start() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    // The variant's stored wheel and its table row.
    virtual base::OrderedMap<std::string, json::Tree>& StoredWheel(GameRecordStateModel& record);
    virtual int WheelRowIndex() const { return kPlainWheelRow; }
    // The stop's show: the avatar, the stars, the overlay and the chime at once; the fireworks on
    // one of the two best slots half a second later; then the base's reward popup.
    engine::Routine CompleteEffect();
};

} // namespace game
