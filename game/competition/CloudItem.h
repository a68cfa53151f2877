#pragma once
// CloudItem: a cloud drifting sideways over the level-select map; at the map's edge it turns and
// comes back with a new size, transparency and height. Owned by the engine; the level-select
// popup creates a few and they go with it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

// What a CloudItem holds once it runs; a clone of its template starts without it.
struct CloudItemRun {
    float _moveDir = 1.0f;
    float _size = 1.0f;
    float _border = 0.0f;
    engine::Ref<engine::Image> _mainImage;
    engine::Ref<engine::RectTransform> _rectTransform;
};

class CloudItem : public engine::MonoBehaviour,
                  public base::FreshOnCopyFields<CloudItemRun> {
    HF_COMPONENT(CloudItem, "game::CloudItem")
public:
    static constexpr const char* kTemplatePath = "cloud";

    CloudItem() = default;
    CloudItem(const CloudItem&) = default;

    // A cloud under the parent over a map of that width, at a random place and direction.
    static CloudItem* Create(engine::Transform* parent, float gridWidth);

    float _moveSpeed = 30.0f;

    // New scale, alpha and height.
    void Restart();
    // One frame's drift; at the border the direction turns and the cloud restarts.
    void Move(float deltaTime);

    void Update() override;
};

} // namespace game
