/*
 * Drives a popup from its entrance to its removal, with timed tweens in between. Start wires the
 * listeners and shows the popup, and OnShowFinished opens it to input by setting handleBackEvent.
 * CloseBtnClick plays the exit and then calls ClosePopup, which reports, notifies, leaves the
 * stack and destroys the object; CloseWithoutAnimation goes there directly. The flags _closing,
 * _closed and _leftStack keep repeated or crossing requests from doing that work twice.
 */
#include "game/ui/ComPopupBase.h"

#include "framework/kernel/boot/BuildSettings.h"

#include "game/core/GameGlobalData.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <algorithm>
#include <utility>

namespace game {

using studio::MirraRoot;

namespace {

// A tween on a popup's part that stops with the part.
template <class T, class Get, class Set>
tween::TweenHandle PartTween(engine::Ref<T> part, Get get, Set set, auto end, float seconds, tween::Ease ease) {
    // The tween runs on unscaled time, so entrances and exits play on while the game is paused.
    return tween::Tween::To([part, get] { return get(*part.get()); },
                            [part, set](auto value) {
                                if (T* p = part.get()) {
                                    set(*p, value);
                                }
                            },
                            end, seconds)
        .SetEase(ease)
        .SetUpdate(true)
        .SetLink([part] { return static_cast<bool>(part); });
}

tween::TweenHandle ScaleTween(engine::Ref<engine::CanvasGroup> group, engine::Vector3 to, float seconds,
                              tween::Ease ease) {
    return PartTween(
        group, [](engine::CanvasGroup& g) { return g.transform()->localScale(); },
        [](engine::CanvasGroup& g, engine::Vector3 v) { g.transform()->set_localScale(v); }, to, seconds, ease);
}

tween::TweenHandle AlphaTween(engine::Ref<engine::CanvasGroup> group, float to, float seconds, tween::Ease ease) {
    return PartTween(
        group, [](engine::CanvasGroup& g) { return g.alpha(); },
        [](engine::CanvasGroup& g, float v) { g.set_alpha(v); }, to, seconds, ease);
}

} // namespace

// A popup that never became active gets no OnDestroy: its listener on the remove-popup signal,
// which holds this popup, goes here.
ComPopupBase::~ComPopupBase() { StopListeningToRemoveSignal(); }

void ComPopupBase::AddDDNAParamters(const std::string& key, std::any value) {
    // An entry needs both a key and a value, and a repeated key overwrites the earlier value.
    // ClosePopup hands the map over, so entries have to be added before the popup closes.
    if (key.empty() || !value.has_value()) {
        return;
    }
    m_DDNAParamters[key] = std::move(value);
}

// --- Start and show ---

void ComPopupBase::Start() {
    // The order matters: AddListeners also looks up the signals, including the show signal sent
    // below, and PrepareCanvas must gather the parts before ShowPopup animates the body.
    AddListeners();
    PrepareCanvas();
    // The longer enabled effect decides when the popup counts as shown or closed: a scale time of
    // 0.3 and an alpha time of 0.2 give 0.3. With both effects off it is 0, and showing and
    // closing skip the wait.
    maxAnimTime = std::max(useScaleEffect ? scaleAniTime : 0.0f, useAlphaEffect ? alphaAniTime : 0.0f);
    Init();
    ShowPopup();
    if (popupShowSignal) {
        popupShowSignal->Dispatch(popupKey);
    }
    if (AutoWorkOn()) {
        StartCoroutine(ProcessAutoWork(), "ProcessAutoWork");
    }
}

void ComPopupBase::PrepareCanvas() {
    engine::CanvasGroup* body = scaleCanvas.get();
    // Without a separate body there is nothing to gather the parts into.
    if (body == nullptr || body->gameObject() == gameObject()) {
        return;
    }
    // The popup's own parts go into the body so that the entrance moves them together; the dimmed
    // background and the close button's group keep their places.
    engine::Transform* bodyT = body->transform();
    // Collected first and moved afterwards, because reparenting changes the child list that the
    // loop walks by index.
    std::vector<engine::Transform*> move;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        // A child also stays when the body, the background or the close group sits somewhere below
        // it. Moving a parent of the body into the body would make the hierarchy circular.
        const bool keep = child == bodyT || bodyT->IsChildOf(child) ||
                          (grayBg && grayBg->transform()->IsChildOf(child)) ||
                          (closeBtnParentCanvas && closeBtnParentCanvas->transform()->IsChildOf(child));
        if (!keep) {
            move.push_back(child);
        }
    }
    for (engine::Transform* child : move) {
        child->SetParent(bodyT, false);
    }
}

