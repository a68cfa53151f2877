/*
 * Fills a slanted list with the player and the opponents of the current level and moves it in and
 * out from the side. Init makes the rows and SetInfo fills them from the competition data, with
 * the player put at a random place. ShowPopup and CloseBtnClick both move the panel through Slide,
 * and a shield object is active while the panel moves. Once shown, automatic play starts
 * AutoClose, which ends in the same CloseBtnClick as the button.
 */
#include "game/competition/BillboardPopup.h"

#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/core/LevelSaveData.h"
#include "game/competition/RoleInfoPanel.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameSaveModule.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

BillboardPopup::BillboardPopup(const BillboardPopup&) = default;

BillboardPopup* BillboardPopup::Create() {
    return ComPopupManager::ShowPopupOf<BillboardPopup>(kTemplatePath, PrePopHideType::HideAll, "BillboardPopup->Create");
}

engine::Vector3 BillboardPopup::RowPosition(int row) {
    // Each row lies 138 lower and 19.5 further left than the one before: row 2 is at (-39, -276,
    // 0).
    return {-offsetX * static_cast<float>(row), -height * static_cast<float>(row), 0.0f};
}

void BillboardPopup::Init() {
    ComPopupBase::Init();
    auto shared = studio::MirraRoot::TryGetInstance<CompetitionData>();
    // Only a plain pointer is kept, so the popup does not hold the competition data alive itself.
    data = shared.get();
    // Everything below reads the data, so the popup closes here before any row is made.
    if (data == nullptr) {
        engine::Debug::LogError("BillboardPopup->Init: no competition data, the billboard closes");
        CloseWithoutAnimation();
        return;
    }
    engine::Transform* parent = content ? content.get() : transform();
    for (int i = 0; i < kRows; ++i) {
        if (RoleInfoPanel* row = RoleInfoPanel::Create(parent, i)) {
            row->transform()->set_localPosition(RowPosition(i));
            _rows.emplace_back(row);
        }
    }
    SetInfo();
    // Without a selected level (index 0 or less) the title keeps the text given by the template.
    if (engine::Text* text = title.get(); text != nullptr && data->SelectedLevelIndex > 0) {
        text->set_text(CompetitionData::GetNameByLanguage(data->SelectedLevelIndex));
    }
}

void BillboardPopup::SetInfo() {
    // The player's row is drawn anew for each billboard and lies in the upper part of the list; it
    // does not follow from the trophy counts, and the rows are not sorted by them.
    const int me = engine::Random::Range(0, 5);
    int trophies = 0;
    if (auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>()) {
        trophies = LevelSaveData::Read(save->LevelSaveData()).GainTrophiesCount;
    }
    for (int i = 0; i < static_cast<int>(_rows.size()); ++i) {
        RoleInfoPanel* row = _rows[static_cast<std::size_t>(i)].get();
        if (row == nullptr) {
            continue;
        }
        if (i == me) {
            row->UpdateBg(true);
            row->UpdateOtherInfo(CompetitionUiTools::RoleName(*data), trophies);
            row->SetMainImage(CompetitionUiTools::MainRoleTexture(*data));
            continue;
        }
        // Rows below the player move up by one in the opponent list, so nobody is skipped: with me
        // = 2, rows 0 and 1 show opponents 0 and 1, and rows 3 to 7 show opponents 2 to 6.
        const int index = i < me ? i : i - 1;
        if (index >= static_cast<int>(data->CurLevelOppent.size()) || data->CurLevelOppent[index] == nullptr) {
            engine::Debug::LogWarning("BillboardPopup->SetInfo: no opponent for row " + std::to_string(i));
            continue;
        }
        const OpponentData& opponent = *data->CurLevelOppent[index];
        row->UpdateBg(false);
        row->UpdateOtherInfo(opponent.Name, opponent.TrophiesNum);
        // Badges are keyed from 1 while opponents are indexed from 0, so opponent 2 takes badge 3.
        // An opponent without a badge keeps the row's description as it is.
        if (auto badge = data->DescribeDic.find(index + 1); badge != data->DescribeDic.end()) {
            row->SetDescribe(badge->second);
        }
        row->SetMainImage(CompetitionUiTools::OpponentTexture(*data, opponent.Name));
    }
}

void BillboardPopup::Slide(float x, tween::Ease ease) {
    engine::CanvasGroup* body = scaleCanvas.get();
    engine::Transform* panel = body ? body->transform() : nullptr;
    if (panel == nullptr) {
        return;
    }
    // The callbacks hold a Ref and test it on each call, since the panel may be gone while the
    // tween still runs. Only x is written, so y and z stay as they are.
    engine::Ref<engine::Transform> t(panel);
    tween::Tween::To([t] { return t ? t->localPosition().x : 0.0f; },
                     [t](float v) {
                         if (t) {
                             engine::Vector3 p = t->localPosition();
                             p.x = v;
                             t->set_localPosition(p);
                         }
                     },
                     x, scaleAniTime)
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(this);
}

void BillboardPopup::ShowPopup() {
    if (engine::GameObject* s = shield.get()) {
        s->SetActive(true);
    }
    if (engine::CanvasGroup* body = scaleCanvas.get()) {
        engine::Vector3 p = body->transform()->localPosition();
        // The panel is put at its hidden place first, because the slide starts from wherever the
        // panel stands: here from -900 to 0.
        p.x = hidePosX;
        body->transform()->set_localPosition(p);
    }
    Slide(0.0f, tween::Ease::OutQuart);
    ComPopupBase::ShowPopup();
}

void BillboardPopup::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    if (engine::GameObject* s = shield.get()) {
        s->SetActive(false);
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (global && global->enableAutoWork) {
        StartCoroutine(AutoClose(), "BillboardAutoClose");
    }
}

engine::Routine BillboardPopup::AutoClose() {
    // The automatic work is run to its end before the popup closes. Closing goes through
    // CloseBtnClick, so it is subject to the same handleBackEvent test as a tap.
    engine::Routine work = ProcessAutoWork();
    co_yield std::move(work);
    CloseBtnClick();
}

void BillboardPopup::CloseBtnClick() {
    // While back events are not handled, the shield and the panel must stay untouched, or the
    // panel would slide away from a popup that is not closing.
    if (!handleBackEvent) {
        return;
    }
    if (engine::GameObject* s = shield.get()) {
        s->SetActive(true);
    }
    Slide(hidePosX, tween::Ease::InQuart);
    ComPopupBase::CloseBtnClick();
}

void BillboardPopup::OnDestroy() {
    // Killed before the base tears down, so no tween tagged with this popup outlives it.
    tween::Tween::Kill(this);
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::BillboardPopup)

HF_TEMPLATE(game::BillboardPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("Billboard");
    auto* board = root->AddComponent<game::BillboardPopup>();
    board->m_DDNAPopupName = "Competition_billboard";
    // The entrance is the sideways slide of ShowPopup, so the scale effect is switched off for
    // this popup.
    board->useScaleEffect = false;
    game::PopupTemplates::AddFrame(*board, "txt_competition_billboard_title");
    engine::Transform* body = board->scaleCanvas->transform();
    board->title = engine::Ref<engine::Text>(body->Find("Title")->gameObject()->GetComponent<engine::Text>());
    board->content = engine::Ref<engine::Transform>(engine::GameObject::Create("Content", body)->transform());
    board->shield = engine::Ref<engine::GameObject>(engine::GameObject::Create("Shield", root->transform()));
    game::PopupTemplates::AddCloseButton(*board);
    return root;
})
