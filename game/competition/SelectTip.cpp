/*
 * Runs a tip through show, wait and close, with tweens on the body and on the close button group.
 * Show stores the level and cost, ShowAnim starts the tweens, and a delayed call lets the groups
 * take touches once the longest tween is over. The mask, close and start buttons all end in Close,
 * which plays the reverse and leaves OnCloseFinish to report the result and deactivate the object.
 * Each delayed call carries the _animSerial of its start, so one overtaken by a newer Show or
 * Close does nothing.
 */
#include "game/competition/SelectTip.h"

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kCheckFadeTime = 0.1f;
// The tip's body and buttons, in the UI's reference units.
constexpr engine::Vector2 kBodySize{700.0f, 500.0f};
constexpr engine::Vector2 kStartSize{360.0f, 120.0f};
constexpr engine::Vector2 kCloseSize{100.0f, 100.0f};
const engine::Vector3 kCloseButtonPos{-71.0f, -67.1f, 0.0f};

// Tweens the local scale from its present value, so it can take over from a half-finished
// animation. The tween's target is the transform, while SelectTipFade uses the group;
// SelectTipKill relies on that pairing to find both.
void SelectTipScale(engine::CanvasGroup* group, engine::Vector3 to, float duration, tween::Ease ease) {
    if (group == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> t(group->transform());
    tween::Tween::To([t] { return t ? t->localScale() : engine::Vector3::zero(); },
                     [t](engine::Vector3 v) {
                         if (t) {
                             t->set_localScale(v);
                         }
                     },
                     to, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(group->transform());
}

void SelectTipFade(engine::CanvasGroup* group, float to, float duration, tween::Ease ease) {
    if (group == nullptr) {
        return;
    }
    engine::Ref<engine::CanvasGroup> g(group);
    tween::Tween::To([g] { return g ? g->alpha() : 0.0f; },
                     [g](float a) {
                         if (g) {
                             g->set_alpha(a);
                         }
                     },
                     to, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetTarget(group);
}

// Kills by both targets, since the fade is registered on the group and the scale on its transform.
// Killing the group alone would leave a scale tween running against the next one.
void SelectTipKill(engine::CanvasGroup* group) {
    if (group != nullptr) {
        tween::Tween::Kill(group);
        tween::Tween::Kill(group->transform());
    }
}

} // namespace

SelectTip::SelectTip(const SelectTip&) = default;

void SelectTip::BuildTemplateParts(SelectTip& tip) {
    // The tip covers its popup: a tap on its mask closes it, one on its start or close button
    // presses that; each has a rectangle and a picture a touch hits.
    game::PopupTemplates::EnsureRect(tip.gameObject());
    engine::Transform* root = tip.transform();
    tip._plate = engine::Ref<engine::GameObject>(engine::GameObject::Create("Plate", root));
    auto* mask = engine::GameObject::Create("Mask", root);
    game::PopupTemplates::EnsureRect(mask);
    mask->AddComponent<engine::Image>()->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    tip._mask = engine::Ref<engine::GameObject>(mask);
    tip._maskButton = engine::Ref<engine::Button>(mask->AddComponent<engine::Button>());
    auto* bodyObject = engine::GameObject::Create("Body", root);
    bodyObject->AddComponent<engine::RectTransform>()->set_sizeDelta(kBodySize);
    auto* body = bodyObject->AddComponent<engine::CanvasGroup>();
    tip.scaleCanvas = engine::Ref<engine::CanvasGroup>(body);
    auto* title = engine::GameObject::Create("Title", body->transform())->AddComponent<engine::Text>();
    title->set_raycastTarget(false);
    tip._title = engine::Ref<engine::Text>(title);
    auto* start = engine::GameObject::Create("StartButton", body->transform());
    auto* startRect = start->AddComponent<engine::RectTransform>();
    startRect->set_sizeDelta(kStartSize);
    // With the sizes above this is y = -500 / 2 + 120 = -130, so the button's offset follows the
    // body if its height changes.
    startRect->set_anchoredPosition({0.0f, -kBodySize.y / 2.0f + kStartSize.y});
    start->AddComponent<engine::Image>();
    tip._startButton = engine::Ref<engine::Button>(start->AddComponent<engine::Button>());
    auto* energy = engine::GameObject::Create("Energy", start->transform())->AddComponent<engine::Text>();
    // StartText wraps the cost in a color tag, which would show as plain characters without rich
    // text.
    energy->set_supportRichText(true);
    // The text lies on the start button, so it stays out of raycasts and a tap on it reaches the
    // button.
    energy->set_raycastTarget(false);
    tip._energyNum = engine::Ref<engine::Text>(energy);
    auto* closeRoot = engine::GameObject::Create("CloseRoot", root)->AddComponent<engine::CanvasGroup>();
    tip.closeBtnParentCanvas = engine::Ref<engine::CanvasGroup>(closeRoot);
    auto* close = engine::GameObject::Create("CloseButton", closeRoot->transform());
    auto* closeRect = close->AddComponent<engine::RectTransform>();
    closeRect->set_sizeDelta(kCloseSize);
    // Gives (350 - 50, 250 - 50) = (300, 200) inside the close group; ShowAnim places the group
    // itself at kCloseButtonPos.
    closeRect->set_anchoredPosition({kBodySize.x / 2.0f - kCloseSize.x / 2.0f, kBodySize.y / 2.0f - kCloseSize.y / 2.0f});
    close->AddComponent<engine::Image>();
    tip._closeButton = engine::Ref<engine::Button>(close->AddComponent<engine::Button>());
}

// Wires the buttons and fetches what the other methods need. The listeners hold a Ref to the tip
// and test it, so a click that outlives the tip does nothing.
void SelectTip::Awake() {
    engine::Ref<SelectTip> self(this);
    // Mask and close button share one handler, so both dismissals are reported as Close.
    for (engine::Button* button : {_maskButton.get(), _closeButton.get()}) {
        if (button != nullptr) {
            button->onClick().AddListener([self] {
                if (self) {
                    self->OnMaskClick();
                }
            });
        }
    }
    if (engine::Button* start = _startButton.get()) {
        start->onClick().AddListener([self] {
            if (self) {
                self->OnStartClick();
            }
        });
    }
    // CheckPopup fades this group on the tip's own object, apart from the body and close groups
    // that ShowAnim and Close animate.
    engine::CanvasGroup* root = gameObject()->GetComponent<engine::CanvasGroup>();
    if (root == nullptr) {
        root = gameObject()->AddComponent<engine::CanvasGroup>();
    }
    _rootCanvas = engine::Ref<engine::CanvasGroup>(root);
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        recordStateModel = record.get();
    }
    m_DDNAPopupResult = analytics::DDNAPopupResult::Start;
}

// A cost below 1 gives the bare start text. With cost 5 and energy 3 the appended 5 is red
// (FF0000); with energy 5 it is white, since only a shortfall counts.
std::string SelectTip::StartText(int cost, int energy) {
    const std::string start = studio::GameLocalization::Get("txt_level_select_start");
    if (cost < 1) {
        return start;
    }
    return start + base::Format("  <color=#{1}>{0}</color>", cost, energy < cost ? "FF0000" : "FFFFFF");
}

void SelectTip::Show(const LevelData& data, int energyCost, int level) {
    // A second Show is ignored while the tip is up. Close clears the flag at once, so a Show
    // during the closing animation is accepted and takes over from it.
    if (_isShowing) {
        return;
    }
    if (needAudio) {
        studio::MirraAudio::PlaySound("popup_open");
    }
    // Starts from a fresh record so that no spend of an earlier level is carried into this one.
    m_GameDDNAPopupSpend = game::GameDDNAPopupSpend{};
    m_GameDDNAPopupSpend.energySpend = energyCost;
    _data = data;
    _levelIndex = level;
    _isShowing = true;
    _needEnergy = energyCost;
    ShowAnim();
    if (engine::Text* title = _title.get()) {
        title->set_text(
            base::Format("{0} {1}", data.LeveName, CompetitionData::GetNameByLanguage(data.LevelIndex)));
    }
}

void SelectTip::ShowAnim() {
    if (engine::GameObject* plate = _plate.get()) {
        plate->SetActive(true);
    }
    gameObject()->SetActive(true);
    if (engine::GameObject* mask = _mask.get()) {
        mask->SetActive(true);
    }
    engine::CanvasGroup* body = scaleCanvas.get();
    engine::CanvasGroup* close = closeBtnParentCanvas.get();
    if (body != nullptr) {
        // Stops what is left of a closing animation, which would otherwise pull scale and alpha
        // back toward zero.
        SelectTipKill(body);
        // The group takes no touches while it grows; the delayed call below turns them on again.
        body->set_blocksRaycasts(false);
        body->gameObject()->SetActive(true);
    }
    if (close != nullptr) {
        SelectTipKill(close);
        close->set_blocksRaycasts(false);
        close->transform()->set_localPosition(kCloseButtonPos);
    }
    float longest = 0.0f;
    if (useScaleEffect) {
        for (engine::CanvasGroup* group : {body, close}) {
            if (group != nullptr) {
                // The tween reads its start value from the transform, so the scale must be zeroed
                // first for the tip to grow from nothing.
                group->transform()->set_localScale(engine::Vector3::zero());
                SelectTipScale(group, toScale, scaleAniTime, scaleShowType);
            }
        }
        longest = std::max(longest, scaleAniTime);
    }
    if (useAlphaEffect) {
        for (engine::CanvasGroup* group : {body, close}) {
            if (group != nullptr) {
                group->set_alpha(0.0f);
                SelectTipFade(group, 1.0f, alphaAniTime, alphaShowType);
            }
        }
        longest = std::max(longest, alphaAniTime);
    }
    // The longer of the enabled effects: with the defaults max(0.35, 0.2) = 0.35 s, and 0 when
    // both are off. Close uses the same value for its own delay.
    _maxAnimTime = longest;
    const int serial = ++_animSerial;
    engine::Ref<SelectTip> self(this);
    tween::Tween::DelayedCall(_maxAnimTime, [self, serial] {
        SelectTip* tip = self.get();
        // If Close ran during the opening, _animSerial has moved on and this call must not enable
        // touches or hide the plate of a tip that is closing.
        if (tip == nullptr || tip->_animSerial != serial) {
            return;
        }
        for (engine::CanvasGroup* group : {tip->scaleCanvas.get(), tip->closeBtnParentCanvas.get()}) {
            if (group != nullptr) {
                group->set_blocksRaycasts(true);
            }
        }
        tip->OnShowFinished();
    }).SetTarget(this);
}

// The plate is active during the opening and closing animations and goes off when either ends.
void SelectTip::OnShowFinished() {
    if (engine::GameObject* plate = _plate.get()) {
        plate->SetActive(false);
    }
}

// Rewrites the start text each frame, so a change of energy while the tip is open shows its color
// at once. Without a record model the energy counts as 0, and any cost from 1 up is red.
void SelectTip::Update() {
    engine::Text* text = _energyNum.get();
    if (text == nullptr) {
        return;
    }
    const int energy = recordStateModel != nullptr ? recordStateModel->energy() : 0;
    text->set_text(StartText(_needEnergy, energy));
}

void SelectTip::OnMaskClick() {
    m_DDNAPopupResult = analytics::DDNAPopupResult::Close;
    Close();
}

void SelectTip::OnStartClick() {
    // The tip stays open when no callback is set or the callback returns false.
    if (OnClickStart && OnClickStart()) {
        m_DDNAPopupResult = analytics::DDNAPopupResult::Start;
        Close();
    }
}

// Does nothing unless the tip is showing, so repeated taps during the closing animation neither
// restart it nor cause a second report.
void SelectTip::Close() {
    if (!_isShowing) {
        return;
    }
    // A level started from this tip is reported as Start even when the mask or close button
    // dismissed it.
    if (BuySuccess) {
        m_DDNAPopupResult = analytics::DDNAPopupResult::Start;
    }
    _isShowing = false;
    if (engine::GameObject* plate = _plate.get()) {
        plate->SetActive(true);
    }
    if (engine::GameObject* mask = _mask.get()) {
        mask->SetActive(false);
    }
    for (engine::CanvasGroup* group : {scaleCanvas.get(), closeBtnParentCanvas.get()}) {
        if (group == nullptr) {
            continue;
        }
        SelectTipKill(group);
        // The shrink takes the fade's time, as the tips always did.
        if (useScaleEffect) {
            SelectTipScale(group, engine::Vector3::zero(), alphaAniTime, scaleHideType);
        }
        if (useAlphaEffect) {
            SelectTipFade(group, 0.0f, alphaAniTime, alphaHideType);
        }
    }
    const int serial = ++_animSerial;
    engine::Ref<SelectTip> self(this);
    // The wait is _maxAnimTime, not the tween time: by default the tweens end after 0.2 s and the
    // object goes inactive at 0.35 s. Bumping the serial also cancels a pending end of the
    // opening.
    tween::Tween::DelayedCall(_maxAnimTime, [self, serial] {
        if (SelectTip* tip = self.get(); tip != nullptr && tip->_animSerial == serial) {
            tip->OnCloseFinish();
        }
    }).SetTarget(this);
}

// Last step of closing, reached only if no Show came in between. The report goes out here, once
// the result is settled.
void SelectTip::OnCloseFinish() {
    SendDDNA();
    if (engine::GameObject* plate = _plate.get()) {
        plate->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void SelectTip::SendDDNA() {
    // The spend is passed only when the competition mission has started and the result is Start or
    // BuySuccess is set; otherwise the report gets a null spend.
    const bool started = CompetitionUiTools::HaveStartedCompetitionMission(_levelIndex);
    const bool withSpend = (BuySuccess || m_DDNAPopupResult == analytics::DDNAPopupResult::Start) && started;
    game::GameDDNAPopUpData::LunchDDNA(base::Format("{0}_{1}", _data.LeveName, m_DDNAPopupName),
                                            m_DDNAPopupResult, withSpend ? &m_GameDDNAPopupSpend : nullptr,
                                            false);
}

void SelectTip::CheckPopup(bool show) {
    engine::CanvasGroup* root = _rootCanvas.get();
    if (root == nullptr) {
        return;
    }
    const float target = show ? 1.0f : 0.0f;
    // Ends an earlier CheckPopup fade, which would otherwise keep overwriting the alpha set here.
    tween::Tween::Kill(root);
    // With the scale effect on, the alpha jumps to its target; without it, it fades over 0.1 s.
    if (useScaleEffect) {
        root->set_alpha(target);
    } else {
        SelectTipFade(root, target, kCheckFadeTime, tween::Ease::Linear);
    }
}

void SelectTip::OnDestroy() {
    // The delayed calls of ShowAnim and Close are registered on the tip itself, the tweens on the
    // groups and their transforms, so both kinds of target are cleared.
    tween::Tween::Kill(this);
    for (engine::CanvasGroup* group : {scaleCanvas.get(), closeBtnParentCanvas.get(), _rootCanvas.get()}) {
        SelectTipKill(group);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SelectTip)
