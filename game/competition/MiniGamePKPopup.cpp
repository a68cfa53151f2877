/*
 * Runs the match popup as one timed coroutine over parts that may be absent. Init puts the parts
 * at their starting places and starts Sequence, which tweens them to their end places and finishes
 * through CloseBtnClick. The tweens run beside the coroutine, so its waits set the pace and have
 * to outlast the tween times. The template at the end builds the same object tree in code and
 * fills the references that these methods read.
 */
#include "game/competition/MiniGamePKPopup.h"

#include "game/competition/MiniGameTournament.h"
#include "game/competition/MiniGameVSView.h"
#include "game/competition/SeachPKPlayer.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/UiTween.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::MiniGamePKPopup)

namespace game {

namespace {

// Changes x only and keeps y and z as the template has them. A null transform is skipped, so Init
// can pass references without checking them.
void SetX(engine::Transform* t, float x) {
    if (t != nullptr) {
        engine::Vector3 p = t->localPosition();
        p.x = x;
        t->set_localPosition(p);
    }
}

} // namespace

MiniGamePKPopup::MiniGamePKPopup(const MiniGamePKPopup&) = default;

MiniGamePKPopup* MiniGamePKPopup::CreateMiniGamePKPopup() {
    return ComPopupManager::ShowPopupOf<MiniGamePKPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                         "MiniGamePKPopup.CreateMiniGamePKPopup");
}

// The textures are assigned only once the popup exists, and a null popup is handed back to the
// caller as it is.
MiniGamePKPopup* MiniGamePKPopup::CreateMiniGamePKPopup(engine::Texture2D* playerPortrait,
                                                         engine::Texture2D* opponentPortrait) {
    MiniGamePKPopup* popup = CreateMiniGamePKPopup();
    if (popup != nullptr) {
        if (engine::RawImage* image = popup->playerHeadImg.get()) {
            image->set_texture(playerPortrait);
        }
        if (engine::RawImage* image = popup->OpponentHeadImg.get()) {
            image->set_texture(opponentPortrait);
        }
    }
    return popup;
}

// The indicator has no transform reference of its own, so this takes the one of its component. The
// result is null when the component is absent.
engine::Transform* MiniGamePKPopup::SearchRoot() const {
    SeachPKPlayer* search = seachPlayer.get();
    return search != nullptr ? search->transform() : nullptr;
}

// With no source object the sound still plays, only without a target. The id travels as an int and
// is cast back here, so callers must pass the value of a MirraAudioID.
void MiniGamePKPopup::PlayOn(engine::GameObject* source, int audioId, bool loop) {
    const auto id = static_cast<studio::MirraAudioID>(audioId);
    if (source != nullptr) {
        studio::MirraAudio::PlayOnTarget(source, id, loop);
    } else {
        studio::MirraAudio::PlaySound(id, loop);
    }
}

void MiniGamePKPopup::Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.get()) {
        shown->set_text(value);
    }
}

void MiniGamePKPopup::InitVS() {
    if (VSView) {
        VSView->InitVS();
    }
}

// Starting places must be set before Sequence runs, because its tweens name only where a part
// ends. Without a game record the player's name keeps the text it already has.
void MiniGamePKPopup::Init() {
    SetX(m_playerHead.get(), -1000);
    SetX(m_playerInfo.get(), 500);
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        if (record->girl0()) {
            Write(m_playerName, record->girl0()->name);
        }
    }
    Write(m_playerMedals, std::to_string(MiniGameTournament::Current().curMedalCount()));
    SetX(SearchRoot(), 1000);
    // The opponent's badge is switched off and its portrait and name are scaled to zero. Sequence
    // switches the badge on in the same step as it starts the growth, so they appear from nothing.
    if (m_opponentHead) {
        m_opponentHead->gameObject()->SetActive(false);
    }
    SetX(m_opponentInfo.get(), -200);
    for (engine::Transform* grown : OpponentFace()) {
        grown->set_localScale(engine::Vector3::zero());
    }
    opponentShown = false;
    InitVS();
    // The upper bound is left out, so this gives 2 or 3. It is drawn before the coroutine starts
    // because Sequence waits for this many seconds.
    searchSeconds = engine::Random::Range(2, 4);
    StartCoroutine(Sequence(), "PKSequence");
}

// Init shrinks this list and Sequence grows it, so a part added here is handled in both places.
// Absent parts are left out, which means the entries need no null check.
std::vector<engine::Transform*> MiniGamePKPopup::OpponentFace() const {
    std::vector<engine::Transform*> face;
    if (engine::RawImage* portrait = OpponentHeadImg.get()) {
        face.push_back(portrait->transform());
    }
    if (engine::Text* name = m_opponentName.get()) {
        face.push_back(name->transform());
    }
    return face;
}

