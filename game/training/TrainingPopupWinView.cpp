/*
 * Settles the won experience while the listeners are being set up, shows it, and closes the popup
 * after a delay once the success button is clicked. The bonus is written back into the shared
 * GameData, so later readers of gameWinXp see the raised total.
 */
#include "game/training/TrainingPopupWinView.h"

#include "game/core/GameData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

HF_REGISTER_COMPONENT(game::TrainingPopupWinView)

namespace game {

std::string TrainingPopupWinView::BonusText(int skillPoint, int& winXp) {
    if (skillPoint <= 0) {
        return {};
    }
    const float p = static_cast<float>(skillPoint) / 100.0f;
    // The cast drops the fraction: 15 percent on 50 gives 7.5, so the bonus is 7, the line reports
    // 50, 7 and 0.15, and winXp becomes 57.
    const int bonus = static_cast<int>(p * static_cast<float>(winXp));
    std::string text = base::Format("(basic){0}+{1} {2}(bouns)", winXp, bonus, p);
    winXp += bonus;
    return text;
}

void TrainingPopupWinView::AddListeners() {
    ComPopupBase::AddListeners();
    GameData* data = GameData::Instance();
    if (data == nullptr || m_XpShown) {
        return;
    }
    m_XpShown = true;
    // Must run before xpText is filled, because it raises gameWinXp through the reference.
    const std::string bonus = BonusText(data->gameSkillPoint, data->gameWinXp);
    if (!bonus.empty()) {
        if (engine::Text* text = bounsText.get()) {
            text->set_text(bonus);
        }
    }
    if (engine::Text* text = xpText.get()) {
        text->set_text("+" + std::to_string(data->gameWinXp));
    }
}

void TrainingPopupWinView::ClickChildBtn(const std::string& buttonName) {
    if (buttonName != kSuccessKey || isClose) {
        return;
    }
    // Set before the dispatch, so a second click, or a listener that leads back here, cannot start
    // another close.
    isClose = true;
    if (uiButtonClickSignal && successBtn) {
        uiButtonClickSignal->Dispatch(successBtn.get());
    }
    StartCoroutine(CloseLater(), "TrainingPopupWinView.CloseLater");
}

engine::Routine TrainingPopupWinView::CloseLater() {
    co_yield engine::WaitForSeconds{kCloseDelaySeconds};
    ClosePopup();
}

} // namespace game
