#include "game/competition/LeadboardPopup.h"

#include "game/ui/ComPopupManager.h"

namespace game {

LeadboardPopup::LeadboardPopup(const LeadboardPopup& other)
    : ComPopupBase(other), _title(other._title), _content(other._content), _shield(other._shield),
      _maskButton(other._maskButton), _sureButton(other._sureButton), _staminaBar(other._staminaBar),
      _styleBonus(other._styleBonus), _totalScore(other._totalScore), _styleObject(other._styleObject),
      _center(other._center), _viewHeight(other._viewHeight) {}

LeadboardPopup* LeadboardPopup::Create(std::function<void()> onScoreShow) {
    auto* popup = ComPopupManager::ShowPopupOf<LeadboardPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                               "LeadboardPopup->Create");
    if (popup != nullptr) {
        popup->popupKey = kPopupKey;
        popup->_onScoreShow = std::move(onScoreShow);
    }
    return popup;
}

void LeadboardPopup::Init() {}
void LeadboardPopup::ShowPopup() { ComPopupBase::ShowPopup(); }
void LeadboardPopup::OnShowFinished() { ComPopupBase::OnShowFinished(); }
void LeadboardPopup::CloseBtnClick() { ComPopupBase::CloseBtnClick(); }
void LeadboardPopup::ClosePopup() { ComPopupBase::ClosePopup(); }
bool LeadboardPopup::OnBackButtonPress() { return ComPopupBase::OnBackButtonPress(); }
void LeadboardPopup::ClickChildBtn(const std::string& buttonName) { (void)buttonName; }
void LeadboardPopup::OnVButtonClick() { CloseBtnClick(); }
void LeadboardPopup::OnDestroy() { ComPopupBase::OnDestroy(); }
engine::Routine LeadboardPopup::ShowScore() { co_return; }
engine::Routine LeadboardPopup::ShowLeadboardAnim() { co_return; }
engine::Routine LeadboardPopup::ShowAnimOver() { co_return; }
engine::Routine LeadboardPopup::Dialog() { co_return; }
engine::Routine LeadboardPopup::NoStaminaDialog() { co_return; }
engine::Routine LeadboardPopup::ShakePrize() { co_return; }
engine::Routine LeadboardPopup::ShowGiftAnim() { co_return; }
engine::Routine LeadboardPopup::ShowGetExp() { co_return; }
engine::Routine LeadboardPopup::RunDialog(std::string dialogName) {
    (void)dialogName;
    co_return;
}
void LeadboardPopup::SetRankFinalState() {}
void LeadboardPopup::CloseAnim() { ClosePopup(); }
void LeadboardPopup::InitData() {}
void LeadboardPopup::InitUI() {}
void LeadboardPopup::Skip() {}
void LeadboardPopup::ShowSureButton() {}

} // namespace game

HF_REGISTER_COMPONENT(game::LeadboardPopup)