// The fixed waits add up to 0.2 + 0.8 + 0.5 + 1 + 1 = 3.5 seconds, and the search adds
// searchSeconds. The search starts 1.5 seconds in, and with a draw of 2 the opponent appears at
// 3.5 seconds and the popup closes at 5.5.
engine::Routine MiniGamePKPopup::Sequence() {
    using tween::Ease;
    PlayOn(BgAudio1.get(), static_cast<int>(studio::MirraAudioID::ambiance_loop), true);
    PlayOn(BgAudio2.get(), static_cast<int>(studio::MirraAudioID::ambiance_claps_and_crowd), false);
    UiTween::MoveLocalX(m_playerHead.get(), -250, kSlideInTime, Ease::InOutBack);
    UiTween::MoveLocalX(SearchRoot(), 250, kSlideInTime, Ease::InOutBack);
    // The pop sounds 0.2 seconds into the 0.5 second slide, and the next wait of 0.8 lets the
    // slide end before the info panel moves.
    co_yield engine::WaitForSeconds{0.2f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::bubble_pop);
    co_yield engine::WaitForSeconds{0.8f};
    UiTween::MoveLocalX(m_playerInfo.get(), 190, kPanelTime, Ease::InOutBack);
    PlayOn(m_playerInfo ? m_playerInfo->gameObject() : nullptr,
           static_cast<int>(studio::MirraAudioID::small_bubble_pop), false);
    co_yield engine::WaitForSeconds{0.5f};
    if (SeachPKPlayer* search = seachPlayer.get()) {
        search->StartSeach();
    }
    co_yield engine::WaitForSeconds{static_cast<float>(searchSeconds)};
    if (seachPlayer) {
        seachPlayer->gameObject()->SetActive(false);
    }
    if (m_opponentHead) {
        m_opponentHead->gameObject()->SetActive(true);
    }
    opponentShown = true;
    // Grows from the zero scale set in Init to full size in 0.5 seconds, inside the 1 second wait
    // that comes before the versus letters.
    for (engine::Transform* grown : OpponentFace()) {
        UiTween::ScaleTo(grown, 1.0f, kGrowTime, Ease::OutElastic);
    }
    studio::MirraAudio::PlaySound(studio::MirraAudioID::bubble_pop);
    UiTween::MoveLocalX(m_opponentInfo.get(), 110, kPanelTime, Ease::InOutBack);
    co_yield engine::WaitForSeconds{1.0f};
    if (VSView) {
        VSView->ShowVS();
    }
    co_yield engine::WaitForSeconds{1.0f};
    // Both panels head back to the x values Init gave them, so a change to 500 or -200 has to be
    // made in both places.
    UiTween::MoveLocalX(m_playerInfo.get(), 500, kPanelTime, Ease::InOutBack);
    UiTween::MoveLocalX(m_opponentInfo.get(), -200, kPanelTime, Ease::InOutBack);
    if (VSView) {
        VSView->HideVS();
    }
    CloseBtnClick();
}

// The end of Sequence and a press of the button can both arrive here, and the flag lets only the
// first through. It is set before the event is raised, so a listener that calls back in returns at
// once. The event comes before ClosePopup so that listeners can still take parts out of the popup.
void MiniGamePKPopup::CloseBtnClick() {
    if (_closing) {
        return;
    }
    _closing = true;
    closePKpopEvent();
    ClosePopup();
}

} // namespace game

// Order matters in this builder: the badges and panels are created first because the images and
// texts below are parented to them.
HF_TEMPLATE(game::MiniGamePKPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("MiniGamePKPopup");
    auto* popup = root->AddComponent<game::MiniGamePKPopup>();
    auto child = [root](const char* name) {
        return engine::Ref<engine::Transform>(
            engine::GameObject::Create(name, root->transform())->transform());
    };
    popup->m_playerHead = child("PlayerHead");
    popup->m_opponentHead = child("OpponentHead");
    popup->m_playerInfo = child("PlayerInfo");
    popup->m_opponentInfo = child("OpponentInfo");
    auto* search = engine::GameObject::Create("SeachPlayer", root->transform())->AddComponent<game::SeachPKPlayer>();
    search->image = engine::Ref<engine::GameObject>(engine::GameObject::Create("SearchImage", search->transform()));
    popup->seachPlayer = engine::Ref<game::SeachPKPlayer>(search);
    popup->BgAudio1 = engine::Ref<engine::GameObject>(engine::GameObject::Create("BgAudio1", root->transform()));
    popup->BgAudio2 = engine::Ref<engine::GameObject>(engine::GameObject::Create("BgAudio2", root->transform()));
    auto image = [](engine::Transform* parent, const char* name) {
        return engine::Ref<engine::RawImage>(
            engine::GameObject::Create(name, parent)->AddComponent<engine::RawImage>());
    };
    popup->playerHeadImg = image(popup->m_playerHead.get(), "PlayerHeadImg");
    popup->OpponentHeadImg = image(popup->m_opponentHead.get(), "OpponentHeadImg");
    auto text = [](engine::Transform* parent, const char* name) {
        return engine::Ref<engine::Text>(engine::GameObject::Create(name, parent)->AddComponent<engine::Text>());
    };
    // Names hang under the badges, medals and leagues under the info panels, so each text moves
    // with the part that Sequence slides.
    popup->m_playerName = text(popup->m_playerHead.get(), "Name");
    popup->m_playerMedals = text(popup->m_playerInfo.get(), "Medals");
    popup->m_playerLeague = text(popup->m_playerInfo.get(), "League");
    popup->m_opponentName = text(popup->m_opponentHead.get(), "Name");
    popup->m_opponentMedals = text(popup->m_opponentInfo.get(), "Medals");
    popup->m_opponentLeague = text(popup->m_opponentInfo.get(), "League");
    popup->VSView = engine::Ref<game::MiniGameVSView>(
        engine::GameObject::Create("VSView", root->transform())->AddComponent<game::MiniGameVSView>());
    return root;
})