void ComPopupBase::ShowPopup() {
    // Input stays shut until OnShowFinished: CloseBtnClick, OnBackButtonPress and OnUIButtonClick
    // each test this flag.
    handleBackEvent = false;
    onWillShow.Invoke(this);
    if (ComPopupManager* manager = _manager.get(); manager && manager->ShowPopupCallback) {
        manager->ShowPopupCallback(this);
    }
    if (needAudio) {
        studio::MirraAudio::PlaySound("popup_open");
    }
    ShowUis();
    // Without animation the popup is ready before Start sends popupShowSignal; with it, readiness
    // comes maxAnimTime later.
    if (maxAnimTime <= 0.0f) {
        OnShowFinished();
        return;
    }
    engine::Ref<ComPopupBase> self(this);
    tween::Tween::DelayedCall(maxAnimTime, [self] {
        // A popup that began closing during its entrance must not be opened to input again by this
        // late timer.
        if (ComPopupBase* p = self.get(); p && !p->_closing) {
            p->OnShowFinished();
        }
    });
}

void ComPopupBase::ShowUis() {
    if (useScaleEffect && scaleAniTime > 0.0f && scaleCanvas) {
        // The start values are set at once, so the body is not seen at full size before its tween
        // takes hold.
        scaleCanvas->transform()->set_localScale(engine::Vector3::zero());
        ScaleTween(scaleCanvas, toScale, scaleAniTime, scaleShowType);
    }
    if (useAlphaEffect && alphaAniTime > 0.0f) {
        for (const auto& group : {scaleCanvas, closeBtnParentCanvas}) {
            if (group) {
                group->set_alpha(0.0f);
                AlphaTween(group, 1.0f, alphaAniTime, alphaShowType);
            }
        }
    }
}

void ComPopupBase::OnShowFinished() {
    handleBackEvent = true;
    // The list is swapped out before it runs, so each action runs once, and an action that adds
    // another does not change the list being walked.
    for (auto& action : std::exchange(ShowUisCompleteAction, {})) {
        if (action) {
            action();
        }
    }
    onShowed.Invoke(this);
}

// --- Close ---

void ComPopupBase::HideUis() {
    // The conditions mirror those of ShowUis, so the effects that brought the popup in also take
    // it out.
    if (useScaleEffect && scaleAniTime > 0.0f && scaleCanvas) {
        ScaleTween(scaleCanvas, engine::Vector3::zero(), scaleAniTime, scaleHideType);
    }
    if (useAlphaEffect && alphaAniTime > 0.0f) {
        for (const auto& group : {scaleCanvas, closeBtnParentCanvas}) {
            if (group) {
                AlphaTween(group, 0.0f, alphaAniTime, alphaHideType);
            }
        }
    }
}

void ComPopupBase::CloseBtnClick() {
    // Refuses while the entrance still plays or once an exit has begun, so two quick taps give one
    // close.
    if (!handleBackEvent || _closing) {
        return;
    }
    handleBackEvent = false;
    _closing = true;
    onWillClose.Invoke(this);
    HideUis();
    // The background clears at once instead of fading along with the body.
    if (engine::Graphic* gray = grayBg.get()) {
        engine::Color c = gray->color();
        c.a = 0.0f;
        gray->set_color(c);
    }
    if (maxAnimTime <= 0.0f) {
        ClosePopup();
        return;
    }
    // Unscaled: a popup shown while game time stands still must still close.
    engine::Ref<ComPopupBase> self(this);
    tween::Tween::DelayedCall(maxAnimTime, [self] {
        if (ComPopupBase* p = self.get()) {
            p->ClosePopup();
        }
    });
}

