#pragma once
// ForceUpdatePopup: the update prompt. OK opens the game's store page and leaves the prompt up; an
// optional prompt also closes by its cancel button or the back key once its show animation has
// ended, which ends the check. A mandatory prompt has no cancel button, ignores the back key and
// never closes. While it is up the back-button service is in exclusive mode. Owned by the engine
// (it survives scene loads and destroys itself when closed).

#include "runtime/base/Event.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace fw {
class BackButtonService;
}

namespace platform {

class ForceUpdatePopup : public engine::MonoBehaviour {
    HF_COMPONENT(ForceUpdatePopup, "platform::ForceUpdatePopup")
public:
    static constexpr const char* kResourcePath = "force_update/ForceUpdatePopup";
    static constexpr float kTweenTime = 0.32f;
    // The game's page in the platform's app store (a setting of the build).
    static constexpr const char* StoreUrl = "https://play.google.com/store/apps/details?id=com.lpx.horsefarm";

    ForceUpdatePopup() = default;
    // A copy (for templates) keeps the parts, not the running state.
    ForceUpdatePopup(const ForceUpdatePopup& other)
        : engine::MonoBehaviour(other), scaleParent(other.scaleParent), buttonOk(other.buttonOk),
          buttonCancel(other.buttonCancel) {}

    static ForceUpdatePopup* Create(bool mandatory, std::function<void()> endAction);

    engine::Ref<engine::GameObject> scaleParent;
    engine::Ref<engine::Button> buttonOk;
    engine::Ref<engine::Button> buttonCancel;

    void OnOK();
    void OnCancel();
    void OnBack();
    // Refused (false) while mandatory or before the show animation ended.
    bool Close();
    void ShowAppStore();

    bool IsMandatory() const { return _mandatory; }
    bool IsShowed() const { return _isShowed; }

    void Start() override;
    void OnDestroy() override;

private:
    void SetUp();
    void Show();
    engine::GameObject* ScaleTarget();
    const char* PopupName() const;

    bool _mandatory = false;
    std::function<void()> _endAction;
    bool _isShowed = false;
    bool _exclusive = false;
    engine::Ref<engine::Object> _backButtonService;
    base::Subscription _backSubscription;
    tween::TweenHandle _tween;
};

} // namespace platform
