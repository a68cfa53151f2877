/*
 * Shows the retry offer, takes the energy payment and tells the opener when the popup has closed.
 * Init reads the selected level and its cost from the competition data, and Update keeps the price
 * label current. A tap goes from ClickChildBtn through OnClickRetry to the energy bar, whose
 * answer comes back to OnEnergyAnswer; that pays, sets RetryTrigger and closes. RetryTrigger in
 * the shared competition data is the result that outlives the popup, so it must be set before the
 * close begins.
 */
#include "game/competition/RetryPopup.h"

#include "framework/core/extensions/RectTransformExtensions.h"
#include "framework/data/LooseCommit.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

constexpr float kRetryPopupBarSlideTime = 0.25f;

} // namespace

RetryPopup::RetryPopup(const RetryPopup&) = default;

// The callback is subscribed only when a popup was shown and the callback is not empty. When
// nothing could be shown it never runs, so the caller has to check the returned pointer.
RetryPopup* RetryPopup::Create(std::function<void()> callback) {
    auto* popup =
        ComPopupManager::ShowPopupOf<RetryPopup>(kTemplatePath, PrePopHideType::HideAll, "RetryPopup->Create");
    if (popup != nullptr && callback) {
        popup->OnRetryClose.Subscribe(std::move(callback));
    }
    return popup;
}

void RetryPopup::Init() {
    ComPopupBase::Init();
    auto data = studio::MirraRoot::TryGetInstance<CompetitionData>();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    auto levels = studio::MirraRoot::TryGetInstance<LevelInfoManager>();
    // Only the competition data is required, because the title, the cost and the rank all come
    // from it. The other two may be null: without the record, Update counts the energy as 0.
    if (!data) {
        engine::Debug::LogError("RetryPopup->Init: no competition data, the popup closes");
        CloseWithoutAnimation();
        return;
    }
    _sceneData = data.get();
    recordStateModel = record.get();
    _levelInfoManager = levels.get();
    if (engine::Text* title = _title.get()) {
        title->set_text(CompetitionData::GetNameByLanguage(_sceneData->SelectedLevelIndex));
    }
    _energyCost = CompetitionUiTools::LevelCostEnergy(_sceneData->SelectedLevelIndex);
    if (engine::Text* tip = _rankTip.get()) {
        tip->set_text(studio::GameLocalization::Format("txt_competition_retry_pop_rank", _sceneData->CurLevelRanking));
    }
}

// Runs every frame so that the price colour follows the player's energy. With a cost of 5 and an
// energy of 3 the label is the retry text followed by a red 5; from 5 energy on the number is
// white.
void RetryPopup::Update() {
    engine::Text* info = _retryInfo.get();
    if (info == nullptr) {
        return;
    }
    const int energy = recordStateModel != nullptr ? recordStateModel->energy() : 0;
    info->set_text(base::Format("{2}  <color=#{1}>{0}</color>", _energyCost, energy < _energyCost ? "FF0000" : "FFFFFF",
                                studio::GameLocalization::Get("txt_competition_retry_pop_retry")));
    // The button is sized after the text is set, since the preferred width depends on it: a text
    // 120 wide gives a button of 120 + 165 = 285.
    if (engine::GameObject* button = _retryButton.get()) {
        if (auto* rect = button->GetComponent<engine::RectTransform>()) {
            fw::RectTransformExtensions::SetWidth(rect, info->preferredWidth() + kButtonPadding);
        }
    }
}

void RetryPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    if (UiEnergyControl* bar = UiEnergyControl::instance()) {
        bar->ShowUiAtPosY(kRetryPopupBarSlideTime);
    }
}

void RetryPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "RetryBtn") {
        OnClickRetry();
    }
}

