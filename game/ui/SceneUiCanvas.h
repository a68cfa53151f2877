#pragma once
// SceneUiCanvas: the screen canvas a scene's own buttons stand on (and a popup kept above the popup
// root). It is drawn by the UI camera (the popup manager's, which outlives the scenes) at its sorting
// order (a scene's below the popups), scaled from the popups' reference
// size, with a raycaster, so a finger at a button's place on the screen presses it. Each control
// placed on it gets a rectangle anchored to a point of the screen and a picture a touch hits. A
// static helper; the objects it changes belong to the scene being built.

#include "runtime/engine/math/Vector2.h"

namespace engine {
class Canvas;
class GameObject;
} // namespace engine

namespace game {

class SceneUiCanvas {
public:
    // Below the popups' canvas (100) and above the map's building panels (50).
    static constexpr int kSortingOrder = 60;

    // Makes `go` such a canvas (once; a canvas already there is kept) and answers it.
    static engine::Canvas* Make(engine::GameObject* go, int sortingOrder = kSortingOrder);
    // Gives the control a rectangle of `size` at `at` (reference units) from the point `anchor` of
    // its parent's rectangle ((0, 0) the bottom left, (1, 1) the top right) and, when it has no
    // graphic, a picture a touch hits.
    static void Place(engine::GameObject* control, engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 at = {});
    // A scene's way back: a square button near the top left corner of the screen (the top right one
    // for a second way back).
    enum class Corner { TopLeft, TopRight };
    static void PlaceBack(engine::GameObject* back, Corner corner = Corner::TopLeft);
};

} // namespace game
