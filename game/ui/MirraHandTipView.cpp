/*
 * Routes class-wide show and hide events to the views whose index matches, and moves the hand with
 * a looping tween sequence. Subscriptions last from OnEnable to OnDisable, while the sequence is
 * keyed to the component, so Show, Hide and OnDestroy can each kill it. Show stores the coordinate
 * space in _local, which Place reads, so the flag has to be set before the first placement.
 */
#include "game/ui/MirraHandTipView.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct HandEvents {
    base::Event<int, bool, const std::vector<engine::Vector3>&> show;
    base::Event<int> hide;
};
HandEvents& MirraHandTipViewEvents() { return studio::detail::World<HandEvents>(); }
} // namespace

base::Event<int, bool, const std::vector<engine::Vector3>&>& MirraHandTipView::handTipShowEvent() {
    return MirraHandTipViewEvents().show;
}

base::Event<int>& MirraHandTipView::handTipHideEvent() { return MirraHandTipViewEvents().hide; }

void MirraHandTipView::OnEnable() {
    _showToken = handTipShowEvent().Subscribe([this](int i, bool local, const std::vector<engine::Vector3>& pts) {
        if (i == index) {
            Show(local, pts);
        }
    });
    _hideToken = handTipHideEvent().Subscribe([this](int i) {
        if (i == index) {
            Hide();
        }
    });
}

void MirraHandTipView::OnDisable() {
    handTipShowEvent().Unsubscribe(_showToken);
    handTipHideEvent().Unsubscribe(_hideToken);
    _showToken = _hideToken = 0;
}

void MirraHandTipView::OnDestroy() { tween::Tween::Kill(this); }

engine::Transform* MirraHandTipView::HandTransform() const {
    engine::GameObject* go = hand.get();
    return go != nullptr ? go->transform() : transform();
}

void MirraHandTipView::Place(engine::Vector3 point) {
    engine::Transform* t = HandTransform();
    if (_local) {
        t->set_localPosition(point);
    } else {
        t->set_position(point);
    }
}

void MirraHandTipView::Show(bool localPositions, const std::vector<engine::Vector3>& points) {
    // Without this a repeated Show would leave two sequences pulling at the same hand.
    tween::Tween::Kill(this);
    _showing = true;
    _local = localPositions;
    if (engine::GameObject* go = hand.get()) {
        go->SetActive(true);
    }
    if (points.empty()) {
        return;
    }
    Place(points.front());
    // A single point leaves the hand standing there; a sequence needs somewhere to go.
    if (points.size() < 2) {
        return;
    }
    engine::Ref<engine::Transform> t(HandTransform());
    auto sequence = tween::Tween::Sequence();
    // Starts at 1 because Place has already put the hand on point 0. Three points give two steps
    // of 0.5 s, so one pass takes 1 s.
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto getter = [t, localPositions] {
            return t ? (localPositions ? t->localPosition() : t->position()) : engine::Vector3::zero();
        };
        auto setter = [t, localPositions](engine::Vector3 v) {
            if (t) {
                localPositions ? t->set_localPosition(v) : t->set_position(v);
            }
        };
        sequence.Append(tween::Tween::To(getter, setter, points[i], kStepTime));
    }
    const engine::Vector3 first = points.front();
    engine::Ref<MirraHandTipView> self(this);
    // Each pass ends by putting the hand back on the first point, where the first step begins.
    sequence.AppendCallback([self, first] {
        if (self) {
            self->Place(first);
        }
    });
    sequence.SetLoops(-1).SetUpdate(true).SetTarget(this).SetLink([t] { return t.IsAlive(); });
}

void MirraHandTipView::Hide() {
    tween::Tween::Kill(this);
    _showing = false;
    // With no hand set, hiding only stops the motion: the view's own object stays active and keeps
    // its subscriptions.
    if (engine::GameObject* go = hand.get()) {
        go->SetActive(false);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::MirraHandTipView)
