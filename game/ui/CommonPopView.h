#pragma once
// CommonPopView: the short tip bubble of a scene ("CommonPop": a line of text that goes away by
// itself). At most one shows at a time; the bubble that awakens becomes the current one. Scenes
// release it when they end so that a tip never outlives its scene. Owned by the engine; the
// current bubble is held by Ref per engine world.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class CommonPopView : public engine::MonoBehaviour {
    HF_COMPONENT(CommonPopView, "game::CommonPopView")
public:
    CommonPopView() = default;
    CommonPopView(const CommonPopView& other) : engine::MonoBehaviour(other) {}

    // The showing bubble, or none.
    static CommonPopView* Current();
    // Closes the showing bubble (its whole object); nothing when none shows.
    static void Release();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
