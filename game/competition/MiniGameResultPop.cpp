#include "game/competition/MiniGameResultPop.h"

#include "game/progress/hud/UIMetalControl.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"

HF_REGISTER_COMPONENT(game::MiniGameResultPop)

namespace game {

MiniGameResultPop* MiniGameResultPop::CreateMiniGameResultPop() {
    return ComPopupManager::ShowPopupOf<MiniGameResultPop>(kTemplatePath, PrePopHideType::HideAll,
                                                           "MiniGameResultPop.CreateMiniGameResultPop");
}

void MiniGameResultPop::Init() {
    YouWin = NiceTry = false;
    giftShown = false;
    studio::MirraAudio::PlaySound(studio::MirraAudioID::bubble_pop);
    if (GameResult == 1) {
        winParticle = true;
        YouWin = true;
        winGiftText = "<color=#FFFFFF>+" + std::to_string(MetalCount) + "</color>";
    } else {
        NiceTry = true;
        winGiftText = "<color=#FF0000>-" + std::to_string(MetalCount) + "</color>";
    }
    StartCoroutine(Sequence(), "ResultSequence");
}

engine::Routine MiniGameResultPop::Sequence() {
    co_yield engine::WaitForSeconds{1.0f};
    if (GameResult == 1) {
        ShowUIMedalBarEvent();
        studio::MirraAudio::PlaySound(studio::MirraAudioID::you_win_cheer, true);
        studio::MirraAudio::PlayOnTarget(gameObject(), studio::MirraAudioID::horse_win_amination);
        StartCoroutine(HorsePats(), "HorsePats");
        engine::Routine effect = WinEffect();
        co_yield std::move(effect);
    } else {
        engine::Routine effect = LoseEffect();
        co_yield std::move(effect);
    }
}

engine::Routine MiniGameResultPop::WinEffect() {
    giftShown = true;
    studio::MirraAudio::PlaySound(studio::MirraAudioID::you_win_coin_show_on_screen);
    co_yield engine::WaitForSeconds{1.5f};
    co_yield engine::WaitForSeconds{0.2f};
    studio::MirraAudio::PlaySound("star_woosh");
    co_yield engine::WaitForSeconds{0.3f};
    medalsFlown = true;
    FlyEndEvent();
    if (UIMetalControl* medals = UIMetalControl::instance()) {
        medals->AddValueForEffect(MetalCount);
    }
    studio::MirraAudio::PlaySound(studio::MirraAudioID::star_add);
    giftShown = false;
    co_yield engine::WaitForSeconds{3.0f};
    ExitSceneEvent();
}

engine::Routine MiniGameResultPop::HorsePats() {
    co_yield engine::WaitForSeconds{1.0f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::tap_horse_body_1);
    co_yield engine::WaitForSeconds{0.1f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::tap_horse_body_2);
    co_yield engine::WaitForSeconds{0.1f};
    studio::MirraAudio::PlaySound(studio::MirraAudioID::tap_horse_body_3);
}

engine::Routine MiniGameResultPop::LoseEffect() {
    co_yield engine::WaitForSeconds{1.5f};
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

HF_TEMPLATE(game::MiniGameResultPop::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("MiniGameResultPop");
    root->AddComponent<game::MiniGameResultPop>();
    return root;
})
