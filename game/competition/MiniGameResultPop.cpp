/*
 * Plays the end screen of a duel as a timed chain of coroutines. Init puts the popup into its
 * starting look and starts Sequence, which waits a second and then hands over to WinEffect or
 * LoseEffect. Both branches finish by raising ExitSceneEvent; the win branch first raises
 * ShowUIMedalBarEvent and then FlyEndEvent. GameResult and MetalCount have to be set before Init
 * reads them, and FlyTargetPos before the gift starts to fly. The template at the end builds the
 * object tree that these steps switch on and off.
 */
#include "game/competition/MiniGameResultPop.h"

#include "game/competition/MiniGameUIControl.h"

#include "game/progress/hud/UIMetalControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"

HF_REGISTER_COMPONENT(game::MiniGameResultPop)

namespace game {

namespace {

// Tweens the world position of t. The getter and setter go through a Ref and test it, so a gift
// destroyed in mid flight turns the remaining updates into no-ops instead of touching a dead
// transform.
void MoveGift(engine::Transform* t, engine::Vector3 to, float seconds) {
    if (t == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    tween::Tween::To([ref] { return ref ? ref->position() : engine::Vector3::zero(); },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_position(v);
                         }
                     },
                     to, seconds)
        .SetEase(tween::Ease::InOutQuad)
        .SetTarget(t);
}

} // namespace

MiniGameResultPop::MiniGameResultPop(const MiniGameResultPop&) = default;

MiniGameResultPop* MiniGameResultPop::CreateMiniGameResultPop() {
    return ComPopupManager::ShowPopupOf<MiniGameResultPop>(kTemplatePath, PrePopHideType::HideAll,
                                                           "MiniGameResultPop.CreateMiniGameResultPop");
}

void MiniGameResultPop::Init() {
    // Both banners go off first, so that exactly one of them is visible after the branch below.
    SetShown(YouWin, false);
    SetShown(NiceTry, false);
    // Scale zero lets WinEffect grow the gift from nothing. LoseEffect does not activate it.
    if (engine::Transform* gift = winGift.get()) {
        gift->gameObject()->SetActive(false);
        gift->set_localScale(engine::Vector3::zero());
    }
    studio::MirraAudio::PlaySound(studio::MirraAudioID::bubble_pop);
    std::string text;
    // A value other than 1 counts as a loss, including the default 2 when no result was set.
    if (GameResult == 1) {
        SetShown(winParticle, true);
        SetShown(YouWin, true);
        // With MetalCount 30 the label reads "+30" in white; the colour tags need the rich text
        // support that the template turns on.
        text = "<color=#FFFFFF>+" + std::to_string(MetalCount) + "</color>";
    } else {
        SetShown(NiceTry, true);
        text = "<color=#FF0000>-" + std::to_string(MetalCount) + "</color>";
    }
    if (engine::Text* label = winGiftText.get()) {
        label->set_text(text);
    }
    StartCoroutine(Sequence(), "ResultSequence");
}

engine::Routine MiniGameResultPop::Sequence() {
    co_yield engine::WaitForSeconds{1.0f};
    if (GameResult == 1) {
        // Raised about two seconds before the medals land (1.5 + 0.2 + 0.3 in WinEffect), which
        // gives listeners time to bring up the bar.
        ShowUIMedalBarEvent();
        if (engine::GameObject* banner = YouWin.get()) {
            studio::MirraAudio::PlayOnTarget(banner, studio::MirraAudioID::you_win_cheer, true);
        } else {
            studio::MirraAudio::PlaySound(studio::MirraAudioID::you_win_cheer, true);
        }
        studio::MirraAudio::PlayOnTarget(gameObject(), studio::MirraAudioID::horse_win_amination);
        // Started on its own rather than yielded, so the pats sound while WinEffect runs.
        StartCoroutine(HorsePats(), "HorsePats");
        engine::Routine effect = WinEffect();
        co_yield std::move(effect);
    } else {
        engine::Routine effect = LoseEffect();
        co_yield std::move(effect);
    }
}

