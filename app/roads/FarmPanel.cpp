#include "app/roads/FarmPanel.h"

#include "app/roads/FarmEconomyRoad.h"

#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/anim/StateMachineBehaviour.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/resources/Resources.h"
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
// The frames of the script, counted from the panel's first update: the economy is looked at once the start has refreshed it, then the
// player taps the feed button and, after its tween, the gift button.
constexpr int kEconomyFrame = 20;
constexpr int kTapFrame = 30;
constexpr int kGiftTapFrame = 50;
constexpr int kStoreFrame = 70;
constexpr float kGiftButtonOffset = -200.0f;
} // namespace

void FarmPanel::Awake() {
    if (engine::EventSystem::current() == nullptr) {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    auto* canvas = engine::GameObject::Create("Canvas", transform());
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();

    auto* buttonObject = engine::GameObject::Create("FeedButton", canvas->transform());
    auto* rect = buttonObject->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({240.0f, 96.0f});
    buttonObject->AddComponent<engine::Image>();
    buttonObject->AddComponent<engine::Button>()->onClick().AddListener([this] { OnClicked(); });
    button_ = rect;

    auto* giftObject = engine::GameObject::Create("DailyGiftButton", canvas->transform());
    auto* giftRect = giftObject->AddComponent<engine::RectTransform>();
    giftRect->set_sizeDelta({240.0f, 96.0f});
    giftRect->set_anchoredPosition({0.0f, kGiftButtonOffset});
    giftObject->AddComponent<engine::Image>();
    giftObject->AddComponent<engine::Button>()->onClick().AddListener([] {
        engine::Debug::Log(base::Format("FarmPanel: gift button clicked at frame {0}", engine::Time::frameCount()));
        FarmEconomyRoad::GrantDailyGift();
    });

    auto* horse = engine::GameObject::Create("Horse", transform())->AddComponent<engine::Animator>();
    horse->set_runtimeAnimatorController(
        engine::Resources::Load<engine::RuntimeAnimatorController>("Demo/DemoHorse"));
    horse->stateEvent.Subscribe([](const engine::AnimatorStateEvent& e) {
        if (e.kind == engine::AnimatorStateEvent::Kind::Update) {
            return;
        }
        engine::Debug::Log(
            base::Format("FarmPanel: horse {0} {1} at frame {2}",
                         e.kind == engine::AnimatorStateEvent::Kind::Enter ? "enters" : "leaves", e.stateName,
                         engine::Time::frameCount()));
    });
    horse_ = horse;
}

void FarmPanel::Update() {
    const int frame = ++frames_;
    const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    if (frame == kEconomyFrame) {
        FarmEconomyRoad::LogInventory();
        abRun_ = FarmEconomyRoad::StartABRun();
    } else if (frame == kTapFrame) {
        engine::Debug::Log(
            base::Format("FarmPanel: tapping the feed button at ({0}, {1})", centre.x, centre.y));
        engine::InputSimulator::Tap(centre);
    } else if (frame == kGiftTapFrame) {
        const engine::Vector2 gift{centre.x, centre.y + kGiftButtonOffset};
        engine::Debug::Log(base::Format("FarmPanel: tapping the gift button at ({0}, {1})", gift.x, gift.y));
        engine::InputSimulator::Tap(gift);
    } else if (frame == kStoreFrame) {
        FarmEconomyRoad::BuyInStore();
        done_ = true;
    }
}

void FarmPanel::OnClicked() {
    ++clicks_;
    engine::Debug::Log(
        base::Format("FarmPanel: feed button clicked at frame {0}", engine::Time::frameCount()));
    if (horse_) {
        horse_->SetTrigger("Walk");
    }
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
                base::Format("FarmPanel: button tween done at frame {0}", engine::Time::frameCount()));
        });
}

} // namespace app

HF_REGISTER_COMPONENT(app::FarmPanel)
