#pragma once
// PickGoddsItem: one goods item lying beside the free-ride trail. A tap sends it flying to the
// rider's hand, where it goes into the saddle bag (PackManager); what does not fit bounces back:
// invisible for 1.2 s, then dropped beside the rider along a small arc, carrying what was refused.
// The item's sprite faces the ride's camera (LookTarget). The scene owns the items' objects (the
// engine frees them); the bag is the one bound in the game context.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class FreeRiderPlayerContorl;

// What a PickGoddsItem holds once it runs; a clone of its template starts without it.
struct PickGoddsItemHeld {
    engine::Ref<engine::Transform> flyTarget;
    bool _flying = false;
    bool _inReset = false;
    float flyTime = 0.0f;
    float curFlyTime = 0.0f;
    float targetDistance = 0.0f;
    float resetLeft = -1.0f;
    float _dropTime = -1.0f;
    std::vector<engine::Vector3> _dropPath;
};

class PickGoddsItem : public engine::MonoBehaviour, private base::FreshOnCopyFields<PickGoddsItemHeld> {
    HF_COMPONENT(PickGoddsItem, "game::PickGoddsItem")

public:
    static constexpr const char* kTemplatePath = "pickGoods";
    static constexpr const char* kGoodsLayer = "Good";

    PickGoddsItem() = default;
    PickGoddsItem(const PickGoddsItem&) = default;

    // The ride's camera object, set and cleared by the scene manager.
    static engine::Ref<engine::Transform>& LookTarget();

    // A new item of the goods under the parent: from the template "pickGoods" when it is
    // registered, else a bare object; the goods' icon when the icon map names one.
    static PickGoddsItem* Create(const std::string& goodsName, engine::Transform* parent);

    // The tent-shaped arc from start to end: start twice, `degree` points rising to `height` at the
    // middle, `degree` points falling, end twice (2 * degree + 4 points).
    static std::vector<engine::Vector3> CalculatePath(engine::Vector3 start, engine::Vector3 end,
                                                      float height, int degree);
    // A point on the spline through the path's points (the doubled ends are its end controls), t in
    // [0, 1].
    static engine::Vector3 PointOnPath(const std::vector<engine::Vector3>& path, float t);

    // Flying: trail on, not tappable; at rest: tappable.
    void ControlEffect(bool show);
    // Starts the homing flight to the target; an item already flying or resetting ignores it.
    void FlyToTarget(engine::Transform* target);
    void SetReset();
    void ResetPosition();
    // Drops the item from the rider's bag to a point beside and ahead of the rider.
    void SetRandomPos(FreeRiderPlayerContorl* rider);
    // 3 to 5 units ahead of the root along the camera's forward, 2 to a random side, on the ground.
    engine::Vector3 GetDropPosition(engine::Transform* root) const;
    void DoPlaySound() const;
    bool flying() const { return _flying; }
    bool inReset() const { return _inReset; }
    bool dropping() const { return _dropTime >= 0.0f; }

    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::GameObject> _trail;
    engine::Ref<engine::ParticleSystem> _effect;
    std::string GoodsType;
    int Count = 1;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Arrive();
    void Drop(FreeRiderPlayerContorl* rider, bool sound);
};

} // namespace game
