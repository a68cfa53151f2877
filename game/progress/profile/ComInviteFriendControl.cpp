/*
 * Fills two grids with the users of the received and the sent invites, and redraws both when the
 * game record signals a change of invite status. Start draws once and then subscribes; OnDestroy
 * ends that subscription. A redraw drops the old rows and builds new ones from the record's maps,
 * so the rows keep no state of their own. The store button closes an open store popup before it
 * shows the invite popup.
 */
#include "game/progress/profile/ComInviteFriendControl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
// Compared with GetTypeName() of the open popups, so it has to equal that type's name exactly.
constexpr const char* kStorePopupType = "game::GameStorePopup";
} // namespace

void ComInviteFriendControl::Start() {
    fw::GameView::Start();
    UpdateUi();
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        inviteListener_ = record->updateInviteStatus.AddListener(this, &ComInviteFriendControl::UpdateUi);
        listening_ = true;
    }
}

void ComInviteFriendControl::OnDestroy() {
    // Set only when Start found a record; otherwise inviteListener_ holds no id to remove.
    if (listening_) {
        if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
            record->updateInviteStatus.RemoveListener(inviteListener_);
        }
        listening_ = false;
    }
    fw::GameView::OnDestroy();
}

void ComInviteFriendControl::UpdateUi() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    InitUsrGrid(receiveGrid.get(), record->inviteReceiveUsers());
    InitUsrGrid(sentGrid.get(), record->inviteSentUsers());
}

void ComInviteFriendControl::InitUsrGrid(engine::Transform* grid,
                                         const base::OrderedMap<std::string, std::string>& users) {
    if (grid == nullptr) {
        return;
    }
    // Runs from the last child to the first, because detaching a child shifts the indices of those
    // after it.
    for (int i = grid->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = grid->GetChild(i);
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child->gameObject());
    }
    engine::GameObject* item = engine::Templates::Load(kItemTemplate);
    if (item == nullptr) {
        // A missing template is logged only when there are rows to draw; the old rows are gone
        // either way.
        if (!users.empty()) {
            engine::Debug::LogError(std::string("ComInviteFriendControl: no item template ") + kItemTemplate);
        }
        return;
    }
    for (const auto& [user, status] : users) {
        engine::GameObject* row = engine::Object::Instantiate(item, grid, false);
        if (auto* text = row->GetComponentInChildren<engine::Text>(true)) {
            // User "u1" with status "pending" shows as "u1 [pending]".
            text->set_text(base::Format("{0} [{1}]", user, status));
        }
    }
}

void ComInviteFriendControl::OnChildBtnClick(const std::string& buttonName) {
    engine::Debug::LogError("AAAAA " + buttonName);
    if (buttonName != "StoreInviteBtn") {
        return; // "InviteBtn", "ClearBtn", "startRecord" and "endRecord" do nothing
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    for (ComPopupBase* open : popups->existPopupList()) {
        if (open != nullptr && open->GetTypeName() == kStorePopupType) {
            open->CloseWithoutAnimation();
        }
    }
    popups->ShowPopupWithBase(kInvitePopup, PrePopHideType::HideAll);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComInviteFriendControl)
