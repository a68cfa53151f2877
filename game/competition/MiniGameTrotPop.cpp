#include "game/competition/MiniGameTrotPop.h"

#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::MiniGameTrotPop)

namespace game {

namespace {

std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

} // namespace

MiniGameTrotPop* MiniGameTrotPop::CreateMiniGameTropPop() {
    return ComPopupManager::ShowPopupOf<MiniGameTrotPop>(kTemplatePath, PrePopHideType::HideAll,
                                                         "MiniGameTrotPop.CreateMiniGameTropPop");
}

void MiniGameTrotPop::Init() {
    if (!data) {
        data = studio::MirraRoot::TryGetInstance<DressageMiniGameData>();
    }
}

void MiniGameTrotPop::InitPopDataAndUI() {
    Init();
    if (data) {
        trotTimes[0] = data->TrotTime_1;
        trotTimes[1] = data->TrotTime_2;
        trotTimes[2] = data->TrotTime_3;
        barMoveOneTurnTime = data->GetPinMoveTime();
        greenPercent = data->GetGreenPercentValue();
        yellowPercent = data->GetYellowPercentValue();
        redPercent = data->GetRedPercentValue();
    } else {
        engine::Debug::LogError("MiniGameTrotPop: no duel data; the shipped windows are used");
    }
    if (barMoveOneTurnTime <= 0) {
        barMoveOneTurnTime = 1.6f;
    }
    barRaised = false;
    auto record = Record();
    FTUE = record && record->DressageMiniGameFtue();
    StartCoroutine(ShowTrotUI(), "ShowTrotUI");
}

engine::Routine MiniGameTrotPop::ShowTrotUI() {
    // The three figure items slide in one after another.
    for (int i = 0; i < 3; ++i) {
        co_yield engine::WaitForSeconds{0.3f};
    }
}

void MiniGameTrotPop::ShowBar() {
    barRaised = true;
}

void MiniGameTrotPop::StartBarMove() {
    pin = 0;
    pinDirection = 1;
    pinMoving = true;
    judgeTimer = 0;
    tapActive = true;
}

void MiniGameTrotPop::StartTrotProgress(int figure) {
    curFigure = figure;
    judgeTime = trotTimes[std::clamp(figure, 1, 3) - 1];
}

engine::Routine MiniGameTrotPop::SHowOneTrotStartUI(int figure) {
    ShowBar();
    co_yield engine::WaitForSeconds{0.5f};
    StartTrotProgress(figure);
    StartBarMove();
    if (FTUE) {
        ftueTipShown = true;
        auto record = Record();
        if (record && record->DressageMiniGameFtue()) {
            StartCoroutine(ShowFTUE(), "ShowFTUE");
        }
    }
}

engine::Routine MiniGameTrotPop::ShowFTUE() {
    tapActive = false;
    co_yield engine::WaitForSeconds{barMoveOneTurnTime * 0.5f};
    // The pin stands in the middle, inside the perfect window: time stops until the tap.
    engine::Time::set_timeScale(0);
    ftueObjShown = true;
    tapActive = true;
}

void MiniGameTrotPop::Update() {
    const float dt = engine::Time::deltaTime();
    if (pinMoving && barMoveOneTurnTime > 0) {
        pin += pinDirection * dt / barMoveOneTurnTime;
        if (pin >= 1) {
            pin = 1;
            pinDirection = -1;
        } else if (pin <= 0) {
            pin = 0;
            pinDirection = 1;
        }
    }
    if (tapActive) {
        judgeTimer += dt;
        if (judgeTimer >= judgeTime) {
            tapActive = false;
            ftueTipShown = false;
            pinMoving = false;
            Judge(ClickResultType::miss);
        }
    }
}

void MiniGameTrotPop::MaskButtonClick() {
    if (!tapActive) {
        return;
    }
    pinMoving = false;
    tapActive = false;
    ftueTipShown = false;
    auto record = Record();
    if (record && record->DressageMiniGameFtue()) {
        record->set_DressageMiniGameFtue(false);
        ftueObjShown = false;
        engine::Time::set_timeScale(1);
    }
    Judge(DressageMiniGameData::JudgePin(pin, greenPercent, yellowPercent, redPercent));
}

void MiniGameTrotPop::Judge(ClickResultType result) {
    lastJudgement = result;
    ++judgedCount;
    if (data) {
        data->ClickEndSetResultValue(result);
    }
    switch (result) {
    case ClickResultType::Perfect:
        studio::MirraAudio::PlaySound(studio::MirraAudioID::Perfect_tap_cheer);
        studio::MirraAudio::PlaySound(studio::MirraAudioID::success_tap_sfx);
        if (_previousPerfect) {
            studio::MirraAudio::PlayOnTarget(gameObject(), studio::MirraAudioID::cheer_perfect_tap_loop);
        }
        break;
    case ClickResultType::Good:
        studio::MirraAudio::PlaySound(studio::MirraAudioID::success_tap_sfx);
        break;
    case ClickResultType::pass:
    case ClickResultType::miss:
        studio::MirraAudio::PlaySound(studio::MirraAudioID::miss_tap);
        break;
    }
    if (result != ClickResultType::Perfect) {
        StopPerfectAudio();
    }
    _previousPerfect = result == ClickResultType::Perfect;
    StopCoroutine("ShowGoodOrPerfectEffect");
    StartCoroutine(ShowGoodOrPerfectEffect(result), "ShowGoodOrPerfectEffect");
}

engine::Routine MiniGameTrotPop::ShowGoodOrPerfectEffect(ClickResultType) {
    badgeShown = true;
    co_yield engine::WaitForSeconds{kBadgeSeconds};
    ShowBarMoveResultEnd();
}

void MiniGameTrotPop::ShowBarMoveResultEnd() {
    badgeShown = false;
    barRaised = false;
    pin = 0;
}

void MiniGameTrotPop::StopPerfectAudio() {
    studio::MirraAudio::StopOnTarget(gameObject());
}

} // namespace game

HF_TEMPLATE(game::MiniGameTrotPop::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("MiniGameTrotPop");
    root->AddComponent<game::MiniGameTrotPop>();
    return root;
})
