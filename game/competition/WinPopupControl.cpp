/*
 * Presents the result of a competition and counts its scores up one after another. Init copies the
 * scores from CompetitionData, ShowPopup slides the body in, and OnShowFinished starts the
 * counting coroutine, which ends in ShowFinal. A click on the shield jumps straight to ShowFinal,
 * and _animOver keeps the two paths from both running it. The popup leaves through CloseBtnClick
 * or, with a show of the gained experience, through ShowGetExp; both slide the body out before
 * ClosePopup. Counters and slides have the popup as their tween target, so KillTweens ends them
 * together.
 */
#include "game/competition/WinPopupControl.h"

#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/CountDownProgress.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Seconds between the start of the XP flight and the moment the bar takes the amount.
constexpr float kWinPopupControlXpWait = 1.3f;
constexpr float kWinPopupControlBarSlideTime = 0.25f;
constexpr float kCloseDelay = 0.3f;

void WinSetNumber(const engine::Ref<engine::Text>& text, float value) {
    if (engine::Text* t = text.get()) {
        t->set_text(base::Format("{0:0}", value));
    }
}

// Counts the text from 0 to the value over the seconds, on unscaled time.
void WinCount(const engine::Ref<engine::Text>& text, int to, float seconds, const void* owner,
              std::function<std::string(float)> format = {}) {
    // The getter and the setter outlive this call and must see the same number, so they share it
    // on the heap. The owner is the tween's target, through which KillTweens can stop the count.
    auto value = std::make_shared<float>(0.0f);
    tween::Tween::To([value] { return *value; },
                     [value, text, format](float v) {
                         *value = v;
                         if (engine::Text* t = text.get()) {
                             t->set_text(format ? format(v) : base::Format("{0:0}", v));
                         }
                     },
                     static_cast<float>(to), seconds)
        .SetUpdate(true)
        .SetTarget(owner);
}

} // namespace

WinPopupControl::WinPopupControl(const WinPopupControl&) = default;

WinPopupControl* WinPopupControl::Create() {
    return ComPopupManager::ShowPopupOf<WinPopupControl>(kTemplatePath, PrePopHideType::HideAll,
                                                         "WinPopupControl->Create");
}

// Shows the score followed by its factors: 12 with a bonus of 1.5 and 8 skill points reads
// "12(1.5*8)". Without data both factors are 0.
std::string WinPopupControl::StyleText(int value) const {
    const float bonus = _data != nullptr ? _data->StyleBonus : 0.0f;
    const int points = _data != nullptr ? _data->GetSkillNum(RoleSkillType::Style) : 0;
    return base::Format("{0}", value) + base::Format("({0}*{1})", bonus, points);
}

void WinPopupControl::Init() {
    ComPopupBase::Init();
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Competition_score_display);
    auto data = studio::MirraRoot::TryGetInstance<CompetitionData>();
    _data = data.get();
    if (_data == nullptr) {
        // Without competition data there is nothing to show, so the popup goes at once. _data
        // stays null, which is why later methods check it.
        CloseWithoutAnimation();
        return;
    }
    _competitionInteger = _data->CompetitionScore;
    _staminaInteger = _data->StaminaInteger;
    _styleScore = _data->StyleScore;
    _total = _data->TotalScore;
    // In the tutorial the style part is hidden by scaling it to zero; its objects stay active, and
    // the count still runs.
    if (_data->InFTUE) {
        for (const auto& style : _styleObjects) {
            if (engine::GameObject* go = style.get()) {
                go->transform()->set_localScale(engine::Vector3::zero());
            }
        }
    }
    for (const auto* text : {&_compeScore, &_staminaBonus, &_styleBonus, &_totalScore}) {
        WinSetNumber(*text, 0.0f);
    }
    if (CountDownProgress* bar = _staminaBar.get()) {
        // The bar starts at the stamina left over; DoAnimation later drains it to 0 while the
        // bonus counts up.
        bar->SetUsedProgress(static_cast<float>(_data->Stamina()), static_cast<float>(_data->StaminaRemain));
    }
    // Without a level index above 0 the title keeps the text it has.
    if (engine::Text* title = _title.get(); title != nullptr && _data->SelectedLevelIndex > 0) {
        title->set_text(CompetitionData::GetNameByLanguage(_data->SelectedLevelIndex));
    }
    if (engine::Text* name = _roleName.get()) {
        // Escaped so that characters in the name are not taken for rich text markup.
        name->set_text(CompetitionUiTools::EscapeRichText(CompetitionUiTools::RoleName(*_data)));
    }
    if (engine::RawImage* image = _mainImage.get()) {
        image->set_texture(CompetitionUiTools::MainRoleTexture(*_data));
    }
    // The shield is up from here until ShowFinal, so that a click meanwhile skips the counting.
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(true);
    }
}

