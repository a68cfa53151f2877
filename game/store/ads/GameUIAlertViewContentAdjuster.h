#pragma once
// GameUIAlertViewContentAdjuster: lays out the game's own alert view, which the plug-in manager
// shows for native-style alerts: a title, a message and one or two buttons (one button stands
// centred, two stand apart by buttonOffsetX each way). Owned by the engine; it lives on the alert's
// template.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
class Transform;
}

namespace game {

class GameUIAlertViewContentAdjuster : public engine::MonoBehaviour {
    HF_COMPONENT(GameUIAlertViewContentAdjuster, "game::GameUIAlertViewContentAdjuster")

public:
    GameUIAlertViewContentAdjuster() = default;
    GameUIAlertViewContentAdjuster(const GameUIAlertViewContentAdjuster&) = default;

    // Each button's label sits inside its button object (the label's parent).
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> buttonOne;
    engine::Ref<engine::Text> buttonTwo;
    int buttonOffsetX = 112;

    void UpdateContent(const std::string& titleText, const std::string& messageText, const std::string& firstText,
                       const std::string& secondText);
    // The plug-in manager's alert filler: lays out the adjuster on the opened alert view (or below
    // it); a view without one keeps its template texts, logged.
    static void FillAlertView(engine::Transform& view, const std::string& titleText, const std::string& messageText,
                              const std::string& firstText, const std::string& secondText);
};

} // namespace game
