#pragma once
// ScreenTouch: how a player reaches a control, for the scripted run and for tests that drive a
// screen: a control is found by its path, its rectangle on the screen is read from its canvas and
// camera, and a simulated finger taps its centre through the engine's event system. Whether a tap
// would reach the control is answered from the event system's own raycast, so a control covered by
// another, outside the screen or without a raycast graphic reads as not pressable. A static helper;
// it keeps nothing.

#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class ScreenTouch {
public:
    // The object at `path` below root ("" or "." is root itself); none when it is missing or
    // inactive in the hierarchy.
    static engine::GameObject* Find(engine::Transform* root, const std::string& path);
    // The first active object of that name anywhere in the loaded scenes, then its path below it.
    static engine::GameObject* FindInScenes(const std::string& rootName, const std::string& path = {});

    // The control's rectangle in screen pixels; none when it has no RectTransform or no canvas.
    static std::optional<engine::Rect> ScreenRect(const engine::GameObject* control);
    // The rectangle lies on the screen with a size.
    static bool OnScreen(const engine::Rect& rect);
    // The topmost UI object a pointer at that point would hit; none when nothing.
    static engine::GameObject* TopHit(engine::Vector2 screenPoint);
    // A tap at the centre of the control's rectangle would reach the control (the top hit is the
    // control or lies below it). Explains why not in `why` when it would not.
    static bool Pressable(const engine::GameObject* control, std::string* why = nullptr);
    // Sends a finger tap at the control's centre (press this frame, release the next) when it is
    // pressable; false (with the reason in `why`) when it is not.
    static bool Tap(const engine::GameObject* control, std::string* why = nullptr);
    // The path of the object from its root, for log lines.
    static std::string PathOf(const engine::GameObject* control);
};

} // namespace game