// Moves the body to the height toY within scaleAniTime, on unscaled time. ShowPopup uses it to
// bring the body in, the closing paths to take it out.
void WinPopupControl::SlideBody(float toY, tween::Ease ease) {
    engine::CanvasGroup* body = scaleCanvas.get();
    if (body == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(body->transform());
    tween::Tween::To([t] { return t ? t->localPosition().y : 0.0f; },
                     [t](float y) {
                         if (t) {
                             // The position is read afresh at each step and just y replaced, so x
                             // and z keep their current values.
                             engine::Vector3 p = t->localPosition();
                             p.y = y;
                             t->set_localPosition(p);
                         }
                     },
                     toY, scaleAniTime)
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(this);
}

void WinPopupControl::ShowPopup() {
    if (engine::CanvasGroup* body = scaleCanvas.get()) {
        engine::Vector3 p = body->transform()->localPosition();
        // The body must stand at its hidden height before the slide starts, because the slide
        // begins from wherever the body is.
        p.y = _hidePosY;
        body->transform()->set_localPosition(p);
    }
    SlideBody(0.0f, tween::Ease::OutQuart);
    // The longer of the two times counts: a slide of 0.3 and a fade of 0.5 give 0.5.
    maxAnimTime = std::max(scaleAniTime, alphaAniTime);
    ComPopupBase::ShowPopup();
}

void WinPopupControl::OnShowFinished() {
    ComPopupBase::OnShowFinished();
    // A click on the shield during the slide-in has already shown the final numbers; counting
    // would then start them again from 0.
    if (_data != nullptr && !_animOver) {
        _anim = StartCoroutine(DoAnimation(), "WinPopupCount");
    }
}

// Counts competition score, stamina bonus and style score in turn, each wait lasting as long as
// its count. The total stays at 0 until ShowFinal.
engine::Routine WinPopupControl::DoAnimation() {
    co_yield nullptr;
    // 500 points a second: a score of 1500 takes 3 seconds. The stamina bonus below runs at the
    // same pace.
    const float compTime = static_cast<float>(_competitionInteger) / 500.0f;
    WinCount(_compeScore, _competitionInteger, compTime, this);
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(compTime);
        co_yield std::move(wait);
    }
    const float staminaTime = static_cast<float>(_staminaInteger) / 500.0f;
    WinCount(_staminaBonus, _staminaInteger, staminaTime, this);
    if (CountDownProgress* bar = _staminaBar.get()) {
        engine::Ref<CountDownProgress> ref(bar);
        // Drains the bar in the same time as the bonus counts up. Its full value is passed back
        // unchanged and just the used part moves.
        tween::Tween::To([ref] { return ref ? ref->countDownValue() : 0.0f; },
                         [ref](float v) {
                             if (ref) {
                                 ref->SetUsedProgress(ref->value(), v);
                             }
                         },
                         0.0f, staminaTime)
            .SetUpdate(true)
            .SetTarget(this);
    }
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(staminaTime);
        co_yield std::move(wait);
    }
    // Style counts more slowly, at 100 points a second, so 250 takes 2.5 seconds.
    const float styleTime = static_cast<float>(_styleScore) / 100.0f;
    engine::Ref<WinPopupControl> self(this);
    // The formatter rounds to the nearest whole number, 12.6 to 13, and gives an empty text once
    // the popup is gone.
    WinCount(_styleBonus, _styleScore, styleTime, this, [self](float v) {
        return self ? self->StyleText(static_cast<int>(std::lround(v))) : std::string();
    });
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(styleTime);
        co_yield std::move(wait);
    }
    ShowFinal();
}