void ComPopupBase::CloseWithoutAnimation() {
    // Works during the entrance too, where CloseBtnClick would refuse. This path does not raise
    // onWillClose; the callbacks in ClosePopup still run.
    handleBackEvent = false;
    ClosePopup();
}

void ComPopupBase::ClosePopup() {
    if (_closed) {
        return;
    }
    // Set before any callback runs, so a callback that asks for another close returns at the test
    // above.
    _closed = true;
    _closing = true;
    handleBackEvent = false;
    if (ComPopupManager* manager = _manager.get(); manager && manager->WillClosePopupCallback) {
        manager->WillClosePopupCallback(this);
    }
    // gameDDNAPopupStringName wins over m_DDNAPopupName when both are set; with both empty nothing
    // is reported.
    const std::string& name = !gameDDNAPopupStringName.empty() ? gameDDNAPopupStringName : m_DDNAPopupName;
    if (!name.empty()) {
        game::GameDDNAPopUpData::LunchDDNA(name, m_DDNAPopupResult, &m_GameDDNAPopupSpend, IsAutoOpen(),
                                                m_DDNAParamters);
    }
    onClose.Invoke(this);
    RemoveListeners();
    StopListeningToRemoveSignal();
    LeaveStack();
    engine::Object::Destroy(gameObject());
    if (popupClosedSignal) {
        popupClosedSignal->Dispatch(popupKey);
    }
}

void ComPopupBase::LeaveStack() {
    // ClosePopup and OnDestroy both come here, and the manager is asked to remove this popup once.
    if (_leftStack) {
        return;
    }
    _leftStack = true;
    if (ComPopupManager* manager = _manager.get()) {
        manager->Remove(this);
    }
}

void ComPopupBase::OnDestroy() {
    // Covers a popup destroyed without ClosePopup, which then sends no report and raises no
    // onClose. After a normal close these calls find their flags already settled and do nothing.
    RemoveListeners();
    StopListeningToRemoveSignal();
    LeaveStack();
}

// --- Input ---

bool ComPopupBase::OnBackButtonPress() {
    studio::MirraMainController* main = studio::MirraMainController::Instance();
    // With no main controller, touch counts as enabled. The method answers true whether or not the
    // press closed the popup.
    const bool touch = main == nullptr || main->TouchEnable();
    if (forceHandleBackEvent && touch && handleBackEvent) {
        CloseBtnClick();
    }
    return true;
}

bool ComPopupBase::BackButtonServiceAlive() const {
    if (!backButtonService) {
        return false;
    }
    // A service that is itself an engine object can be destroyed while backButtonService still
    // points to it, so its Ref is asked as well. Any other service counts as alive as long as it
    // is set.
    return !_backButtonServiceIsObject || _backButtonServiceObject.IsAlive();
}

void ComPopupBase::SubscribeToBackButtonEvent() {
    if (BackButtonServiceAlive() && !_subscribedToBack) {
        backButtonService->AddListener(this);
        _subscribedToBack = true;
    }
}

void ComPopupBase::UnSubscribeFromBackButtonEvent() {
    if (_subscribedToBack && BackButtonServiceAlive()) {
        backButtonService->RemoveListener(this);
    }
    // Cleared even when the service has gone, as there is then nothing to remove the listener
    // from.
    _subscribedToBack = false;
}

void ComPopupBase::OnUIButtonClick(studio::MirraUINormalButton* button) {
    // The signal also brings clicks on buttons outside this popup, so the button must sit below
    // this transform.
    if (button == nullptr || !handleBackEvent || !gameObject()->activeInHierarchy() ||
        !button->transform()->IsChildOf(transform())) {
        return;
    }
    // A button with an ID is settled here: the close and back IDs close the popup and other IDs do
    // nothing. Buttons without one pass their key to ClickChildBtn.
    if (button->UseButtonID()) {
        const studio::MirraUIButtonID id = button->ButtonID();
        if (id == studio::MirraUIButtonID::Popup_Close || id == studio::MirraUIButtonID::Common_Back) {
            CloseBtnClick();
        }
        return;
    }
    ClickChildBtn(button->ButtonKey());
}

