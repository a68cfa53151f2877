/*
 * Decides what the dressage introduction shows and where closing it leads. Init compares the
 * record's level with the tournament's unlock level and keeps the answer in m_reachMatchLevel,
 * which selects the enter button or the unlock tip and is read again when the popup closes. A tap
 * on the enter button only sets m_triggerEnter and closes; ClosePopup does the scene change. The
 * template at the end builds the object and fills the references that Init reads.
 */
#include "game/competition/DressageFTUEIntro.h"

#include "framework/data/LooseCommit.h"
#include "game/competition/DressageCompetitionGLDData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

DressageFTUEIntro::DressageFTUEIntro(const DressageFTUEIntro&) = default;

DressageFTUEIntro* DressageFTUEIntro::Create() {
    return ComPopupManager::ShowPopupOf<DressageFTUEIntro>(PopupName, PrePopHideType::HideAll,
                                                           "DressageFTUEIntro->Create");
}

void DressageFTUEIntro::CreateInQueue() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!global) {
        engine::Debug::LogError("DressageFTUEIntro->CreateInQueue: no global data; the introduction is not queued");
        return;
    }
    const ComPopupData entry(PopupName, PopupName, "", 1);
    global->AddPopupToDic(&entry, false);
}

void DressageFTUEIntro::Init() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Lives until Init returns, so the record changes and the SaveState below all happen while it
    // exists.
    const fw::LooseCommit shown("the tournament's intro marks itself shown; it pays nothing");
    const int unlockLevel = DressageCompetitionGLDData::Current().UnLockLevel;
    if (record) {
        if (!record->HasKey(PopupHavenShow)) {
            record->SetData(PopupHavenShow, true);
        }
        // Reaching the unlock level exactly is enough: with an unlock level of 5, level 5 gets the
        // button and level 4 the tip.
        m_reachMatchLevel = record->level() >= unlockLevel;
    } else {
        engine::Debug::LogError("DressageFTUEIntro->Init: no game record; the tournament reads as locked");
        m_reachMatchLevel = false;
    }
    if (m_reachMatchLevel) {
        m_DDNAPopupName = "Dressage_Intro_enter";
    } else {
        m_DDNAPopupName = "Dressage_Intro_hint";
        if (engine::Text* tip = m_unlockTipText.get()) {
            tip->set_text(base::Format(studio::GameLocalization::Get("txt_skill_train_lock"), unlockLevel));
        }
    }
    if (engine::GameObject* enter = m_enterButton.get()) {
        enter->SetActive(m_reachMatchLevel);
    }
    if (engine::GameObject* tip = m_unlockTipPlane.get()) {
        tip->SetActive(!m_reachMatchLevel);
    }
    // Opening the popup by any route uses up the automatic-opening key. The save comes last so
    // that it covers both this removal and the shown mark set above.
    if (record) {
        if (record->HasKey(AutoPopupRecordKey)) {
            record->RemoveData(AutoPopupRecordKey);
        }
        record->SaveState();
    }
    ComPopupBase::Init();
}

void DressageFTUEIntro::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kEnterButton) {
        // Set before ClosePopup, which reads the flag to tell an enter tap from a plain close.
        m_triggerEnter = true;
        ClosePopup();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

// The base class closes the popup before the scene changes. The flag is cleared before EnterScene,
// so a further ClosePopup call does not enter the scene a second time.
void DressageFTUEIntro::ClosePopup() {
    ComPopupBase::ClosePopup();
    if (m_triggerEnter && m_reachMatchLevel) {
        m_triggerEnter = false;
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Dressage);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageFTUEIntro)

HF_TEMPLATE(game::DressageFTUEIntro::PopupName, [] {
    auto* root = engine::GameObject::Create(game::DressageFTUEIntro::PopupName);
    auto* popup = root->AddComponent<game::DressageFTUEIntro>();
    game::PopupTemplates::AddFrame(*popup, "txt_dressage_intro_title", "txt_dressage_intro_content");
    game::PopupTemplates::AddButton(*popup, game::DressageFTUEIntro::kEnterButton, "txt_com_btn_go");
    engine::Transform* body = popup->scaleCanvas->transform();
    // Found by name under the body, so AddButton must have run first with the same name; the
    // result of Find is used without a null check.
    popup->m_enterButton = engine::Ref<engine::GameObject>(body->Find(game::DressageFTUEIntro::kEnterButton)->gameObject());
    auto* tip = engine::GameObject::Create("UnlockTip", body);
    popup->m_unlockTipPlane = engine::Ref<engine::GameObject>(tip);
    popup->m_unlockTipText =
        engine::Ref<engine::Text>(engine::GameObject::Create("Text", tip->transform())->AddComponent<engine::Text>());
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
