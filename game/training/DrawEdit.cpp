/*
 * Switches one shared flag by two buttons and colours them to match. Awake hooks up the clicks,
 * each click goes through SetDrawMode, and ShowMode repaints both buttons from the flag.
 */
#include "game/training/DrawEdit.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Graphic.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::DrawEdit)

namespace game {

namespace {

struct DrawEditMode {
    bool drawEnable = true;
};

// The button's target graphic takes the colour; without one, a graphic on the button's own object
// does.
void PaintButton(engine::Button* button, engine::Color color) {
    if (!button) {
        return;
    }
    if (engine::Graphic* graphic = button->targetGraphic()) {
        graphic->set_color(color);
    } else if (auto* own = button->GetComponent<engine::Graphic>()) {
        own->set_color(color);
    }
}

} // namespace

// Returns a reference into the world's own state, so SetDrawMode writes straight through it.
bool& DrawEdit::DrawEnable() {
    return studio::detail::World<DrawEditMode>().drawEnable;
}

void DrawEdit::Awake() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    // The callbacks hold a ref, not this, so a click after the component is gone does nothing.
    engine::Ref<DrawEdit> self(this);
    if (engine::Button* draw = m_ButtonDraw.get()) {
        m_DrawListener = draw->onClick().AddListener([self] {
            if (self) {
                self->SetDrawMode(true);
            }
        });
    }
    if (engine::Button* click = m_ButtonClick.get()) {
        m_ClickListener = click->onClick().AddListener([self] {
            if (self) {
                self->SetDrawMode(false);
            }
        });
    }
    ShowMode();
}

void DrawEdit::OnDestroy() {
    if (engine::Button* draw = m_ButtonDraw.get()) {
        draw->onClick().RemoveListener(m_DrawListener);
    }
    if (engine::Button* click = m_ButtonClick.get()) {
        click->onClick().RemoveListener(m_ClickListener);
    }
}

void DrawEdit::SetDrawMode(bool draw) {
    // The flag is written first because ShowMode reads it back.
    DrawEnable() = draw;
    ShowMode();
}

void DrawEdit::ShowMode() {
    const bool draw = DrawEnable();
    PaintButton(m_ButtonDraw.get(), draw ? engine::Color::red() : engine::Color::white());
    PaintButton(m_ButtonClick.get(), draw ? engine::Color::white() : engine::Color::red());
}

} // namespace game
