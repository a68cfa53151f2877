/*
 * Drives the contest intro: Start notes in the contest save that it was seen, shows the start
 * button or the level tip by the player's level, and raises the contest-button signal when the
 * popup closes. The start button closes the popup and goes on to the contest list. The template at
 * the end puts the popup base and this component on one object, which Start needs to find its
 * base.
 */
#include "game/dress/FashionContestRecommendPopup.h"
#include "framework/data/LooseCommit.h"

#include "game/core/GameRecordStateModel.h"
#include "online/contest/game/FCShowContestButtonSingal.h"
#include "game/dress/FashionContestModule.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::FashionContestRecommendPopup)

namespace game {

ComPopupBase* FashionContestRecommendPopup::Create() {
    ComPopupManager* manager = ComPopupManager::Instance();
    return manager != nullptr ? manager->ShowPopupWithBase(kPopupId, PrePopHideType::HideAll) : nullptr;
}

void FashionContestRecommendPopup::Start() {
    // Looked up here because a clone starts without m_Popup, while the button and the tip are set
    // on the template.
    m_Popup = engine::Ref<ComPopupBase>(GetComponent<ComPopupBase>());
    ComPopupBase* popup = m_Popup.get();
    if (popup != nullptr) {
        popup->m_DDNAPopupName = kIntroName;
    }
    FashionContestModule* module = FashionContestModule::Instance();
    online::FashionContestSaveData* save = module != nullptr ? module->saveData() : nullptr;
    auto record = module != nullptr ? module->recordStateModel() : nullptr;
    // A missing record counts as level 1. At level 5 only hasRecommend is set and the tip shows;
    // at level 6 a first viewing sets both flags, takes the enter name and shows the button.
    const int level = record ? record->level() : 1;
    const fw::LooseCommit seen("the contest intro's seen flags; nothing is paid");
    if (save != nullptr && !save->hasRecommend) {
        save->hasRecommend = true;
        module->Save();
    }
    if (save != nullptr && level > 5 && !save->hasRecommendActive) {
        if (popup != nullptr) {
            popup->m_DDNAPopupName = kIntroEnterName;
        }
        save->hasRecommendActive = true;
        module->Save();
    }
    if (engine::Button* start = m_ButtonStart.get()) {
        start->gameObject()->SetActive(level > 5);
        // The listener holds a Ref and checks it, so a click that arrives after the component has
        // gone does nothing.
        engine::Ref<FashionContestRecommendPopup> self(this);
        start->onClick().AddListener([self] {
            if (FashionContestRecommendPopup* intro = self.get()) {
                intro->OnClickStart();
            }
        });
    }
    if (m_LevelTip) {
        m_LevelTip->SetActive(level < 6);
    }
    if (popup != nullptr) {
        popup->set_IsAutoOpen(true);
        // Captures nothing and finds the signal at closing time, so it needs neither this
        // component nor a signal bound when Start ran.
        popup->onClose.Subscribe([](ComPopupBase*) {
            if (auto signal = studio::MirraRoot::TryGetInstance<online::FCShowContestButtonSingal>()) {
                signal->Dispatch(true);
            }
        });
    }
}

void FashionContestRecommendPopup::OnClickStart() {
    if (ComPopupBase* popup = m_Popup.get()) {
        // Set before the close, so whatever reacts to the closing already sees GO as the result.
        popup->m_DDNAPopupResult = analytics::DDNAPopupResult::GO;
        popup->CloseBtnClick();
    }
    // The continuation captures nothing, so it may run after the intro has been destroyed.
    online::BaaSSaveBridge::CheckBaaSServiceThenRun([] { MapFashionContestControl::ShowFashionContestPopup(false); });
}

} // namespace game

HF_TEMPLATE(game::FashionContestRecommendPopup::kPopupId, [] {
    auto* root = engine::GameObject::Create(game::FashionContestRecommendPopup::kPopupId);
    auto* popup = root->AddComponent<game::ComPopupBase>();
    game::PopupTemplates::AddFrame(*popup, "txt_fashioncontest_intro_title", "txt_fashioncontest_intro_content");
    auto* intro = root->AddComponent<game::FashionContestRecommendPopup>();
    engine::Transform* body = popup->scaleCanvas->transform();
    intro->m_ButtonStart =
        engine::Ref<engine::Button>(engine::GameObject::Create("ButtonStart", body)->AddComponent<engine::Button>());
    intro->m_LevelTip = engine::Ref<engine::GameObject>(engine::GameObject::Create("LevelTip", body));
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
