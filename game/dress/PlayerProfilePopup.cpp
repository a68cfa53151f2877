#include "game/dress/PlayerProfilePopup.h"

#include "game/progress/profile/PlayerProfileInfoView.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/CanvasGroup.h"

namespace game {

PlayerProfilePopup* PlayerProfilePopup::Create() {
    return ComPopupManager::ShowPopupOf<PlayerProfilePopup>(kTemplatePath, PrePopHideType::HideAll,
                                                            "PlayerProfilePopup->Create");
}

void PlayerProfilePopup::SetUserData(const online::FCRankLayerItemData& row) {
    m_UserData = row;
    m_UserID = row.UserID();
    if (PlayerProfileInfoView* view = m_InfoView.get(); view != nullptr && row.profileData) {
        view->Init(*row.profileData);
    }
}

void PlayerProfilePopup::Init() {
    ComPopupBase::Init();
    m_DDNAPopupName = popupKeyName;
    if (m_UserData) {
        AddDDNAParamters("multiplayerUserID", m_UserData->UserID());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::PlayerProfilePopup)

HF_TEMPLATE(game::PlayerProfilePopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("PlayerProfilePopup");
    auto* popup = root->AddComponent<game::PlayerProfilePopup>();
    game::PopupTemplates::AddFrame(*popup, "", "");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
