#pragma once
// DrawEdit: a debug switch between drawing and clicking modes, shown by two buttons (the chosen one
// red, the other white). The mode is the process-wide DrawEnable flag (true at start); nothing reads
// it yet. Development builds only: elsewhere the component does nothing. Owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Button;
}

namespace game {

// What a DrawEdit holds once it runs; a clone of its template starts without it.
struct DrawEditHeld {
    std::uint64_t m_DrawListener = 0;
    std::uint64_t m_ClickListener = 0;
};

class DrawEdit : public engine::MonoBehaviour, private base::FreshOnCopyFields<DrawEditHeld> {
    HF_COMPONENT(DrawEdit, "game::DrawEdit")

public:
    DrawEdit() = default;
    DrawEdit(const DrawEdit&) = default;

    engine::Ref<engine::Button> m_ButtonDraw;
    engine::Ref<engine::Button> m_ButtonClick;

    // The mode for the running engine's world; true (drawing) in a new world.
    static bool& DrawEnable();

    void Awake() override;
    void OnDestroy() override;
    void SetDrawMode(bool draw);

private:
    void ShowMode();
};

} // namespace game