engine::Routine MiniGameResultPop::WinEffect() {
    // This raw pointer is used before the first wait only; after a wait the code asks winGift
    // again, because the gift may be gone by then.
    engine::Transform* gift = winGift.get();
    if (gift != nullptr) {
        gift->gameObject()->SetActive(true);
        studio::MirraAudio::PlayOnTarget(gift->gameObject(), studio::MirraAudioID::you_win_coin_show_on_screen);
    } else {
        studio::MirraAudio::PlaySound(studio::MirraAudioID::you_win_coin_show_on_screen);
    }
    if (engine::ParticleSystem* burst = particle.get()) {
        burst->Play();
    }
    // OutBack overshoots full size a little before settling, which gives the gift a pop.
    MiniGameUIControl::ScaleTo(winGift.get(), 1.0f, 0.3f, tween::Ease::OutBack);
    co_yield engine::WaitForSeconds{1.5f};
    SetShown(lightEffect, false);
    // Shrinking and flying share the same 0.5 s, so the gift reaches half size just as it arrives.
    MiniGameUIControl::ScaleTo(winGift.get(), 0.5f, 0.5f, tween::Ease::InOutQuad);
    MoveGift(winGift.get(), FlyTargetPos, 0.5f);
    co_yield engine::WaitForSeconds{0.2f};
    if (engine::Transform* flying = winGift.get()) {
        studio::MirraAudio::PlayOnTarget(flying->gameObject(), "star_woosh");
    } else {
        studio::MirraAudio::PlaySound("star_woosh");
    }
    // Together with the 0.2 s before the whoosh this makes 0.5 s, the length of the flight; change
    // one and the counter no longer moves on arrival.
    co_yield engine::WaitForSeconds{0.3f};
    // Set before the event, so a listener that reads the flag already sees true.
    medalsFlown = true;
    FlyEndEvent();
    if (UIMetalControl* medals = UIMetalControl::instance()) {
        medals->AddValueForEffect(MetalCount);
    }
    studio::MirraAudio::PlaySound(studio::MirraAudioID::star_add);
    // The picture and its count vanish, but the gift itself stays active, so the particles
    // parented to it are not cut off.
    SetShown(Image, false);
    SetShown(CountText, false);
    co_yield engine::WaitForSeconds{3.0f};
    ExitSceneEvent();
}

// Three taps at 1.0, 1.1 and 1.2 s after the start, inside the 1.5 s in which WinEffect holds the
// gift still.
engine::Routine MiniGameResultPop::HorsePats() {
    co_yield engine::WaitForSeconds{1.0f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::tap_horse_body_1);
    co_yield engine::WaitForSeconds{0.1f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::tap_horse_body_2);
    co_yield engine::WaitForSeconds{0.1f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::tap_horse_body_3);
}

engine::Routine MiniGameResultPop::LoseEffect() {
    SetShown(lightParticle, false);
    co_yield engine::WaitForSeconds{1.5f};
    SetShown(lightEffect, false);
    // Stands in for the win's 0.5 s flight, so both outcomes last 1.5 + 0.5 + 3 = 5 s.
    co_yield engine::WaitForSeconds{0.5f};
    // The saved count is unchanged, so the counter's shown number stays.
    if (UIMetalControl* medals = UIMetalControl::instance()) {
        medals->AddValueForEffect(-MetalCount);
    }
    studio::MirraAudio::PlaySound(studio::MirraAudioID::star_add);
    co_yield engine::WaitForSeconds{3.0f};
    ExitSceneEvent();
}

} // namespace game

// Registered under the same path that CreateMiniGameResultPop asks the popup manager for, so the
// two must keep sharing kTemplatePath.
HF_TEMPLATE(game::MiniGameResultPop::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("MiniGameResultPop");
    auto* popup = root->AddComponent<game::MiniGameResultPop>();
    auto part = [](engine::Transform* parent, const char* name) {
        return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, parent));
    };
    popup->YouWin = part(root->transform(), "YouWin");
    popup->NiceTry = part(root->transform(), "NiceTry");
    popup->winParticle = part(root->transform(), "WinParticle");
    // Starts inactive because Init switches it on for a win but does not switch it off for a loss.
    popup->winParticle->SetActive(false);
    popup->lightEffect = part(root->transform(), "LightEffect");
    popup->lightParticle = part(root->transform(), "LightParticle");
    // Image, count and particles are children of the gift, so one scale and one move carry them
    // together.
    auto* gift = engine::GameObject::Create("WinGift", root->transform());
    popup->winGift = engine::Ref<engine::Transform>(gift->transform());
    popup->Image = part(gift->transform(), "Image");
    popup->CountText = part(gift->transform(), "CountText");
    popup->winGiftText = engine::Ref<engine::Text>(popup->CountText->AddComponent<engine::Text>());
    popup->winGiftText->set_supportRichText(true);
    popup->particle = engine::Ref<engine::ParticleSystem>(
        engine::GameObject::Create("Particle", gift->transform())->AddComponent<engine::ParticleSystem>());
    return root;
})
