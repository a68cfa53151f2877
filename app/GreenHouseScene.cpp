// The greenhouse scene: its scene manager, which lays out the field's plots, and the way back to the
// map in the top left corner of the scene's screen canvas.
#include "game/map/GreenHouseSceneManager.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "studio/ui/MirraUINormalButton.h"

namespace {

void BuildGreenHouse() {
    engine::GameObject::Create("SceneManager")->AddComponent<game::GreenHouseSceneManager>();
    constexpr engine::Vector2 kBackSize{160.0f, 160.0f};
    constexpr float kBackInset = 200.0f;
    auto* ui = engine::GameObject::Create("GreenHouseUi");
    game::SceneUiCanvas::Make(ui);
    auto* back = engine::GameObject::Create("BackBtn", ui->transform());
    game::SceneUiCanvas::Place(back, kBackSize, {0.0f, 1.0f}, {kBackInset, -kBackInset});
    back->AddComponent<studio::MirraUINormalButton>()->set_ButtonID(studio::MirraUIButtonID::Common_Back);
}

} // namespace

HF_SCENE("GreenHouse", -1, [](engine::Scene) { BuildGreenHouse(); })
