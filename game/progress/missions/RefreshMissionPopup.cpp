/*
 * Offers a mission refresh for gems or for a rewarded video, with the video button shown while a
 * video is ready and the gem button otherwise. A gem tap runs the whole purchase inside
 * OnButtonClick. A video tap goes through ProcessShowRv, which sends a request and waits until
 * RvResultEvent receives the outcome. Both paths report through onRvResultAction and then close
 * the popup. AddListeners fetches the services and the price that the other methods rely on.
 */
#include "game/progress/missions/RefreshMissionPopup.h"

#include "framework/services/platform/LpxSignals.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/PopupTemplates.h"
#include "game/store/ads/MirraAdsControl.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
// The "Daily Mission Refresh" gems of "general"; 0 when the cell is no integer.
int RefreshCost() {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (general == nullptr || !general->isLoaded()) {
        return 0;
    }
    const int start = general->GetStartIndexByName("Daily Mission Refresh");
    int value = 0;
    // The amount sits one row below the index found by name, in column 1: a start of 40 reads row
    // 41. A missing name gives 0, like an unloaded table.
    return start >= 0 && base::TryParseInt(general->CellOrEmpty(start + 1, 1), value) ? value : 0;
}
} // namespace

RefreshMissionPopup::RefreshMissionPopup(const RefreshMissionPopup&) = default;

void RefreshMissionPopup::Start() {
    m_DDNAPopupName = "RefreshMissionPopup";
    ComPopupBase::Start();
    forceEnable = true;
    // Called directly so that the buttons get their state without waiting for the first status
    // signal.
    OnRvStateChange();
}

void RefreshMissionPopup::AddListeners() {
    ComPopupBase::AddListeners();
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    if (!requestRvSignal) {
        requestRvSignal = studio::MirraRoot::TryGetInstance<fw::RequestRewardedAdsSignal>();
    }
    if (!rvResultSignal) {
        rvResultSignal = studio::MirraRoot::TryGetInstance<fw::RewardedAdResultSignal>();
    }
    if (!updateRvStatusSignal) {
        updateRvStatusSignal = studio::MirraRoot::TryGetInstance<UpdateRvStatusSignal>();
    }
    if (updateRvStatusSignal) {
        updateRvStatusSignal->AddListener(this, &RefreshMissionPopup::OnRvStateChange);
    }
    // The label and the payment both use this stored value, so the price shown and the price
    // charged come from one reading.
    cost = RefreshCost();
    studio::MirraSignals::updatePriceSignal().AddListener(this, &RefreshMissionPopup::UpdatePriceEvent);
}

void RefreshMissionPopup::RemoveListeners() {
    studio::MirraSignals::updatePriceSignal().RemoveListener(this, &RefreshMissionPopup::UpdatePriceEvent);
    // RvResultEvent is attached only while a video is awaited; it is detached here too because the
    // popup can go away before the answer comes.
    if (rvResultSignal) {
        rvResultSignal->RemoveListener(this, &RefreshMissionPopup::RvResultEvent);
    }
    if (updateRvStatusSignal) {
        updateRvStatusSignal->RemoveListener(this, &RefreshMissionPopup::OnRvStateChange);
    }
    ComPopupBase::RemoveListeners();
}

void RefreshMissionPopup::SetButtons(bool ready) {
    if (engine::GameObject* rv = rvButton.get()) {
        rv->SetActive(ready);
    }
    SetGemButtonState(!ready);
}

void RefreshMissionPopup::OnRvStateChange() {
    const bool ready = MirraAdsControl::RVReady();
    SetButtons(ready);
    if (ready) {
        if (auto* ddna = game::GameDDNAManager::Instance()) {
            ddna->SendRvImpressionDDNA(rvOrigin, rvName);
        }
    }
}

void RefreshMissionPopup::SetGemButtonState(bool isActive) {
    engine::GameObject* button = gemButton.get();
    if (button == nullptr) {
        return;
    }
    button->SetActive(isActive);
    if (!isActive) {
        return;
    }
    const int gems = recordStateModel ? recordStateModel->diamond() : 0;
    if (engine::Text* label = gemText.get()) {
        // Argument 0 is the price and argument 1 the colour: at a price of 20, 15 gems give FF0000
        // (red) and exactly 20 give FFFFFF (white). Without a record the player counts as having 0
        // gems.
        label->set_text(studio::GameLocalization::Get("txt_refresh_btn") +
                        base::Format("  <color=#{1}>{0}</color>", cost, gems < cost ? "FF0000" : "FFFFFF"));
    }
}

void RefreshMissionPopup::UpdatePriceEvent() {
    // A hidden button is left alone, because SetGemButtonState(true) would also activate it beside
    // the video button.
    if (engine::GameObject* button = gemButton.get(); button != nullptr && button->activeSelf()) {
        SetGemButtonState(true);
    }
}

