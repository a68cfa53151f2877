#include "game/competition/RetryPopup.h"

#include "game/ui/ComPopupManager.h"

namespace game {

RetryPopup::RetryPopup(const RetryPopup& other)
    : ComPopupBase(other), _title(other._title), _retryInfo(other._retryInfo), _rankTip(other._rankTip),
      _retryButton(other._retryButton) {}

RetryPopup* RetryPopup::Create(std::function<void()> callback) {
    auto* popup =
        ComPopupManager::ShowPopupOf<RetryPopup>(kTemplatePath, PrePopHideType::HideAll, "RetryPopup->Create");
    if (popup != nullptr && callback) {
        popup->OnRetryClose.Subscribe(std::move(callback));
    }
    return popup;
}

void RetryPopup::Init() {}
void RetryPopup::OnShowFinished() { ComPopupBase::OnShowFinished(); }
void RetryPopup::CloseBtnClick() { ComPopupBase::CloseBtnClick(); }
void RetryPopup::ClosePopup() { ComPopupBase::ClosePopup(); }
void RetryPopup::ClickChildBtn(const std::string& buttonName) { (void)buttonName; }
void RetryPopup::OnClickRetry() {}
void RetryPopup::OnEnergyAnswer(int answer) { (void)answer; }
void RetryPopup::Update() {}

} // namespace game

HF_REGISTER_COMPONENT(game::RetryPopup)
