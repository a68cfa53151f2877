/*
 * Presents the prizes of a competition as a timed sequence: a gift box opens, the amounts pop up,
 * and closing sends icons flying to the XP, coin and gem bars. Init copies the amounts and the
 * place from CompetitionData, OnShowFinished starts ShowAnim, and that routine runs ShowAward as
 * its last stage. DelayClose decides by _step, which ShowAward sets to 1, whether to start the
 * show or to close. The waits run on real time, so slowing or pausing game time does not stretch
 * them.
 */
#include "game/progress/profile/AwardPopupControl.h"

#include "game/competition/CompetitionData.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/ComAnimTool.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ObjectShow.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"

#include <algorithm>

namespace game {

namespace {

// Seconds from an icon's launch to the count-up of its bar. It has to fit the icon's flight, or
// the number rises before the icon arrives.
constexpr float kFlyLanding = 1.3f;

// With a delay, the function calls itself later without one. The pending call holds a Ref instead
// of the raw pointer, so a target destroyed in the meantime arrives as null and is skipped.
void ScaleTo(engine::Transform* target, float scale, float seconds, tween::Ease ease, float delay = 0.0f) {
    if (target == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(target);
    if (delay > 0.0f) {
        tween::Tween::DelayedCall(
            delay, [t, scale, seconds, ease] { ScaleTo(t.get(), scale, seconds, ease); }, true);
        return;
    }
    studio::MCAction::ScaleTo(target->gameObject(), engine::Vector3(scale, scale, scale), seconds, ease)
        .SetUpdate(true);
}

void SetScale(engine::Transform* target, float scale) {
    if (target != nullptr) {
        target->set_localScale(engine::Vector3{scale, scale, scale});
    }
}

engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->position() : engine::Vector3::zero();
}

// Adds the amount to the bar's shown value when the icon has landed.
template <class Bar> void CountUpLater(int amount) {
    tween::Tween::DelayedCall(
        kFlyLanding,
        [amount] {
            // The bar is looked up when the icon lands, not when the call is scheduled, as it may
            // have gone by then.
            if (Bar* bar = Bar::instance()) {
                bar->AddValueForEffect(amount);
            }
        },
        true);
}

} // namespace

AwardPopupControl* AwardPopupControl::Create() {
    return ComPopupManager::ShowPopupOf<AwardPopupControl>(kTemplatePath, PrePopHideType::HideAll,
                                                           "AwardPopupControl.Create");
}

// Index 0 is XP, 1 coins and 2 horseshoes, which fly to the gem bar. An index past the end gives
// 0, which the callers treat as no prize.
int AwardPopupControl::Award(std::size_t index) const {
    return index < _awardList.size() ? _awardList[index] : 0;
}

void AwardPopupControl::Init() {
    ComPopupBase::Init();
    SetShown(_shield, false);
    SetShown(_award, false);
    SetShown(_giftBox1, true);
    if (auto data = studio::MirraRoot::TryGetInstance<CompetitionData>()) {
        _awardList = data->AwardList;
        // Places run from 1; the gift names count from 0 for the first place.
        _ranking = std::max(0, data->CurLevelRanking - 1);
    } else {
        engine::Debug::LogError("AwardPopupControl: no competition data; the award shows nothing");
        _awardList = {0, 0, 0};
    }
    // A list of {100, 50} becomes {100, 50, 0}, and the horseshoe row then stays hidden. Extra
    // amounts beyond three are kept but not read.
    if (_awardList.size() < 3) {
        engine::Debug::LogError("AwardPopupControl: the award lists " + std::to_string(_awardList.size()) +
                                " amounts, not 3; the missing ones count 0");
        _awardList.resize(3, 0);
    }
    // Prepared once and stopped at once, so the first frame is ready when it plays.
    playedAnimation = base::Format("play_{0:D2}", _ranking + 1);
    SetShown(_gitAnim, false);
    if (engine::Image* prize = _prizeImage.get()) {
        prize->gameObject()->SetActive(true);
        // Pictures count from 0 and animations from 1: first place has _ranking 0, which gives
        // "UI/gift_00" here but "play_01" above.
        const std::string path = base::Format("UI/gift_{0:D2}", _ranking);
        // If no such picture loads, the image keeps the sprite it already has.
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(path)) {
            prize->set_sprite(sprite);
        }
    }
}