// The common end of the full count and of the skipped one. It writes every number anew, so it does
// not matter how far the counting got.
void WinPopupControl::ShowFinal() {
    // Has to come first: a counter still running would overwrite the final numbers in the next
    // frame.
    KillTweens();
    WinSetNumber(_compeScore, static_cast<float>(_competitionInteger));
    WinSetNumber(_staminaBonus, static_cast<float>(_staminaInteger));
    if (engine::Text* style = _styleBonus.get()) {
        style->set_text(StyleText(_styleScore));
    }
    WinSetNumber(_totalScore, static_cast<float>(_total));
    if (CountDownProgress* bar = _staminaBar.get()) {
        bar->SetUsedProgress(bar->value(), 0.0f);
    }
    PulseCloseButton();
    _animOver = true;
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(false);
    }
}

void WinPopupControl::PulseCloseButton() {
    engine::GameObject* close = _closeButton.get();
    if (close == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(close->transform());
    // Swells the button to 1.1 and back without end, one second each way. The target is the
    // button's transform and not the popup, so KillTweens leaves the pulse running and OnDestroy
    // has to end it separately.
    tween::Tween::To([t] { return t ? t->localScale() : engine::Vector3::one(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localScale(v);
                         }
                     },
                     engine::Vector3::one() * 1.1f, 1.0f)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetUpdate(true)
        .SetTarget(close->transform());
}

void WinPopupControl::KillTweens() {
    tween::Tween::Kill(this);
}

void WinPopupControl::OnShieldClick() {
    if (_animOver) {
        return;
    }
    if (engine::GameObject* shield = _shield.get()) {
        shield->SetActive(false);
    }
    // The coroutine must stop before ShowFinal; otherwise it would wake from its wait and start
    // the next counter over the final numbers.
    if (_anim) {
        StopCoroutine(_anim);
    }
    ShowFinal();
}

// The names are those the template at the end gives its buttons, so a rename has to be made in
// both places.
void WinPopupControl::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "Shield") {
        OnShieldClick();
    } else if (buttonName == "VBtn") {
        OnVbuttonClick();
    }
}

void WinPopupControl::OnVbuttonClick() {
    m_DDNAPopupResult = analytics::DDNAPopupResult::OK;
    CloseBtnClick();
}

void WinPopupControl::CloseBtnClick() {
    // handleBackEvent doubles as the gate for closing: the first call clears it, and further
    // clicks during the slide-out return here.
    if (!handleBackEvent) {
        return;
    }
    handleBackEvent = false;
    // Clicks are cut off for the body and the close button while the popup slides away.
    for (engine::CanvasGroup* group : {scaleCanvas.get(), closeBtnParentCanvas.get()}) {
        if (group != nullptr) {
            group->set_blocksRaycasts(false);
        }
    }
    if (engine::Graphic* gray = grayBg.get()) {
        gray->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    // Listeners hear of the closing before the slide starts, while the popup still exists.
    onWillClose.Invoke(this);
    SlideBody(_hidePosY, tween::Ease::InQuart);
    engine::Ref<WinPopupControl> self(this);
    // Closes after a delay as long as the slide. The call belongs to the popup, so KillTweens in
    // OnDestroy cancels it too.
    tween::Tween::DelayedCall(scaleAniTime, [self] {
        if (self) {
            self->ClosePopup();
        }
    }).SetTarget(this);
}

void WinPopupControl::ClosePopup() {
    // Keeps a popup that is already closed from reporting the closing step again.
    if (isClosed()) {
        return;
    }
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Competition_score_close);
    ComPopupBase::ClosePopup();
}

