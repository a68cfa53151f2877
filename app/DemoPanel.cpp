/*
 * Builds a small UI in code and then tests it with a scripted tap. Awake creates the canvas and
 * button, Update injects one tap at the screen centre, and the click comes back through the
 * button's listener to OnClicked. That handler counts the click and starts a scale tween, whose
 * end is logged.
 */
#include "app/DemoPanel.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"

namespace app {

namespace {
// The frame on which the scripted player taps the button.
constexpr int kTapFrame = 30;
} // namespace

void DemoPanel::Awake() {
    // An event system already in the scene is reused, so the panel doesn't add a second one.
    if (engine::EventSystem::current() == nullptr) {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    auto* canvas = engine::GameObject::Create("Canvas", transform());
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();

    auto* buttonObject = engine::GameObject::Create("FeedButton", canvas->transform());
    auto* rect = buttonObject->AddComponent<engine::RectTransform>();
    // Only the size is set, not a position; the scripted tap depends on the button covering the
    // screen centre.
    rect->set_sizeDelta({240.0f, 96.0f});
    buttonObject->AddComponent<engine::Image>();
    buttonObject->AddComponent<engine::Button>()->onClick().AddListener([this] { OnClicked(); });
    button_ = rect;
}

void DemoPanel::Update() {
    // An exact match gives one tap at most. A panel that gets its first Update after frame 30
    // never taps.
    if (engine::Time::frameCount() == kTapFrame) {
        const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
        engine::Debug::Log(
            base::Format("DemoPanel: tapping the feed button at ({0}, {1})", centre.x, centre.y));
        engine::InputSimulator::Tap(centre);
    }
}

void DemoPanel::OnClicked() {
    ++clicks_;
    engine::Debug::Log(
        base::Format("DemoPanel: feed button clicked at frame {0}", engine::Time::frameCount()));
    // The tween's callbacks copy this Ref and don't capture the panel, so they stay valid if the
    // panel or button is destroyed while the tween runs. The getter then falls back to a scale of
    // one and the setter does nothing.
    engine::Ref<engine::RectTransform> button = button_;
    tween::Tween::To([button] { return button ? button->localScale() : engine::Vector3::one(); },
                     [button](engine::Vector3 s) {
                         if (button) {
                             button->set_localScale(s);
                         }
                     },
                     engine::Vector3{1.2f, 1.2f, 1.0f}, 0.25f)
        .SetLink([button] { return static_cast<bool>(button); })
        .OnComplete([] {
            engine::Debug::Log(
                base::Format("DemoPanel: button tween done at frame {0}", engine::Time::frameCount()));
        });
}

} // namespace app

HF_REGISTER_COMPONENT(app::DemoPanel)