void AwardPopupControl::ShowPopup() {
    if (engine::CanvasGroup* bg = _bgCanvasGroup.get()) {
        // The fade can outlast the popup, so both callbacks go through a Ref and do nothing
        // harmful once the group is gone. The link ends the tween in that case.
        engine::Ref<engine::CanvasGroup> g(bg);
        tween::Tween::To([g] { return g ? g->alpha() : 1.0f; },
                         [g](float a) {
                             if (g) {
                                 g->set_alpha(a);
                             }
                         },
                         1.0f, alphaAniTime)
            .SetEase(alphaShowType)
            .SetUpdate(true)
            .SetLink([g] { return g.IsAlive(); });
    }
    ComPopupBase::ShowPopup();
}

void AwardPopupControl::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    StartCoroutine(ShowAnim(), "ShowAnim");
}

engine::Routine AwardPopupControl::ShowAnim() {
    // The shield stays up until ShowAward has finished, so an early exit added to this routine
    // would have to hide it as well.
    SetShown(_shield, true);
    co_yield engine::WaitForSecondsRealtime{0.7f};
    SetShown(_gitAnim, true);
    // The still picture goes in the same step as the animated gift appears, so the two do not
    // overlap.
    if (engine::Image* prize = _prizeImage.get()) {
        prize->gameObject()->SetActive(false);
    }
    playedAnimation = base::Format("play_{0:D2}", _ranking + 1);
    co_yield engine::WaitForSecondsRealtime{0.9f};
    SetShown(_giftBox1, false);
    SetShown(_gitAnim, false);
    SetShown(_award, true);
    engine::Routine award = ShowAward();
    // Yielding the inner routine makes this one resume after all the amounts and the collect
    // button have been shown.
    co_yield std::move(award);
    SetShown(_shield, false);
}

engine::Routine AwardPopupControl::ShowAward() {
    // From here on DelayClose closes the popup instead of starting the show.
    _step = 1;
    engine::GameObject* collect = collectBtnParent.get();
    SetScale(collect != nullptr ? collect->transform() : nullptr, 0.0f);
    // Both arrays follow the order of the award list, since one index picks the row, its text and
    // its amount. Reordering one means reordering all.
    const engine::Ref<engine::GameObject>* rows[] = {&_xpItem, &_coinItem, &_horseshoesItem};
    const engine::Ref<engine::Text>* texts[] = {&_xpText, &_coinText, &_horseshoesText};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* row = rows[i]->get();
        if (row == nullptr) {
            continue;
        }
        const int amount = Award(i);
        if (amount == 0) {
            row->SetActive(false);
            continue;
        }
        row->SetActive(true);
        if (engine::Text* text = texts[i]->get()) {
            text->set_text(std::to_string(amount));
        }
        engine::Transform* t = row->transform();
        // The parts shrink to nothing before their tweens start; otherwise they would flash at
        // full size during iconScaleDelay.
        for (int c = 0; c < t->childCount() && c < 3; ++c) {
            SetScale(t->GetChild(c), 0.0f);
        }
        // The order of the children matters: the first grows at once, the next two wait for
        // iconScaleDelay, and the second stops at 0.36 of its size.
        if (t->childCount() >= 3) {
            ScaleTo(t->GetChild(0), 1.0f, lightScaleAnim, tween::Ease::OutBack);
            ScaleTo(t->GetChild(1), 0.36f, iconScaleAnim, tween::Ease::OutBack, iconScaleDelay);
            ScaleTo(t->GetChild(2), 1.0f, iconScaleAnim, tween::Ease::OutBack, iconScaleDelay);
        }
    }
    // Delay plus duration covers the later two tweens in full, so the collect button grows after
    // they are done.
    co_yield engine::WaitForSecondsRealtime{iconScaleDelay + iconScaleAnim};
    ScaleTo(collect != nullptr ? collect->transform() : nullptr, 1.0f, 0.5f, tween::Ease::OutBack);
    co_yield engine::WaitForSecondsRealtime{1.0f};
    if (engine::GameObject* button = collectBtnParent.get()) {
        if (auto* anim = button->GetComponentInChildren<ComAnimTool>()) {
            anim->PlayAnimState("ComBtnScale");
        }
    }
}