// Asks the energy bar whether the cost can be met; nothing is paid here. Without a bar there is
// nobody to ask, so the popup stays open and unpaid.
void RetryPopup::OnClickRetry() {
    if (_sceneData == nullptr || _paid || !handleBackEvent) {
        return;
    }
    UiEnergyControl* bar = UiEnergyControl::instance();
    if (bar == nullptr) {
        engine::Debug::LogError("RetryPopup->OnClickRetry: no energy bar, the retry is not paid");
        return;
    }
    // The answer may arrive after the popup is gone, so the callback holds a Ref and checks it
    // instead of using this directly.
    engine::Ref<RetryPopup> self(this);
    bar->CheckHaveEnoughValue(
        _energyCost,
        [self](int answer) {
            if (RetryPopup* popup = self.get()) {
                popup->OnEnergyAnswer(answer);
            }
        },
        true);
}

// Only the answer 1 leads to a payment. The state is checked again because the popup may have been
// paid or closed between the question and the answer.
void RetryPopup::OnEnergyAnswer(int answer) {
    if (answer != 1 || _paid || _sceneData == nullptr || isClosed()) {
        return;
    }
    UiEnergyControl* bar = UiEnergyControl::instance();
    if (bar == nullptr) {
        return;
    }
    // Set before the payment so that a second answer arriving meanwhile stops at the check above.
    // A failed payment clears it again, and the player can retry the purchase.
    _paid = true;
    const fw::LooseCommit replay(
        "the energy buys a replay of the level on the screen; a play is never stored");
    if (!PayTogether("competition retry", bar->recordStateModel, {PayCurrency::Energy, _energyCost}, {})) {
        _paid = false;
        return;
    }
    // The spend is noted for analytics only after the payment went through, and only when the
    // level's competition mission has started.
    if (CompetitionUiTools::HaveStartedCompetitionMission(_sceneData->SelectedLevelIndex)) {
        m_GameDDNAPopupSpend.energySpend = _energyCost;
    }
    // Has to precede CloseBtnClick, which reads the flag to report the result as a retry.
    _sceneData->RetryTrigger = true;
    CloseBtnClick();
}

void RetryPopup::CloseBtnClick() {
    if (_sceneData != nullptr && _sceneData->RetryTrigger) {
        m_DDNAPopupResult = analytics::DDNAPopupResult::Retry;
    }
    ComPopupBase::CloseBtnClick();
}

// A repeated call returns early, so the bar is hidden and the subscribers are told once per popup.
// They are told last, after the base class has done its closing.
void RetryPopup::ClosePopup() {
    if (isClosed()) {
        return;
    }
    if (UiEnergyControl* bar = UiEnergyControl::instance()) {
        bar->HideUiAtPosY(kRetryPopupBarSlideTime);
    }
    ComPopupBase::ClosePopup();
    OnRetryClose.Invoke();
}

} // namespace game

HF_REGISTER_COMPONENT(game::RetryPopup)

HF_TEMPLATE(game::RetryPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("RetryPopup");
    auto* popup = root->AddComponent<game::RetryPopup>();
    popup->m_DDNAPopupName = "Competition_retry";
    // The frame comes first: the Title and Content objects looked up below, and the canvas they
    // sit under, must exist by then.
    game::PopupTemplates::AddFrame(*popup, "txt_competition_retry_pop_title", "txt_competition_retry_pop_rank");
    engine::Transform* body = popup->scaleCanvas->transform();
    popup->_title = engine::Ref<engine::Text>(body->Find("Title")->gameObject()->GetComponent<engine::Text>());
    popup->_rankTip = engine::Ref<engine::Text>(body->Find("Content")->gameObject()->GetComponent<engine::Text>());
    // The name is used twice more: by the lookup below and by ClickChildBtn, which compares
    // against it. All three have to change together.
    game::PopupTemplates::AddButton(*popup, "RetryBtn", "txt_competition_retry_pop_retry");
    engine::Transform* retry = body->Find("RetryBtn");
    popup->_retryButton = engine::Ref<engine::GameObject>(retry->gameObject());
    auto* info = retry->Find("Label")->gameObject()->GetComponent<engine::Text>();
    // Update writes a colour tag around the cost, which would show as plain characters without
    // rich text.
    info->set_supportRichText(true);
    popup->_retryInfo = engine::Ref<engine::Text>(info);
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
