#pragma once
// PickGoddsItem: one goods item lying beside the free-ride trail. A tap sends it flying to the
// rider's hand, where it goes into the saddle bag (PackManager); what does not fit bounces back
// and lies beside the trail again, carrying what was refused. The scene owns the items' objects
// (the engine frees them); the bag is the one bound in the game context.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class PickGoddsItem : public engine::MonoBehaviour {
    HF_COMPONENT(PickGoddsItem, "game::PickGoddsItem")

public:
    void FixedUpdate() override;
    static constexpr const char* kTemplatePath = "pickGoods";

    PickGoddsItem() = default;
    PickGoddsItem(const PickGoddsItem& other)
        : engine::MonoBehaviour(other), GoodsType(other.GoodsType), Count(other.Count) {}

    // A new item of the goods under the parent: from the template "pickGoods" when it is
    // registered, else a bare object.
    static PickGoddsItem* Create(const std::string& goodsName, engine::Transform* parent);

    // The tent-shaped arc from start to end: start twice, `degree` points rising to `height` at the
    // middle, `degree` points falling, end twice (2 * degree + 4 points).
    static std::vector<engine::Vector3> CalculatePath(engine::Vector3 start, engine::Vector3 end, float height,
                                                      int degree);

    // Starts the homing flight to the target; an item already flying or resetting ignores it.
    void FlyToTarget(engine::Transform* target);
    bool flying() const { return _flying; }
    bool inReset() const { return _inReset; }

    std::string GoodsType;
    int Count = 1;


private:
    // Refused by the bag: invisible for 1.2 s, then back where it can be tapped.
    void SetReset();
    void Arrive();

    engine::Ref<engine::Transform> flyTarget;
    bool _flying = false;
    bool _inReset = false;
    float flyTime = 0.0f;
    float curFlyTime = 0.0f;
    float targetDistance = 0.0f;
    float resetLeft = 0.0f;
    engine::Vector3 resetPosition;
};

} // namespace game
