// The mission popup's pointing hand: shown on a row's button, moved with the scrolling list.

#include "game/progress/missions/ComMissionPopup.h"

#include "game/progress/missions/ComMissionItem.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"

#include <cmath>

namespace game {

// A null button leaves everything untouched: no hand, no scroll listener and no automatic click.
// Otherwise the hand is made under the popup, kept in handTipUi for DestoryHandTip, and the scroll
// listener is attached so that scrolling can take it away.
void ComMissionPopup::PointAt(ComMissionItem* item, engine::GameObject* button, const char* buttonName) {
    if (button == nullptr) {
        return;
    }
    engine::GameObject* tip =
        engine::Templates::Has("HandTipPrefab")
            ? engine::Object::Instantiate(engine::Templates::Load("HandTipPrefab"), transform())
            : engine::GameObject::Create("HandTipPrefab", transform());
    // The offset is added to the button's world position, so a button at x 100 puts the hand at x
    // 120.
    tip->transform()->set_position(button->transform()->position() + engine::Vector3(20.0f, 0.0f, 0.0f));
    handTipUi = engine::Ref<engine::GameObject>(tip);
    ListenToScrolling();
    if (globalData && globalData->enableAutoWork) {
        // The delayed callback shares ownership of the hold, so touch stays held for the second
        // after this method returns. Row and name are captured as a Ref and a string copy because
        // neither raw pointer is sure to last that long.
        auto hold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
        engine::Ref<ComMissionItem> row(item);
        const std::string name = buttonName;
        tween::Tween::DelayedCall(1.0f, [hold, row, name] {
            hold->Release();
            if (ComMissionItem* target = row.get()) {
                target->OnChildBtnClick(name);
            }
        });
    }
}

void ComMissionPopup::ListenToScrolling() {
    engine::ScrollRect* scroll = scrollRect.get();
    // A token that is already set means the listener is attached, so repeated PointAt calls don't
    // stack a second one.
    if (scroll == nullptr || m_ScrollListener != base::EventToken{}) {
        return;
    }
    engine::Ref<ComMissionPopup> self(this);
    m_ScrollListener = scroll->onValueChanged().AddListener([self](engine::Vector2 position) {
        if (ComMissionPopup* popup = self.get()) {
            popup->OnScrollRectChanged(position);
        }
    });
}

void ComMissionPopup::StopListeningToScrolling() {
    if (m_ScrollListener == base::EventToken{}) {
        return;
    }
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->onValueChanged().RemoveListener(m_ScrollListener);
    }
    // The token is cleared even when the scroll view is gone; otherwise ListenToScrolling would
    // refuse to attach again.
    m_ScrollListener = {};
}

void ComMissionPopup::OnScrollRectChanged(engine::Vector2) {
    engine::ScrollRect* scroll = scrollRect.get();
    // Movement at a vertical speed of 1 or less is ignored, as is anything before showFinished is
    // set.
    if (!showFinished || scroll == nullptr || std::abs(scroll->velocity().y) <= 1.0f) {
        return;
    }
    // Each qualifying change first uses up dragCount. With dragCount at 2, two changes are
    // absorbed and the third removes the listener and the hand.
    if (dragCount > 0) {
        --dragCount;
        return;
    }
    StopListeningToScrolling();
    DestoryHandTip();
}

void ComMissionPopup::DestoryHandTip() {
    engine::GameObject* tip = handTipUi.get();
    if (tip == nullptr) {
        return;
    }
    // The step moves from 6 to 7 only while a hand exists. Clearing handTipUi below makes a second
    // call return early, so the step isn't touched again.
    if (recordStateModel && recordStateModel->FlowStep() == 6) {
        recordStateModel->set_FlowStep(7);
    }
    engine::Object::Destroy(tip);
    handTipUi = {};
}

} // namespace game