void ComPopupBase::OnPushed() {
    // Can run before Start, so that a popup hidden before it ever started still hears the remove
    // signal. AddListeners repeats both calls later, and their guards turn the repeat into
    // nothing.
    LookUpSignals();
    ListenToRemoveSignal();
}

void ComPopupBase::LookUpSignals() {
    if (_signalsLookedUp) {
        return;
    }
    // Set even if some lookups find nothing: they are not tried again, and the users of these
    // pointers test for null.
    _signalsLookedUp = true;
    popupShowSignal = MirraRoot::TryGetInstance<studio::MirraPopupShowSignal>();
    popupClosedSignal = MirraRoot::TryGetInstance<studio::MirraPopupClosedSignal>();
    m_CloseSignal = MirraRoot::TryGetInstance<studio::MirraRemovePopupSignal>();
    uiButtonClickSignal = MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    backButtonService = MirraRoot::TryGetInstance<fw::IBackButtonService>();
    auto* serviceObject = dynamic_cast<engine::Object*>(backButtonService.get());
    _backButtonServiceObject = engine::Ref<engine::Object>(serviceObject);
    _backButtonServiceIsObject = serviceObject != nullptr;
}

void ComPopupBase::ListenToRemoveSignal() {
    // A listener id of 0 stands for not listening, so a second call cannot register twice.
    if (!m_CloseSignal || _removeListener != 0 || _closed) {
        return;
    }
    // Leaving the scene: a popup still in its entrance, or hidden by the stack before it ever
    // started, goes at once rather than outliving it.
    _removeListener = m_CloseSignal->AddListener([this] {
        // A popup whose exit is already playing takes neither branch and finishes by its own
        // timer. The listener holds this directly, so ClosePopup, OnDestroy and the destructor all
        // remove it.
        if (handleBackEvent) {
            CloseBtnClick();
        } else if (!_closing) {
            CloseWithoutAnimation();
        }
    });
}

void ComPopupBase::StopListeningToRemoveSignal() {
    if (m_CloseSignal && _removeListener != 0) {
        m_CloseSignal->RemoveListener(_removeListener);
    }
    _removeListener = 0;
}

void ComPopupBase::AddListeners() {
    if (_listening) {
        return;
    }
    _listening = true;
    LookUpSignals();
    if (uiButtonClickSignal) {
        _clickListener = uiButtonClickSignal->AddListener(
            [this](studio::MirraUINormalButton* const& button) { OnUIButtonClick(button); });
    }
    ListenToRemoveSignal();
    SubscribeToBackButtonEvent();
}

void ComPopupBase::RemoveListeners() {
    // Comes before the _listening test because OnPushed can register this listener without
    // AddListeners ever having run.
    StopListeningToRemoveSignal();
    if (!_listening) {
        return;
    }
    _listening = false;
    if (uiButtonClickSignal && _clickListener != 0) {
        uiButtonClickSignal->RemoveListener(_clickListener);
    }
    _clickListener = 0;
    UnSubscribeFromBackButtonEvent();
}

bool ComPopupBase::AutoWorkOn() {
    auto global = MirraRoot::TryGetInstance<GameGlobalData>();
    // Needs both the global switch and a development build, so the switch alone does nothing in a
    // release build.
    return global && global->enableAutoWork && fw::BuildSettings::IsDevelopmentBuild();
}

engine::Routine ComPopupBase::ProcessAutoWork() {
    DisableTouch();
    // Waits in real time, so a paused game does not stretch the second without touch.
    co_yield engine::WaitForSecondsRealtime{1.0f};
    if (!_closing) {
        EnableTouch();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComPopupBase)
