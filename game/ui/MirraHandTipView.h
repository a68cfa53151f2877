#pragma once
// MirraHandTipView: the pointing hand of the guides. Guides ask for hand N to move along some
// points (local positions of the hand's parent, or world positions) and to go away again through
// the class-wide events, which belong to the running engine's world; each hand view listens for its
// own index while it is enabled. Owned by the engine; it lives with its object.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// What a MirraHandTipView holds once it runs; a clone of its template starts without it.
struct MirraHandTipViewHeld {
    bool _showing = false;
    bool _local = true;
    base::EventToken _showToken = 0;
    base::EventToken _hideToken = 0;
};

class MirraHandTipView : public engine::MonoBehaviour, private base::FreshOnCopyFields<MirraHandTipViewHeld> {
    HF_COMPONENT(MirraHandTipView, "game::MirraHandTipView")
public:
    // Seconds from one point to the next.
    static constexpr float kStepTime = 0.5f;

    MirraHandTipView() = default;
    MirraHandTipView(const MirraHandTipView&) = default;

    int index = 0;
    // The hand that shows and moves (a child, so the view keeps listening while it is hidden); the
    // view's own object moves when none is set.
    engine::Ref<engine::GameObject> hand;

    // (index, local positions, points).
    static base::Event<int, bool, const std::vector<engine::Vector3>&>& handTipShowEvent();
    // (index).
    static base::Event<int>& handTipHideEvent();

    bool isShowing() const { return _showing; }

    // Shows the hand at the first point and loops it along the others; no points: it only shows.
    void Show(bool localPositions, const std::vector<engine::Vector3>& points);
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Transform* HandTransform() const;
    void Place(engine::Vector3 point);
};

} // namespace game
