#pragma once
// MirraGenericPopupBase: the base of the studio-style popups (stores, editors, the permission popup,
// the scene lock screen). The popup grows its panel from nothing when it starts, plays the show
// sound and tells the show signal; it closes by shrinking back (CloseBtnClick) or at once
// (ClosePopup), which closes its modal view and tells the closed signal and onClose. It answers the
// device back key (the most recently opened popup takes it), the remove-popup signal and clicks of
// the close button. Subclasses override the hooks. Owned by the engine; it lives with its popup.
//
// A popup closes once: a second close request (button, back key, remove signal or code) while it
// is closing or closed does nothing, so the closed signal and onClose run once.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "framework/services/sound/SoundManager.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUIButtonID.h"
#include "studio/ui/MirraUISignals.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace fw {
class AppModalView;
} // namespace fw

namespace studio {

class MirraMainController;
class MirraUINormalButton;

// What a popup is given or finds once it runs; a clone of its template starts without it.
struct MirraGenericPopupBaseRun {
    std::function<void()> onClose;
    std::shared_ptr<MirraPopupShowSignal> popupShowSignal;
    std::shared_ptr<MirraPopupClosedSignal> popupClosedSignal;
    std::shared_ptr<MirraRemovePopupSignal> m_CloseSignal;
    // Found when the popup registers (kept when set before); a popup works without them (no sound,
    // no clicks, no back key) where the context does not bind them.
    std::shared_ptr<fw::SoundManager> soundManagerPop;
    std::shared_ptr<MirraUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<fw::IBackButtonService> backButtonService;
};

struct MirraGenericPopupBaseHeld {
    engine::Ref<MirraMainController> m_MainController; // set by Init
};

struct MirraGenericPopupBaseClosing {
    bool _closing = false;
    bool _closed = false;
    bool _subscribedToBack = false;
    inject::ListenerId _clickListener = 0;
    inject::ListenerId _removeListener = 0;
};

class MirraGenericPopupBase : public fw::GameView,
                              public fw::IBackButtonListener,
                              public base::FreshOnCopyFields<MirraGenericPopupBaseRun>,
                              protected base::FreshOnCopyFields<MirraGenericPopupBaseHeld>,
                              private base::FreshOnCopyFields<MirraGenericPopupBaseClosing> {
    HF_COMPONENT(MirraGenericPopupBase, "studio::MirraGenericPopupBase")
    HF_INJECTABLE(MirraGenericPopupBase, fw::GameView);

public:
    MirraGenericPopupBase() = default;
    MirraGenericPopupBase(const MirraGenericPopupBase&) = default;

    // Set from the popup's template.
    engine::Ref<engine::GameObject> m_ScaleParent;
    engine::Ref<fw::AppModalView> m_ModaleView;
    float mNormalAniTime = 0.5f;
    std::string m_PopupKey;
    bool m_NeedAudio = true;

    HF_INJECT_HELD(std::shared_ptr<MirraPopupShowSignal>, popupShowSignal);
    HF_INJECT_HELD(std::shared_ptr<MirraPopupClosedSignal>, popupClosedSignal);
    HF_INJECT_HELD(std::shared_ptr<MirraRemovePopupSignal>, m_CloseSignal);

    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void set_IgnoreTimeScale(bool value) { m_IgnoreTimeScale = value; }
    // Closing or closed.
    bool isClosing() const { return _closing; }

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }

    virtual void Init();
    virtual void Clean();
    virtual void ShowPopup();
    virtual void OnShowFinished() {}
    // Shrinks the panel, then ClosePopup.
    virtual void CloseBtnClick();
    // Closes the modal view, then tells the closed signal and onClose.
    virtual void ClosePopup();
    // Ignored while the popup's object is not active; else by id or by name.
    virtual void OnUIButtonClick(MirraUINormalButton* button);
    // Popup_Close closes the popup; other ids are ignored.
    virtual void OnButtonClickWithButtonId(MirraUIButtonID id);
    virtual void OnButtonClickWithButtonName(const std::string& name) { (void)name; }
    // Closes while touch is on; the key is handled either way.
    virtual bool OnBackButtonPress();

protected:
    void Start() override;
    void OnDestroy() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void TweenScale(float to, std::function<void()> done);

    bool m_IgnoreTimeScale = true;
};

} // namespace studio
