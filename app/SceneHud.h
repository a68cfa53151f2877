#pragma once
// SceneHud: the heads-up display of the scenes other than the map (which builds its own, with its
// buttons): the coin, gem, energy and experience bars and the mission control, on an object "Hud"
// under the scene's root, so the scene's rewards and prices reach their bars. Stateless.

namespace engine {
class GameObject;
}

namespace app {

class SceneHud {
public:
    static void Create(engine::GameObject* parent);
};

} // namespace app