void AwardPopupControl::DelayClose() {
    if (_step == 1) {
        StartCoroutine(DelayClosePopup(), "DelayClosePopup");
    } else if (_step == 0) {
        StartCoroutine(ShowAnim(), "ShowAnim");
    }
}

// A bar that does not exist counts as idle, so the wait in DelayClosePopup cannot hang on it.
bool AwardPopupControl::IsShowEffect() const {
    const UiXpControl* xp = UiXpControl::instance();
    const UiCoinControl* coin = UiCoinControl::instance();
    const UiDiamondControl* gem = UiDiamondControl::instance();
    return (xp != nullptr && xp->isShowingEffect()) || (coin != nullptr && coin->isShowingEffect()) ||
           (gem != nullptr && gem->isShowingEffect());
}

void AwardPopupControl::FlyAward() {
    // These settings are shared by reference. The scale is set before each effect and put back to
    // one at the end, or the next effect elsewhere would inherit the last value, such as 0.39.
    ComFlyEffectTool::Settings& settings = ComFlyEffectTool::settings();
    auto fly = [&](const char* key, float iconScale, const engine::Ref<engine::Transform>& from) {
        settings.flyUiScale = engine::Vector3{iconScale, iconScale, iconScale};
        // Saving on with a value of 0: the record is left alone, the bar only animates.
        ComFlyEffectTool::AddEffect(key, PositionOf(from), 0, 0.0f, false, true);
    };
    if (Award(0) > 0) {
        fly("XP", 1.37f, _xpPos);
        CountUpLater<UiXpControl>(Award(0));
    }
    if (Award(1) > 0) {
        fly("Coin", 1.0f, _coinPos);
        CountUpLater<UiCoinControl>(Award(1));
    }
    if (Award(2) > 0) {
        fly("Gem", 0.39f, _horeseshoesPos);
        CountUpLater<UiDiamondControl>(Award(2));
    }
    settings.flyUiScale = engine::Vector3::one();
}

engine::Routine AwardPopupControl::DelayClosePopup() {
    // Lets the first close request through and drops later ones; a second click would otherwise
    // fly the icons and count the amounts up again.
    if (_isClose) {
        co_return;
    }
    _isClose = true;
    co_yield nullptr;
    FlyAward();
    // 1.5 seconds is longer than kFlyLanding's 1.3, so the count-ups have been triggered before
    // the loop asks whether the bars are busy. A shorter wait could find them still idle and hide
    // them too soon.
    co_yield engine::WaitForSecondsRealtime{1.5f};
    while (IsShowEffect()) {
        co_yield nullptr;
    }
    if (UiXpControl* xp = UiXpControl::instance()) {
        xp->HideUiAtPosY(0.25f);
    }
    if (UiCoinControl* coin = UiCoinControl::instance()) {
        coin->HideUiAtPosY(0.25f);
    }
    if (UiDiamondControl* gem = UiDiamondControl::instance()) {
        gem->HideUiAtPosY(0.25f);
    }
    // Gives the bars time to move away before the popup itself closes.
    co_yield engine::WaitForSecondsRealtime{1.0f};
    useAlphaEffect = true;
    CloseBtnClick();
}

void AwardPopupControl::ClosePopup() {
    SetShown(_gitAnim, false);
    playedAnimation.clear();
    ComPopupBase::ClosePopup();
}

} // namespace game

HF_REGISTER_COMPONENT(game::AwardPopupControl)
