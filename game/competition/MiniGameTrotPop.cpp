/*
 * Runs a timing mini game in which a pin sweeps along a bar and a tap is judged by where the pin
 * stands. InitPopDataAndUI has to come first, since the zone bounds are all 0 until SetZones has
 * run; SHowOneTrotStartUI then opens one figure, and Update moves the pin and counts down the
 * window. A figure ends either in MaskButtonClick or in the timeout in Update, and both close the
 * allowBarMove and tapActive gates before calling Report, so one figure gives one judgement.
 * Report hands the result to the duel data, picks the sounds and starts ShowBarMoveResult, which
 * lowers the bar and resets the pin. The builder at the end makes the object tree whose parts
 * these methods fill and move.
 */
#include "game/competition/MiniGameTrotPop.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ObjectShow.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/UiTween.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/audio/MirraAudioID.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(game::MiniGameTrotPop)

namespace game {

namespace {

std::shared_ptr<GameRecordStateModel> MiniGameTrotPopRecord() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

} // namespace

// The member-wise copy covers the Refs to the template parts; the run state lives in the
// FreshOnCopyFields bases, so new per-run fields belong in those structs and not in the class
// itself.
MiniGameTrotPop::MiniGameTrotPop(const MiniGameTrotPop&) = default;

MiniGameTrotPop* MiniGameTrotPop::CreateMiniGameTropPop() {
    return ComPopupManager::ShowPopupOf<MiniGameTrotPop>(kTemplatePath, PrePopHideType::HideAll,
                                                         "MiniGameTrotPop.CreateMiniGameTropPop");
}

void MiniGameTrotPop::Init() {
    // Duel data that was set beforehand is kept; the context is asked only when there is none. The
    // result may still be null, so later uses of data test it.
    if (!data) {
        data = studio::MirraRoot::TryGetInstance<DressageMiniGameData>();
    }
    // A finger on the tap area is the figure's tap.
    PopupTemplates::ListenToTapArea(MaskBtn.get(), this, &MiniGameTrotPop::MaskButtonClick, _tapListening);
}

// Keeps the tapActive flag and the visible object in step. MaskButtonClick trusts the flag, so the
// tap area should be switched through here and not by its object alone.
void MiniGameTrotPop::SetTapArea(bool shown) {
    tapActive = shown;
    SetShown(MaskBtn, shown);
}

// Turns the percentages into widths on screen and bounds for the pin. Each zone is centred on 0.5,
// so a percentage spreads half to each side: green 30 gives 0.5 - 30/200 = 0.35 to 0.65, yellow 55
// gives 0.225 to 0.775, and red 70 gives 0.15 to 0.85.
void MiniGameTrotPop::SetZones(float greenPct, float yellowPct, float redPct) {
    // Fractions are dropped before anything is derived, so the drawn width and the judged bounds
    // come from the same whole number: 30.9 counts as 30 in both.
    greenPercent = std::trunc(greenPct);
    yellowPercent = std::trunc(yellowPct);
    redPercent = std::trunc(redPct);
    for (auto [zone, pct] : {std::pair{green.get(), greenPercent}, std::pair{yellow.get(), yellowPercent},
                             std::pair{red.get(), redPercent}}) {
        if (zone != nullptr) {
            // One percent is 8 units of the 800 wide bar, so green 30 is drawn 240 wide. The
            // widths are cumulative, which means yellow reaches under green and red under both.
            zone->set_sizeDelta({pct * kBarWidth / 100, kZoneHeight});
        }
    }
    greenMin = 0.5f - greenPercent / 200;
    greenMax = 0.5f + greenPercent / 200;
    yellowLeftMin = 0.5f - yellowPercent / 200;
    yellowLeftMax = greenMin;
    yellowRightMin = greenMax;
    yellowRightMax = 0.5f + yellowPercent / 200;
    redLeftMin = 0.5f - redPercent / 200;
    redLeftMax = yellowLeftMin;
    redRightMin = greenMax;
    redRightMax = 0.5f + redPercent / 200;
}

// The order of the tests decides shared edges: the inner zone wins. With 30, 55 and 70 percent,
// 0.5 is Perfect, 0.3 is Good, 0.2 is pass and 0.1 is miss.
ClickResultType MiniGameTrotPop::JudgeBarValue(float p) const {
    if (greenMin <= p && p <= greenMax) {
        return ClickResultType::Perfect;
    }
    // Yellow is tested as two side bands that touch green; a pin exactly on greenMin or greenMax
    // has already returned Perfect.
    if ((yellowLeftMin <= p && p <= yellowLeftMax) || (yellowRightMin <= p && p <= yellowRightMax)) {
        return ClickResultType::Good;
    }
    // The right red band below the yellow bound was judged good already; its end is outside.
    if ((redLeftMin <= p && p <= redLeftMax) || (redRightMin <= p && p < redRightMax)) {
        return ClickResultType::pass;
    }
    return ClickResultType::miss;
}

// The order matters: Init fetches the duel data that the next two steps read. This is also the
// place where the zone bounds get their first real values.
void MiniGameTrotPop::InitPopDataAndUI() {
    Init();
    InitMiniGameUI();
    TrotUIInit();
    BarUIInit();
    auto record = MiniGameTrotPopRecord();
    // This is a snapshot for the whole popup. The first tutorial tap clears the flag in the record
    // but not FTUE, so the tip text still shows for the later figures while the freeze does not
    // come back.
    FTUE = record && record->DressageMiniGameFtue();
}

void MiniGameTrotPop::InitMiniGameUI() {
    if (data) {
        trotTimeArr[0] = data->TrotTime_1;
        trotTimeArr[1] = data->TrotTime_2;
        trotTimeArr[2] = data->TrotTime_3;
        barMoveOneTurnTime = data->GetPinMoveTime();
        SetZones(data->GetGreenPercentValue(), data->GetYellowPercentValue(), data->GetRedPercentValue());
    } else {
        engine::Debug::LogError("MiniGameTrotPop: no duel data; the shipped zones are used");
        // Passing the fields back in looks circular, but it is what computes the bounds and sizes
        // the zone images from the default percentages.
        SetZones(greenPercent, yellowPercent, redPercent);
    }
    // Update divides by this time, so zero must not get through. The negated test also catches
    // NaN, which a plain "<= 0" would let pass.
    if (!(barMoveOneTurnTime > 0)) {
        engine::Debug::LogError("MiniGameTrotPop: the pin move time is not positive; 1.6 s is used");
        barMoveOneTurnTime = 1.6f;
    }
}

void MiniGameTrotPop::TrotUIInit() {
    for (int i = 0; i < 3; ++i) {
        // A missing or short list gives kind 1, and a kind outside 2 to 4 ends in the same Trot
        // picture and name, so each of the three labels has something to show.
        const int kind = data && static_cast<std::size_t>(i) < data->PlayerTrotList.size()
                             ? data->PlayerTrotList[static_cast<std::size_t>(i)]
                             : 1;
        const char* picture = kind == 2 ? "dance_02" : kind == 3 ? "dance_03" : kind == 4 ? "dance_04" : "dance_01";
        const char* name = kind == 2   ? "txt_dressage_Passage"
                           : kind == 3 ? "txt_dressage_HalfPass"
                           : kind == 4 ? "txt_dressage_CanterPirouette"
                                       : "txt_dressage_Trot";
        TrotImg[i] = picture;
        if (engine::Text* label = TrotName[i].get()) {
            label->set_text(studio::MirraLocalization::Get(name));
        }
        TrotProgress[i] = 0;
        if (engine::Image* image = TrotImgArr[i].get()) {
            // No figure art ships with the headless build: the image then stays empty.
            if (engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>(picture)) {
                image->set_sprite(sprite);
                image->SetNativeSize();
            }
        }
        if (engine::Image* fill = TrotProgressArr[i].get()) {
            fill->set_fillAmount(0);
        }
        if (engine::GameObject* label = TrotObjArr[i].get()) {
            engine::Transform* t = label->transform();
            engine::Vector3 p = t->localPosition();
            p.x = -200;
            t->set_localPosition(p);
            engine::Ref<engine::Transform> ref(t);
            // The labels slide in one after another, starting at 0, 0.3 and 0.6 s. The call holds
            // a Ref and not the raw pointer because the label can be destroyed before it runs.
            tween::Tween::DelayedCall(0.3f * static_cast<float>(i), [ref] {
                UiTween::MoveLocalX(ref.get(), 180, 0.3f, tween::Ease::InOutBack);
            }, false);
        }
    }
}

void MiniGameTrotPop::BarUIInit() {
    if (BarRoot) {
        engine::Vector3 p = BarRoot->localPosition();
        // The bar is put at its hidden height before it is activated, so it does not appear in
        // place for a moment before MoveBarRoot raises it.
        p.y = kBarHiddenY;
        BarRoot->set_localPosition(p);
        BarRoot->gameObject()->SetActive(true);
    }
}

// Slides only the height and leaves x and z as they are. Both callbacks test the Ref on every
// step, since the bar can go away while the tween is running.
void MiniGameTrotPop::MoveBarRoot(float y, float seconds) {
    if (!BarRoot) {
        return;
    }
    engine::Ref<engine::Transform> ref = BarRoot;
    tween::Tween::To([ref] { return ref ? ref->localPosition().y : 0.0f; },
                     [ref](float v) {
                         if (ref) {
                             engine::Vector3 p = ref->localPosition();
                             p.y = v;
                             ref->set_localPosition(p);
                         }
                     },
                     y, seconds)
        .SetEase(tween::Ease::InOutBack)
        .SetTarget(BarRoot.get());
}

// Starts one figure, numbered from 1; other numbers are clamped into 1 to 3. Everything about the
// run is reset after the wait, so the pin and the window start together with the bar already up.
engine::Routine MiniGameTrotPop::SHowOneTrotStartUI(int trot) {
    MoveBarRoot(0, 0.3f);
    // The slide takes 0.3 s; the rest of the wait leaves the player 0.2 s with the bar at rest
    // before the pin moves.
    co_yield engine::WaitForSeconds{0.5f};
    CurTrot = std::clamp(trot, 1, 3);
    barMoveTotalTime = trotTimeArr[CurTrot - 1];
    TrotProgress[CurTrot - 1] = 0;
    if (engine::Image* image = TrotProgressArr[CurTrot - 1].get()) {
        image->set_fillAmount(0);
    }
    _progressRunning = true;
    allowBarMove = true;
    moveDirRight = true;
    timer = 0;
    pin = 0;
    SetTapArea(true);
    if (FTUE) {
        ftueTipShown = true;
        SetShown(FTUETipText, true);
        auto record = MiniGameTrotPopRecord();
        // The record is read again here because FTUE stays true for the whole popup; only the live
        // flag tells that the freeze has not been tapped through yet.
        if (record && record->DressageMiniGameFtue()) {
            StartCoroutine(TutorialFreeze(), "TutorialFreeze");
        }
    }
}

engine::Routine MiniGameTrotPop::TutorialFreeze() {
    // Taps are refused until the freeze, so the first tutorial tap cannot land while the pin is
    // still on its way to the middle.
    SetTapArea(false);
    // The pin needs barMoveOneTurnTime for one crossing from 0 to 1, so half of it brings the pin
    // to about 0.5: 0.8 s at the default 1.6 s.
    co_yield engine::WaitForSeconds{barMoveOneTurnTime * 0.5f};
    // If the window ran out during the wait, the miss is already reported. Stopping time now would
    // leave it stopped with no running figure to tap.
    if (!allowBarMove) {
        co_return;
    }
    // The pin stands in the middle of the bar: time stops until the tap.
    engine::Time::set_timeScale(0);
    ftueObjShown = true;
    SetShown(FTUETipObj, true);
    // The tap area must be open again here, because the tap is what sets the time scale back to 1.
    SetTapArea(true);
}

// Advances two separate things: the figure's progress fill and the pin. The fill goes on after a
// tap, since only the pin part is held back by allowBarMove.
void MiniGameTrotPop::Update() {
    const float dt = engine::Time::deltaTime();
    if (_progressRunning && CurTrot >= 1) {
        float& fill = TrotProgress[CurTrot - 1];
        // The fill covers the figure's window at an even rate, for example 0.6 / 6 = 0.1 after 0.6
        // s. A window of zero or less counts as full at once, which also avoids the division.
        fill = barMoveTotalTime > 0 ? std::min(1.0f, fill + dt / barMoveTotalTime) : 1.0f;
        if (engine::Image* image = TrotProgressArr[CurTrot - 1].get()) {
            image->set_fillAmount(fill);
        }
        if (fill >= 1) {
            _progressRunning = false;
            if (engine::GameObject* label = TrotObjArr[CurTrot - 1].get()) {
                engine::Ref<engine::GameObject> ref(label);
                UiTween::MoveLocalX(label->transform(), -200, 0.3f, tween::Ease::OutQuad);
                // The label is destroyed when its 0.3 s slide out is over. Its picture, fill and
                // name go with it, which is why the code tests those Refs before each use.
                tween::Tween::DelayedCall(0.3f, [ref] {
                    if (ref) {
                        engine::Object::Destroy(ref.get());
                    }
                }, false);
            }
        }
    }
    if (!allowBarMove) {
        return;
    }
    timer += dt;
    // The timeout is tested before the pin moves, so the frame that reaches the limit ends the
    // figure with a miss wherever the pin stands.
    if (timer >= barMoveTotalTime) {
        allowBarMove = false;
        SetTapArea(false);
        ftueTipShown = false;
        SetShown(FTUETipText, false);
        Report(ClickResultType::miss);
        return;
    }
    // A frame of 0.016 s at 1.6 s per crossing moves the pin by 0.01, which is 8 units on the bar.
    pin += (moveDirRight ? 1.0f : -1.0f) * dt / barMoveOneTurnTime;
    pin = std::clamp(pin, 0.0f, 1.0f);
    PlaceHandle();
    // The clamp above lands the pin exactly on 0 or 1, so reaching an end is always seen, and the
    // next step leads back inwards.
    if (pin >= 1 || pin <= 0) {
        moveDirRight = !moveDirRight;
    }
}

void MiniGameTrotPop::MaskButtonClick() {
    // A second tap, or one after the timeout, ends here, because the first ending has already
    // cleared tapActive.
    if (!tapActive) {
        return;
    }
    allowBarMove = false;
    SetTapArea(false);
    ftueTipShown = false;
    SetShown(FTUETipText, false);
    auto record = MiniGameTrotPopRecord();
    if (record && record->DressageMiniGameFtue()) {
        const fw::LooseCommit tip("the trot's first-time tip is done; a tutorial flag");
        record->set_DressageMiniGameFtue(false);
        ftueObjShown = false;
        SetShown(FTUETipObj, false);
        // Time has to run again before Report starts the stamp. This happens only while the
        // record's flag is set, the same condition under which TutorialFreeze was started.
        engine::Time::set_timeScale(1);
    }
    // The pin has not moved since allowBarMove was cleared, so the value judged is the one the
    // player saw at the last update.
    Report(JudgeBarValue(pin));
}

// The common end of a figure for both the tap and the timeout. The caller must have closed the tap
// area first, as nothing in here guards against a second report.
void MiniGameTrotPop::Report(ClickResultType result) {
    lastJudgement = result;
    ++judgedCount;
    if (data) {
        data->ClickEndSetResultValue(result);
    }
    using studio::MirraAudioID;
    if (result == ClickResultType::Perfect) {
        CheckPerfectAudio(true);
        studio::MirraAudio::PlaySound(MirraAudioID::Perfect_tap_cheer);
        studio::MirraAudio::PlaySound(MirraAudioID::success_tap_sfx);
    } else {
        CheckPerfectAudio(false);
        studio::MirraAudio::PlaySound(result == ClickResultType::Good ? MirraAudioID::success_tap_sfx
                                                                       : MirraAudioID::miss_tap);
    }
    // The stamp routine is restarted by name, so an earlier one still waiting cannot hide the new
    // stamp or lower the bar in the middle of it.
    StopCoroutine("ShowBarMoveResult");
    StartCoroutine(ShowBarMoveResult(result), "ShowBarMoveResult");
}

// Tracks the streak in LastIsPerfect. Perfect, Perfect, Good gives: remembered, cheer started,
// cheer stopped and streak forgotten. The return value just repeats whether this judgement was
// Perfect.
bool MiniGameTrotPop::CheckPerfectAudio(bool perfect) {
    if (!perfect) {
        StopPerfectAudio();
        LastIsPerfect = false;
        return false;
    }
    if (LastIsPerfect) {
        PlayPerfectAudio();
    }
    LastIsPerfect = true;
    return true;
}

void MiniGameTrotPop::PlayPerfectAudio() {
    perfectCheerPlaying = true;
    // StopPerfectAudio picks its target by the same rule; if the two differed, the stop would be
    // sent to an object that is not playing the cheer.
    engine::GameObject* source = PerfectAudioObj ? PerfectAudioObj.get() : gameObject();
    studio::MirraAudio::PlayOnTarget(source, studio::MirraAudioID::cheer_perfect_tap_loop, false);
}

void MiniGameTrotPop::StopPerfectAudio() {
    perfectCheerPlaying = false;
    studio::MirraAudio::StopOnTarget(PerfectAudioObj ? PerfectAudioObj.get() : gameObject());
}

// Plays the stamp on a fixed timeline counted from the report: grown at 0.3 s, fading from 0.6 s,
// hidden at 0.9 s, and the bar is down at 1.2 s. The Ref is tested after each wait because the
// stamp may be gone by then.
engine::Routine MiniGameTrotPop::ShowBarMoveResult(ClickResultType result) {
    using tween::Ease;
    badgeShown = true;
    const int stamp = result == ClickResultType::Perfect ? 3
                      : result == ClickResultType::Good  ? 2
                      : result == ClickResultType::pass  ? 1
                                                         : 0;
    engine::Ref<engine::GameObject> shown = resultArr[stamp];
    if (engine::GameObject* badge = shown.get()) {
        // A run stopped by Report never reached its clean-up, so old tweens and a half faded
        // opacity can still be on this badge.
        tween::Tween::Kill(badge->transform());
        badge->SetActive(true);
        if (auto* image = badge->GetComponent<engine::Image>(); image != nullptr && image->sprite()) {
            image->SetNativeSize();
        }
        if (auto* group = badge->GetComponent<engine::CanvasGroup>()) {
            tween::Tween::Kill(group);
            group->set_alpha(1);
        }
        badge->transform()->set_localScale(engine::Vector3::zero());
        if (engine::Transform* handle = HandlePos.get()) {
            // Starts the stamp at the pin's world position; the move below then takes it to its
            // parent's origin while it grows from nothing.
            badge->transform()->set_position(handle->position());
        }
        UiTween::MoveLocal(badge->transform(), engine::Vector3::zero(), kBadgeInTime);
        UiTween::ScaleTo(badge->transform(), kBadgeInScale, kBadgeInTime);
    }
    co_yield engine::WaitForSeconds{kBadgeInTime};
    if (shown) {
        UiTween::ScaleTo(shown->transform(), 1, kBadgeSettleTime);
    }
    co_yield engine::WaitForSeconds{kBadgeHoldUntil - kBadgeInTime};
    if (shown) {
        UiTween::ScaleTo(shown->transform(), kBadgeOutScale, kBadgeSettleTime);
        UiTween::Fade(shown->GetComponent<engine::CanvasGroup>(), 0, kBadgeFadeTime, Ease::Linear);
    }
    co_yield engine::WaitForSeconds{kBadgeEndAt - kBadgeHoldUntil};
    // The judgement ends: every badge stops, gets its opacity back and is hidden.
    for (auto& each : resultArr) {
        // All the stamps are cleaned up, not just the one shown, since a stopped run may have left
        // another one visible.
        if (each) {
            tween::Tween::Kill(each->transform());
            each->transform()->set_localScale(engine::Vector3::one());
            if (auto* group = each->GetComponent<engine::CanvasGroup>()) {
                tween::Tween::Kill(group);
                group->set_alpha(1);
            }
            each->SetActive(false);
        }
    }
    badgeShown = false;
    MoveBarRoot(kBarHiddenY, 0.3f);
    co_yield engine::WaitForSeconds{0.3f};
    // The pin returns to the left end only once the bar is down, so the player does not see it
    // jump.
    pin = 0;
    PlaceHandle();
}

void MiniGameTrotPop::PlaceHandle() {
    if (engine::Transform* handle = HandlePos.get()) {
        engine::Vector3 p = handle->localPosition();
        // The handle is placed relative to the centre of the bar: pin 0 is x -400, 0.5 is 0 and 1
        // is 400.
        p.x = (pin - 0.5f) * kBarWidth;
        handle->set_localPosition(p);
    }
}

namespace {

// Builds the popup's object tree in code and stores each part in the field the methods read. Parts
// that belong to the bar are children of BarRoot, so moving that one transform carries the handle,
// zones and stamps along.
engine::GameObject* BuildTrotPopTemplate() {
    auto* root = engine::GameObject::Create("MiniGameTrotPop");
    auto* popup = root->AddComponent<MiniGameTrotPop>();
    auto child = [root](const char* name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent != nullptr ? parent : root->transform());
        return go;
    };
    for (int i = 0; i < 3; ++i) {
        popup->TrotObjArr[i] = engine::Ref<engine::GameObject>(child(("Trot" + std::to_string(i + 1)).c_str()));
    }
    for (int i = 0; i < 3; ++i) {
        engine::Transform* label = popup->TrotObjArr[i]->transform();
        popup->TrotImgArr[i] = engine::Ref<engine::Image>(child("Image", label)->AddComponent<engine::Image>());
        popup->TrotProgressArr[i] = engine::Ref<engine::Image>(child("Progress", label)->AddComponent<engine::Image>());
        popup->TrotName[i] = engine::Ref<engine::Text>(child("Name", label)->AddComponent<engine::Text>());
    }
    popup->PerfectAudioObj = engine::Ref<engine::GameObject>(child("PerfectAudio"));
    engine::GameObject* bar = child("BarRoot");
    popup->BarRoot = engine::Ref<engine::Transform>(bar->transform());
    popup->HandlePos = engine::Ref<engine::Transform>(child("Handle", bar->transform())->transform());
    popup->green = engine::Ref<engine::RectTransform>(child("Green", bar->transform())->AddComponent<engine::RectTransform>());
    popup->yellow = engine::Ref<engine::RectTransform>(child("Yellow", bar->transform())->AddComponent<engine::RectTransform>());
    popup->red = engine::Ref<engine::RectTransform>(child("Red", bar->transform())->AddComponent<engine::RectTransform>());
    // The order must match the index that ShowBarMoveResult computes, from 0 for miss to 3 for
    // Perfect.
    const char* stamps[4] = {"Miss", "Pass", "Good", "Perfect"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* stamp = child(stamps[i], bar->transform());
        // The stamps ignore raycasts, so they do not take a tap meant for the tap area.
        stamp->AddComponent<engine::Image>()->set_raycastTarget(false);
        stamp->AddComponent<engine::CanvasGroup>();
        stamp->SetActive(false);
        popup->resultArr[i] = engine::Ref<engine::GameObject>(stamp);
    }
    // The tap area covers the whole popup.
    engine::GameObject* mask = PopupTemplates::AddTapArea(root, "MaskBtn");
    // Starts hidden to agree with tapActive, which is false until a figure opens.
    mask->SetActive(false);
    popup->MaskBtn = engine::Ref<engine::GameObject>(mask);
    engine::GameObject* tip = child("FTUETipText");
    tip->SetActive(false);
    popup->FTUETipText = engine::Ref<engine::GameObject>(tip);
    engine::GameObject* overlay = child("FTUETipObj");
    overlay->SetActive(false);
    popup->FTUETipObj = engine::Ref<engine::GameObject>(overlay);
    return root;
}

} // namespace

} // namespace game

HF_TEMPLATE(game::MiniGameTrotPop::kTemplatePath, [] { return game::BuildTrotPopTemplate(); })
