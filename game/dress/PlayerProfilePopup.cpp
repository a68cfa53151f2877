/*
 * Shows another player's profile and leads on to that player's three outfit lists. Create puts the
 * popup up; SetUserData then fills the info view and keeps the id and row, which the Open methods
 * and the analytics event sent from Start read later. The template at the end builds the object
 * tree that Create asks for by its path, including the buttons that Start wires.
 */
#include "game/dress/PlayerProfilePopup.h"

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/dress/FCOutfitListPopups.h"
#include "game/progress/profile/PlayerProfileInfoView.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"

namespace game {

PlayerProfilePopup* PlayerProfilePopup::Create() {
    return ComPopupManager::ShowPopupOf<PlayerProfilePopup>(kTemplatePath, PrePopHideType::HideAll,
                                                            "PlayerProfilePopup->Create");
}

// The id is taken from whatever row comes in, but the info view is filled only when the row
// carries profile data. Call this before Start runs: Start adds the player's id to the analytics
// event only if a row is already held.
void PlayerProfilePopup::SetUserData(const online::FCRankLayerItemData& row) {
    m_UserData = row;
    m_UserID = row.UserID();
    if (PlayerProfileInfoView* view = m_InfoView.get(); view != nullptr && row.profileData) {
        view->Init(*row.profileData);
    }
}

// The name is set after the base Init, so this popup's own key stands whatever the base does with
// the field.
void PlayerProfilePopup::Init() {
    ComPopupBase::Init();
    m_DDNAPopupName = popupKeyName;
}

void PlayerProfilePopup::Start() {
    ComPopupBase::Start();
    // The listeners hold a Ref and look the popup up at each click, so a click that arrives once
    // the popup is gone does nothing.
    engine::Ref<PlayerProfilePopup> self(this);
    auto wire = [self](engine::Button* button, void (PlayerProfilePopup::*open)()) {
        if (button == nullptr) {
            return;
        }
        button->onClick().AddListener([self, open] {
            if (PlayerProfilePopup* popup = self.get()) {
                (popup->*open)();
            }
        });
    };
    wire(m_ButtonUsedOutfits.get(), &PlayerProfilePopup::OpenUsedOutfits);
    wire(m_ButtonWardrobe.get(), &PlayerProfilePopup::OpenWardrobe);
    wire(m_ButtonLikedOutfits.get(), &PlayerProfilePopup::OpenLikedOutfits);
    m_DDNAPopupName = popupKeyName;
    // The check is on the row, not on m_UserID: after SetUserID alone the event goes out without
    // this parameter. It must come before the launch below, which passes m_DDNAParamters along.
    if (m_UserData) {
        AddDDNAParamters("multiplayerUserID", m_UserData->UserID());
    }
    game::GameDDNAPopUpData::LunchDDNA(popupKeyName, analytics::DDNAPopupResult::Open, nullptr, false,
                                            m_DDNAParamters);
}

void PlayerProfilePopup::OpenUsedOutfits() {
    // When no popup comes back the tap has no effect. WorkUrl is empty while no row is set, so
    // after SetUserID alone the list gets the id with an empty photo address.
    if (FCUsedOutfitsPopup* popup = FCUsedOutfitsPopup::Create()) {
        popup->SetUserID(m_UserID)->LoadRole2D(WorkUrl());
    }
}

void PlayerProfilePopup::OpenWardrobe() {
    if (FCWardrobePopup* popup = FCWardrobePopup::Create()) {
        popup->SetUserID(m_UserID)->LoadRole2D(WorkUrl());
    }
}

void PlayerProfilePopup::OpenLikedOutfits() {
    if (FCLikedOutfitsPopup* popup = FCLikedOutfitsPopup::Create()) {
        popup->SetUserID(m_UserID)->LoadRole2D(WorkUrl());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::PlayerProfilePopup)

HF_TEMPLATE(game::PlayerProfilePopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("PlayerProfilePopup");
    auto* popup = root->AddComponent<game::PlayerProfilePopup>();
    // The body is read from scaleCanvas right after this, unchecked, so the frame has to be added
    // first.
    game::PopupTemplates::AddFrame(*popup, "", "");
    engine::Transform* body = popup->scaleCanvas->transform();
    // The three outfit buttons in a column on the body's lower half, each a picture a tap presses.
    auto button = [body](const char* name, float y) {
        auto* go = engine::GameObject::Create(name, body);
        // The y values below are 150 apart and a button is 120 high, which leaves a gap of 30
        // between neighbours.
        game::SceneUiCanvas::Place(go, {400.0f, 120.0f}, {0.5f, 0.5f}, {0.0f, y});
        return engine::Ref<engine::Button>(go->AddComponent<engine::Button>());
    };
    popup->m_ButtonUsedOutfits = button("ButtonUsedOutfits", -200.0f);
    popup->m_ButtonLikedOutfits = button("ButtonLikedOutfits", -350.0f);
    popup->m_ButtonWardrobe = button("ButtonWardrobe", -500.0f);
    auto* info = engine::GameObject::Create("InfoView", body);
    auto* infoView = info->AddComponent<game::PlayerProfileInfoView>();
    auto text = [info](const char* name) {
        return engine::Ref<engine::Text>(engine::GameObject::Create(name, info->transform())->AddComponent<engine::Text>());
    };
    infoView->m_TextGirlName = text("TextGirlName");
    infoView->m_TextHorseName = text("TextHorseName");
    infoView->m_TextLevel = text("TextLevel");
    infoView->m_TextCompetitionWin = text("TextCompetitionWin");
    infoView->m_TextAchievement = text("TextAchievement");
    infoView->m_TextAwesome = text("TextAwesome");
    popup->m_InfoView = engine::Ref<game::PlayerProfileInfoView>(infoView);
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
