#pragma once
// StylePlaneControl: the style read-out of the dress-up step: the style of the outfit the game
// record saves for rider and horse beside the style of what the avatars try on now (red below the
// saved one, green otherwise). The dress-up step gives it the avatars and asks for a refresh after
// every change; the refresh runs on the next frame. Its button opens the style skill popup. Owned
// by the engine; it lives with the dress-up step.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class GameRoleControl;

// The avatars a StylePlaneControl reads and what it last showed; a clone of its template starts without
// them.
struct StylePlaneControlRun {
    std::vector<engine::Ref<GameRoleControl>> m_roles;
    bool needUpdate = false;
    // The background's width after the last refresh.
    float backgroundWidth = 0.0f;
};

class StylePlaneControl : public engine::MonoBehaviour,
                          public base::FreshOnCopyFields<StylePlaneControlRun> {
    HF_COMPONENT(StylePlaneControl, "game::StylePlaneControl")
public:
    static constexpr float kEqualMargin = 130.0f;
    static constexpr float kDifferentMargin = 150.0f;

    StylePlaneControl() = default;
    StylePlaneControl(const StylePlaneControl& other);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> savedStyleText;
    // The marker beside the saved style (its first child).
    engine::Ref<engine::GameObject> savedMarker;
    engine::Ref<engine::Text> currentStyleText;
    engine::Ref<engine::GameObject> background;

    void SetRoles(const std::vector<GameRoleControl*>& roles);
    // The refresh runs on the next frame.
    void UpdateStyleUi() { needUpdate = true; }
    void DoUpdateStyleUi();
    // The style of the outfit the record saves for rider and horse, and of what the avatars wear.
    static int SavedStyle();
    int CurrentStyle() const;
    void ClickButton();

    void Update() override;

protected:
    void Awake() override;
};

} // namespace game