// Shows the gained experience flying to the XP bar, then slides the popup out and closes it. With
// no XP, or no bar, the flight is skipped and the closing follows all the same.
engine::Routine WinPopupControl::ShowGetExp() {
    if (engine::GameObject* shield = _shield.get()) {
        // The shield covers the popup again. Once _animOver is set, a click on it does nothing.
        shield->SetActive(true);
    }
    const int xp = _data != nullptr ? _data->BoxGift.GetRewardCount("XP") : 0;
    UiXpControl* bar = UiXpControl::instance();
    engine::Ref<UiXpControl> barRef(bar);
    // The run's result granted the experience already: the flight and the count only show it.
    _expRunning = bar != nullptr;
    if (bar != nullptr) {
        bar->ForceRefuse = true;
    }
    if (xp >= 1 && bar != nullptr) {
        // The flight starts at the Center object, or at the popup itself when none is set.
        engine::Transform* center = _center ? _center.get() : transform();
        ComFlyEffectTool::AddEffect("XP", center->position(), xp, 0.0f, false, true, bar);
        {
            engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kWinPopupControlXpWait);
            co_yield std::move(wait);
        }
        // The bar may have gone during the wait, so it is fetched again through the reference and
        // not through the earlier pointer.
        if (UiXpControl* live = barRef.get()) {
            live->AddValueForEffect(xp);
        }
    }
    // Waits until the bar has finished its effect; without a bar the condition is false and the
    // routine goes on.
    engine::WaitWhile showing{[barRef] { return barRef && barRef->isShowingEffect(); }};
    co_yield std::move(showing);
    if (UiXpControl* live = barRef.get()) {
        live->HideUiAtPosY(kWinPopupControlBarSlideTime);
        live->ForceRefuse = false;
    }
    // Cleared after the release above, so OnDestroy has nothing left to undo.
    _expRunning = false;
    {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(kCloseDelay);
        co_yield std::move(wait);
    }
    SlideBody(_hidePosY, tween::Ease::InQuart);
    {
        // Lets the slide run its full length before the popup closes.
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(scaleAniTime);
        co_yield std::move(wait);
    }
    ClosePopup();
}

// Ends the tweens under both targets, the popup's own and the button's pulse, and gives the XP bar
// back if ShowGetExp was cut short.
void WinPopupControl::OnDestroy() {
    KillTweens();
    if (engine::GameObject* close = _closeButton.get()) {
        tween::Tween::Kill(close->transform());
    }
    if (_expRunning) {
        if (UiXpControl* bar = UiXpControl::instance()) {
            bar->ForceRefuse = false;
        }
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::WinPopupControl)

HF_TEMPLATE(game::WinPopupControl::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("WinPopup");
    auto* popup = root->AddComponent<game::WinPopupControl>();
    popup->m_DDNAPopupName = "Competition_score";
    // Must come before the lines below, which rely on the frame's scaleCanvas and its Title child.
    game::PopupTemplates::AddFrame(*popup, "txt_competition_score_title");
    engine::Transform* body = popup->scaleCanvas->transform();
    popup->_title = engine::Ref<engine::Text>(body->Find("Title")->gameObject()->GetComponent<engine::Text>());
    auto text = [body](const char* name) {
        return engine::Ref<engine::Text>(engine::GameObject::Create(name, body)->AddComponent<engine::Text>());
    };
    popup->_compeScore = text("CompeScore");
    popup->_staminaBonus = text("StaminaBonus");
    // The style text sits under an object of its own, which Init can scale to zero as a whole.
    auto* style = engine::GameObject::Create("Style", body);
    popup->_styleObjects.emplace_back(style);
    popup->_styleBonus =
        engine::Ref<engine::Text>(engine::GameObject::Create("StyleBonus", style->transform())->AddComponent<engine::Text>());
    popup->_totalScore = text("TotalScore");
    popup->_roleName = text("RoleName");
    popup->_staminaBar = engine::Ref<game::CountDownProgress>(
        engine::GameObject::Create("StaminaBar", body)->AddComponent<game::CountDownProgress>());
    popup->_mainImage =
        engine::Ref<engine::RawImage>(engine::GameObject::Create("MainImage", body)->AddComponent<engine::RawImage>());
    popup->_center = engine::Ref<engine::Transform>(engine::GameObject::Create("Center", body)->transform());
    game::PopupTemplates::AddButton(*popup, "VBtn", "txt_com_ok");
    // AddButton has to run first, since the button is then found by its name under the body; the
    // same goes for the shield.
    popup->_closeButton = engine::Ref<engine::GameObject>(body->Find("VBtn")->gameObject());
    game::PopupTemplates::AddButton(*popup, "Shield", "");
    popup->_shield = engine::Ref<engine::GameObject>(body->Find("Shield")->gameObject());
    return root;
})
