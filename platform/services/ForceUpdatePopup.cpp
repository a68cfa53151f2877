/*
 * Builds the update prompt and takes it through an animated opening, button or back-key input and
 * an animated close. Create stores the mandatory flag and the end action; Start then wires the
 * controls in SetUp and plays the opening in Show. OnCancel and OnBack both go through Close,
 * whose animation finishes by destroying the object and running the end action. The _isShowed flag
 * opens that path only after the opening has finished, and OnDestroy undoes the back-key mode of
 * an optional prompt.
 */
#include "platform/services/ForceUpdatePopup.h"

#include "framework/services/BackButtonService.h"
#include "platform/services/ForceUpdateEvent.h"
#include "platform/services/ForceUpdateUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(platform::ForceUpdatePopup)

namespace platform {

namespace {

// The service is held as a plain engine object, so each use casts it back; a missing object or one
// of another type gives null, which the callers test.
fw::BackButtonService* ForceUpdatePopupBackService(const engine::Ref<engine::Object>& ref) {
    return dynamic_cast<fw::BackButtonService*>(ref.get());
}

// The target may be destroyed during the 0.32 seconds of the tween, so the getter, the setter and
// the link each test it.
tween::TweenHandle ForceUpdatePopupScale(engine::Ref<engine::GameObject> target, engine::Vector3 to, tween::Ease ease,
                                         std::function<void()> done) {
    return tween::Tween::To([target] { return target ? target->transform()->localScale() : engine::Vector3::one(); },
                     [target](engine::Vector3 s) {
                         if (target) {
                             target->transform()->set_localScale(s);
                         }
                     },
                     to, ForceUpdatePopup::kTweenTime)
        .SetEase(ease)
        .SetLink([target] { return static_cast<bool>(target); })
        .OnComplete([done] {
            if (done) {
                done();
            }
        });
}

} // namespace

ForceUpdatePopup* ForceUpdatePopup::Create(bool mandatory, std::function<void()> endAction) {
    auto* popup = studio::MirraLoad::InstantiateOrCreate<ForceUpdatePopup>(kResourcePath, nullptr,
                                                                            studio::MirraLoad::TransStayOption::Non);
    if (popup == nullptr) {
        ForceUpdateUtil::Log(studio::LogUtil::LogLevel::Warning, "ForceUpdatePopup->Create", "can NOT create popup");
        return nullptr;
    }
    popup->gameObject()->set_name("ForceUpdatePopup");
    engine::Object::DontDestroyOnLoad(popup->gameObject());
    // SetUp and PopupName read this flag, so it must be in place before Start runs.
    popup->_mandatory = mandatory;
    popup->_endAction = std::move(endAction);
    return popup;
}

const char* ForceUpdatePopup::PopupName() const {
    return ForceUpdateEvent::EventPopupName(_mandatory);
}

engine::GameObject* ForceUpdatePopup::ScaleTarget() {
    return scaleParent ? scaleParent.get() : gameObject();
}

void ForceUpdatePopup::Start() {
    SetUp();
    Show();
}

void ForceUpdatePopup::SetUp() {
    auto service = studio::MirraRoot::TryGetInstance<fw::IBackButtonService>();
    _backButtonService = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(service.get()));
    if (auto* back = ForceUpdatePopupBackService(_backButtonService)) {
        // Exclusive: the other listeners stop hearing the back key while the prompt is up.
        back->SetEnable(false);
        // Remembers that this prompt switched the service, so OnDestroy switches back only what
        // was changed here.
        _exclusive = true;
        // A mandatory prompt takes the exclusive mode but subscribes nothing, which is why the
        // back key then does nothing.
        if (!_mandatory) {
            engine::Ref<ForceUpdatePopup> self(this);
            _backSubscription = back->OnBackAction().SubscribeScoped([self] {
                if (self) {
                    self->OnBack();
                }
            });
        }
    }
    engine::Ref<ForceUpdatePopup> self(this);
    if (auto* ok = buttonOk.get()) {
        ok->onClick().AddListener([self] {
            if (self) {
                self->OnOK();
            }
        });
    }
    if (auto* cancel = buttonCancel.get()) {
        if (_mandatory) {
            cancel->gameObject()->SetActive(false);
        } else {
            cancel->onClick().AddListener([self] {
                if (self) {
                    self->OnCancel();
                }
            });
        }
    }
    // Start of the opening animation: flat in x and y, with z kept at 1. Without a scaleParent,
    // Show animates this object from whatever scale it has.
    if (auto* parent = scaleParent.get()) {
        parent->transform()->set_localScale(engine::Vector3(0, 0, 1));
    }
}

void ForceUpdatePopup::Show() {
    ForceUpdateEvent::RecordUiInteractionEvent(PopupName(), false);
    engine::Ref<ForceUpdatePopup> self(this);
    // An earlier tween is stopped first, as two running at once would both write the same scale.
    _tween.Kill();
    _tween = ForceUpdatePopupScale(engine::Ref<engine::GameObject>(ScaleTarget()), engine::Vector3::one(), tween::Ease::OutBack,
                          [self] {
                              if (self) {
                                  self->_isShowed = true;
                              }
                          });
}

void ForceUpdatePopup::OnOK() {
    ForceUpdateEvent::RecordUiInteractionEvent(std::string(PopupName()) + "_Update", true);
    ShowAppStore();
}

void ForceUpdatePopup::OnCancel() {
    // The event is sent only for an accepted close. A first tap records "UpdatePromptPopup_Later";
    // a second tap during the closing animation gets false and records nothing.
    if (Close()) {
        ForceUpdateEvent::RecordUiInteractionEvent(std::string(PopupName()) + "_Later", true);
    }
}

void ForceUpdatePopup::OnBack() {
    if (Close()) {
        ForceUpdateEvent::RecordUiInteractionEvent(std::string(PopupName()) + "_Close", true);
    }
}

bool ForceUpdatePopup::Close() {
    if (_mandatory || !_isShowed) {
        return false;
    }
    // Cleared before the animation starts, so a tap or back key during it cannot start a second
    // close or run the end action twice.
    _isShowed = false;
    engine::Ref<ForceUpdatePopup> self(this);
    _tween.Kill();
    _tween = ForceUpdatePopupScale(engine::Ref<engine::GameObject>(ScaleTarget()), engine::Vector3(0, 0, 1),
                          tween::Ease::InBack, [self] {
                              ForceUpdatePopup* me = self.get();
                              if (me == nullptr) {
                                  return;
                              }
                              // Taken out before the object is destroyed, because the member goes
                              // with it. The explicit null is needed since a moved-from
                              // std::function has an unspecified state.
                              std::function<void()> end = std::move(me->_endAction);
                              me->_endAction = nullptr;
                              engine::Object::Destroy(me->gameObject());
                              // Runs last, from the local copy, so the callback may do anything
                              // without relying on this popup.
                              if (end) {
                                  end();
                              }
                          });
    return true;
}

void ForceUpdatePopup::ShowAppStore() {
    engine::Application::OpenURL(StoreUrl);
}

void ForceUpdatePopup::OnDestroy() {
    // Drops the back-key listener before the service is switched back for the others.
    _backSubscription = {};
    if (!_mandatory && _exclusive) {
        if (auto* back = ForceUpdatePopupBackService(_backButtonService)) {
            back->SetEnable(true);
        }
    }
}

} // namespace platform
