#pragma once
// Small tween helpers shared by the stable's scene pieces: local height, local pose, the alpha of
// a UI group and a progress bar's fill, each tied to the object so that a destroyed object ends its tween. Zero seconds sets
// the value at once.

#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"

#include <functional>

namespace engine {
class CanvasGroup;
class Image;
class Transform;
} // namespace engine

namespace game::stabletween {

void LocalY(engine::Transform* t, float y, float seconds, tween::Ease ease, const void* target,
            std::function<void()> done = {});
void LocalScale(engine::Transform* t, engine::Vector3 scale, float seconds, tween::Ease ease,
                std::function<void()> done = {});
void LocalMove(engine::Transform* t, engine::Vector3 position, float seconds, tween::Ease ease);
void LocalRotate(engine::Transform* t, engine::Vector3 euler, float seconds, tween::Ease ease);
void Alpha(engine::CanvasGroup* group, float alpha, float seconds);
// A progress image that empties at once and fills up to 1 over the seconds: a finished set's bar.
void RefillFromEmpty(engine::Image* image, float seconds);

} // namespace game::stabletween
