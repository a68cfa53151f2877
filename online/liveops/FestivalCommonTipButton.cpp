/*
 * Keeps one festival's map button up to date and opens its tip popup. Start hooks the click and
 * writes the label, then Update rewrites it at intervals from the progress and end time that the
 * festival control holds. The control is fetched anew for each refresh and click, so nothing here
 * keeps a pointer into its data.
 */
#include "online/liveops/FestivalCommonTipButton.h"

#include "game/core/GameGlobalData.h"
#include "game/core/MirraRootData.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(online::FestivalCommonTipButton)

namespace online {

void FestivalCommonTipButton::Start() {
    if (engine::Button* b = button.get()) {
        engine::Ref<FestivalCommonTipButton> self(this);
        // The listener checks a Ref instead of capturing this, so a click that finds the component
        // gone does nothing.
        b->onClick().AddListener([self] {
            if (FestivalCommonTipButton* tip = self.get()) {
                tip->OnClick();
            }
        });
    }
    SetSaleTime();
}

void FestivalCommonTipButton::Update() {
    sinceRefresh += engine::Time::deltaTime();
    if (sinceRefresh >= kRefreshInterval) {
        sinceRefresh = 0.0f;
        SetSaleTime();
    }
}

void FestivalCommonTipButton::SetSaleTime() {
    engine::Text* text = timeText.get();
    if (text == nullptr) {
        return;
    }
    FestivalControl* festivals = game::MirraRootData::FestivalControl();
    const EachFestivalData* main = festivals ? festivals->GetFestivalMainData(festivalName) : nullptr;
    // Progress dates from the control's last calendar check, so the label can clear slightly after
    // the festival ends.
    if (main == nullptr || main->EventProgress != FestivalEventProgress::Begin) {
        text->set_text("");
        return;
    }
    text->set_text(game::GameGlobalData::GetTimeStr(main->TimeData.EndTime - FestivalControl::GameNow()));
}

void FestivalCommonTipButton::OnClick() {
    FestivalControl* festivals = game::MirraRootData::FestivalControl();
    // Without a control an empty configuration still yields the built-in popup names, for example
    // "VipStorePopup" for VIPStore.
    const std::string popup = festivals ? festivals->m_ConfigData.GetTipPopupName(festivalName)
                                        : FestivalConfigData{}.GetTipPopupName(festivalName);
    if (game::ComPopupManager* manager = game::ComPopupManager::Instance()) {
        manager->ShowPopupWithBase(popup, game::PrePopHideType::HideAll);
    }
}

} // namespace online