void RefreshMissionPopup::OnButtonClick(const std::string& buttonName) {
    if (isClosed()) {
        return; // paid, or closing: a further tap does nothing
    }
    if (buttonName == "gemBtn") {
        UiDiamondControl* gems = UiDiamondControl::instance();
        if (gems == nullptr || !gems->CheckHaveEnoughValue(cost, true)) {
            return;
        }
        if (!replaceMission) {
            engine::Debug::LogError("RefreshMissionPopup->OnButtonClick: nothing to refresh; no gems are taken");
            return;
        }
        // Payment and replacement are handed over together. When this fails, nothing is reported
        // and the popup stays open.
        if (!gems->recordStateModel ||
            !PayTogether("refresh mission", gems->recordStateModel, {PayCurrency::Diamond, cost}, replaceMission)) {
            return;
        }
        analytics::Products spent;
        spent.AddVirtualCurrency("Gem", cost);
        game::GameDDNATransactionData::DDNANoMissionTransaction(nullptr, &spent, "refreshMissionButton");
        onRvResultAction.Invoke(true);
        ClosePopup();
    } else if (buttonName == "rvBtn") {
        if (!forceEnable || IsCoolDown()) {
            return;
        }
        clickBtnEvent.Invoke();
        ProcessShowRv();
    }
}

void RefreshMissionPopup::ProcessShowRv() {
    // isShowRv stays set until ProcessRewerd clears it, so a second tap cannot attach the listener
    // or send the request twice. Readiness is asked again because it may have changed since the
    // button was shown.
    if (isShowRv || !MirraAdsControl::RVReady()) {
        return;
    }
    isShowRv = true;
    onShowRvAcion.Invoke();
    if (rvResultSignal) {
        // Attached before the request goes out, so a result that arrives during Dispatch is not
        // missed.
        rvResultSignal->AddListener(this, &RefreshMissionPopup::RvResultEvent);
    }
    if (requestRvSignal) {
        requestRvSignal->Dispatch(fw::GameElementData(fw::GameElementType::State, rvName, 0));
    }
}

void RefreshMissionPopup::RvResultEvent(bool pResult, const fw::GameElementData& pData) {
    // The key is the rvName that was sent with the request. A result for another key leaves the
    // listener and isShowRv untouched, so the wait goes on.
    if (pData.key != rvName) {
        return;
    }
    SetTimeCollDown(1.0f);
    // Failure is passed on as well as success, and the popup closes either way, so listeners must
    // check the value.
    onRvResultAction.Invoke(pResult);
    ProcessRewerd();
    ClosePopup();
}

// Hands out nothing itself; what the player gets is left to the listeners of onRvResultAction.
// This ends the wait for the video, and the status signal goes last so that its listeners run with
// isShowRv already cleared.
void RefreshMissionPopup::ProcessRewerd() {
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendRvWatchedDDNA(rvOrigin, rvName);
    }
    if (rvResultSignal) {
        rvResultSignal->RemoveListener(this, &RefreshMissionPopup::RvResultEvent);
    }
    SetButtons(MirraAdsControl::RVReady());
    isShowRv = false;
    if (updateRvStatusSignal) {
        updateRvStatusSignal->Dispatch();
    }
}

void RefreshMissionPopup::SetTimeCollDown(float pDuration) {
    // Stores the moment the pause ends, not its length: set at 12.0 for 1 second it holds 13.0,
    // and IsCoolDown is true at 12.5 but false at exactly 13.0.
    timeCoolDown = engine::Time::time() + pDuration;
}

bool RefreshMissionPopup::IsCoolDown() const {
    return timeCoolDown > engine::Time::time();
}

} // namespace game

HF_REGISTER_COMPONENT(game::RefreshMissionPopup)

// The gem button (its label shows the price) and the video button, each tapped by its name into
// OnButtonClick, and the close button.
HF_TEMPLATE("UI/RefreshMissionPopup", [] {
    auto* root = engine::GameObject::Create("RefreshMissionPopup");
    auto* popup = root->AddComponent<game::RefreshMissionPopup>();
    popup->rvName = "RefreshMission";
    popup->rvOrigin = "RefreshMissionPopup";
    game::PopupTemplates::AddFrame(*popup, "txt_refresh_mission_title", "txt_refresh_mission_content");
    // The names gemBtn and rvBtn must match the ones tested in OnButtonClick and the Find calls
    // below, which need the buttons to have been added first.
    game::PopupTemplates::AddButton(*popup, "gemBtn", "txt_refresh_btn");
    game::PopupTemplates::AddButton(*popup, "rvBtn", "txt_refresh_rv_btn");
    game::PopupTemplates::AddCloseButton(*popup);
    engine::Transform* body = game::PopupTemplates::Body(*popup);
    engine::Transform* gem = body->Find("gemBtn");
    popup->gemButton = engine::Ref<engine::GameObject>(gem->gameObject());
    popup->rvButton = engine::Ref<engine::GameObject>(body->Find("rvBtn")->gameObject());
    // The button's label is the text the price goes into.
    popup->gemText = engine::Ref<engine::Text>(gem->Find("Label")->GetComponent<engine::Text>());
    return root;
})
