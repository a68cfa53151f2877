#pragma once
// GameRateUsPopup: the game's own rate-us prompt (template "Panel_RateUSPop"). Rating marks the
// record so that the prompt never comes again (shouldShowRateUs set, rateusEnabled cleared, saved)
// and opens the store's rating flow through the framework's rate-us service when one is bound;
// later only closes. Owned by the engine; it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"

namespace game {

class GameRateUsPopup : public ComPopupBase {
    HF_COMPONENT(GameRateUsPopup, "game::GameRateUsPopup")
public:
    static constexpr const char* kTemplatePath = "Panel_RateUSPop";

    GameRateUsPopup() = default;
    GameRateUsPopup(const GameRateUsPopup& other) = default;

    // Opens it now (hide type HideAll); none (logged) without a template.
    static GameRateUsPopup* Create();
    // Queues it in the global data's pending popups (order -1: before the others).
    static void CreateQueue();

    void RateBtnClick();
    void LaterBtnClick();
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
