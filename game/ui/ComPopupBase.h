#pragma once
// ComPopupBase: the base of the game's popups on the popup stack (ComPopupManager). At its start it
// finds the shared signals and the back-key service, moves its children onto its scale canvas, runs
// Init and ShowPopup (the "popup_open" sound and the scale and alpha entrance on unscaled time) and
// tells popupShowSignal its key; once the entrance has played it takes input (handleBackEvent).
//
// Closing: CloseBtnClick (the close button, the back key, the remove-popup signal) acts once while
// the popup takes input: onWillClose, the exit effects, then ClosePopup after the longest effect.
// The remove-popup signal (a scene ends) closes a popup still in its entrance at once.
// ClosePopup sends the popup's analytics event (when it is named), runs onClose, leaves the stack,
// destroys the popup's object and tells popupClosedSignal its key; it runs once however it is
// reached. A popup destroyed any other way (it ends itself, its scene unloads) still leaves the
// stack, so the popup below shows again and the stack never counts a popup that is gone.
//
// Owned by the engine; the manager and whoever opened it keep Refs.

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "framework/services/KernelServices.h"
#include "game/ui/PrePopHideType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"
#include "runtime/tween/Ease.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Graphic;
} // namespace engine
namespace studio {
class MirraPopupShowSignal;
class MirraPopupClosedSignal;
class MirraRemovePopupSignal;
class MirraUIButtonClickSignal;
class MirraUINormalButton;
} // namespace studio

namespace game {

class ComPopupBase;
class ComPopupManager;

// What a popup works out and is given once it runs; a copy (Instantiate) starts without it.
struct ComPopupBaseRun {
    // The longest of the entrance and exit effects, seconds (set when the popup starts).
    float maxAnimTime = 0.0f;

    // --- State ---
    // True while the popup takes input: after its entrance, until a close starts.
    bool handleBackEvent = false;

