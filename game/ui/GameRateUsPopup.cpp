/*
 * Shows the rate-us prompt at once or queues it, and answers its two buttons. A press arrives in
 * ClickChildBtn by button name; both handlers set the popup's result and close through
 * CloseBtnClick, and rating first saves the record and calls the rating service. The button names
 * in the template at the end must match those tested in ClickChildBtn.
 */
#include "game/ui/GameRateUsPopup.h"

#include "framework/services/KernelServices.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

GameRateUsPopup* GameRateUsPopup::Create() {
    return ComPopupManager::ShowPopupOf<GameRateUsPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                         "GameRateUsPopup->Create");
}

void GameRateUsPopup::CreateQueue() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!global) {
        engine::Debug::LogError("GameRateUsPopup->CreateQueue: no global data; the prompt is not queued");
        return;
    }
    const ComPopupData entry(kTemplatePath, kTemplatePath, "", -1);
    global->AddPopupToDic(&entry, false);
}

void GameRateUsPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "RateBtn") {
        RateBtnClick();
    } else if (buttonName == "LaterBtn") {
        LaterBtnClick();
    }
}

void GameRateUsPopup::RateBtnClick() {
    // Without this test a second press after closing would save the record and open the rating
    // flow again.
    if (isClosed()) {
        return;
    }
    // Record and service are each optional. The record is saved first, so the answer is kept
    // whatever the rating flow does.
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        record->set_shouldShowRateUs(true);
        record->set_rateusEnabled(false);
        record->SaveState();
    }
    if (auto service = studio::MirraRoot::TryGetInstance<fw::IRateUsService>()) {
        service->Show(true);
    }
    // Set before closing, so that the result is in place when CloseBtnClick runs.
    m_DDNAPopupResult = analytics::DDNAPopupResult::OK;
    CloseBtnClick();
}

void GameRateUsPopup::LaterBtnClick() {
    m_DDNAPopupResult = analytics::DDNAPopupResult::Close;
    CloseBtnClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameRateUsPopup)

HF_TEMPLATE(game::GameRateUsPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("Panel_RateUSPop");
    auto* popup = root->AddComponent<game::GameRateUsPopup>();
    popup->m_DDNAPopupName = "Panel_RateUSPop";
    game::PopupTemplates::AddFrame(*popup, "txt_rateus_title", "txt_rateus_content");
    game::PopupTemplates::AddButton(*popup, "RateBtn", "txt_rateus_rate");
    game::PopupTemplates::AddButton(*popup, "LaterBtn", "txt_rateus_later");
    return root;
})