    // --- Callbacks (each with the popup) ---
    base::Event<ComPopupBase*> onWillShow;
    base::Event<ComPopupBase*> onShowed;
    base::Event<ComPopupBase*> onWillClose;
    base::Event<ComPopupBase*> onClose;
    // Run once each when the entrance has played.
    std::vector<std::function<void()>> ShowUisCompleteAction;
};

struct ComPopupBaseSignals {
    std::shared_ptr<studio::MirraPopupShowSignal> popupShowSignal;
    std::shared_ptr<studio::MirraPopupClosedSignal> popupClosedSignal;
    std::shared_ptr<studio::MirraRemovePopupSignal> m_CloseSignal;
    std::shared_ptr<studio::MirraUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<fw::IBackButtonService> backButtonService;
};

struct ComPopupBaseHeld {
    engine::Ref<engine::Object> _backButtonServiceObject;
    bool _backButtonServiceIsObject = false;
    PrePopHideType _hideType = PrePopHideType::HideAll;
    engine::Ref<ComPopupManager> _manager;
    // What the stack hid of this popup (it shows again only what it hid itself).
    bool _hiddenByStack = false;
    bool _grayHiddenByStack = false;
    bool _listening = false;
    bool _signalsLookedUp = false;
    bool _subscribedToBack = false;
    bool _closing = false;
    bool _closed = false;
    bool _leftStack = false;
    inject::ListenerId _clickListener = 0;
    inject::ListenerId _removeListener = 0;
};

class ComPopupBase : public engine::MonoBehaviour,
                     public fw::IBackButtonListener,
                     public base::FreshOnCopyFields<ComPopupBaseRun>,
                     protected base::FreshOnCopyFields<ComPopupBaseSignals>,
                     private base::FreshOnCopyFields<ComPopupBaseHeld> {
    HF_COMPONENT(ComPopupBase, "game::ComPopupBase")
public:
    ComPopupBase() = default;
    ComPopupBase(const ComPopupBase&) = default;
    ~ComPopupBase() override;

    // --- Template settings ---
    // The stack key: the template's name or path (set when the popup is shown).
    std::string popupKey;
    // Kept above the other popups: never hidden by one shown later, not placed under the popup root.
    bool forceOnTop = false;
    // False: the back key never closes this popup.
    bool forceHandleBackEvent = true;
    // Plays "popup_open" when it shows.
    bool needAudio = true;
    // The body that grows in and the group of the close button; either may be unset.
    engine::Ref<engine::CanvasGroup> scaleCanvas;
    engine::Ref<engine::CanvasGroup> closeBtnParentCanvas;
    // The dimmed background; HideGrayBg popups above it hide it, a close clears it.
    engine::Ref<engine::Graphic> grayBg;
    bool useScaleEffect = true;
    float scaleAniTime = 0.35f;
    tween::Ease scaleShowType = tween::Ease::OutBack;
    tween::Ease scaleHideType = tween::Ease::InBack;
    engine::Vector3 toScale = engine::Vector3::one();
    bool useAlphaEffect = true;
    float alphaAniTime = 0.2f;
    tween::Ease alphaShowType = tween::Ease::InQuad;
    tween::Ease alphaHideType = tween::Ease::OutQuad;

    // --- Analytics of the close ---
    std::string m_DDNAPopupName;
    // Preferred over m_DDNAPopupName when set.
    std::string gameDDNAPopupStringName;
    analytics::DDNAPopupResult m_DDNAPopupResult = analytics::DDNAPopupResult::Close;
    game::GameDDNAPopupSpend m_GameDDNAPopupSpend;
    game::GameDDNAPopUpData::Parameters m_DDNAParamters;
    // Above 0: opened by the game's own queue rather than by the player.
    int autoOpenType = 0;
    bool IsAutoOpen() const { return autoOpenType > 0; }
    void set_IsAutoOpen(bool value) { autoOpenType = value ? 1 : 0; }
    // Ignored for an empty key or an empty value.
    void AddDDNAParamters(const std::string& key, std::any value);

    // The stack key (older name).
    const std::string& popupName() const { return popupKey; }
    PrePopHideType hideType() const { return _hideType; }

    // --- Life ---
    virtual void Init() {}
    virtual void ShowPopup();
    virtual void OnShowFinished();
    virtual void ShowUis();
    virtual void HideUis();
    // The popup shows again after the one that hid it closed.
    virtual void OnReShow() {}
    // A button of the popup other than close and back; nothing in the base.
    virtual void ClickChildBtn(const std::string& buttonName) { (void)buttonName; }
    virtual void CloseBtnClick();
    virtual void ClosePopup();
    // Closes at once, without the exit effects and without onWillClose.
    void CloseWithoutAnimation();
    // The same as ClosePopup (older name).
    void Close() { ClosePopup(); }
    // Closes when the back key may (forceHandleBackEvent, touch on, taking input); the key is taken
    // either way.
    virtual bool OnBackButtonPress();
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }
    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    void EnableTouch() { handleBackEvent = true; }
    void DisableTouch() { handleBackEvent = false; }
    // Automated play: the popup ignores input for 1 second, then takes it again.
    engine::Routine ProcessAutoWork();
    // The debug tools' automated play is on (never outside development builds).
    static bool AutoWorkOn();
    bool isClosed() const { return _closed; }

    void Start() override;
    void OnDestroy() override;

protected:
    virtual void AddListeners();
    virtual void RemoveListeners();

private:
    // The back-key service is an engine object bound without ownership; at shutdown it may go
    // before this popup, so it is asked only while it lives.
    bool BackButtonServiceAlive() const;
    friend class ComPopupManager;
    void PrepareCanvas();
    void OnUIButtonClick(studio::MirraUINormalButton* button);
    void LeaveStack();
    // Called by the manager when the popup is pushed: the signals are looked up and the scene's
    // remove-popup signal is listened to from then on, so a popup hidden or closed before its first
    // frame still sends its closed signal and still leaves with its scene.
    void OnPushed();
    void LookUpSignals();
    void ListenToRemoveSignal();
    void StopListeningToRemoveSignal();
};

} // namespace game
