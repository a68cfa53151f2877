#pragma once
// PromoHelper: makes the promotion panel and popups from their templates under "ddna_push" and
// sends the promotion events. A popup that cannot be made calls its end action at once, so a
// delivery never stops on a missing popup. Static; main thread.

#include "analytics/MirraFlurry.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PromoUiPanel;

class PromoHelper {
public:
    static constexpr const char* RES_ROOT_PATH = "ddna_push";

    // The panel, initialised for the reward kind; null without its template.
    static PromoUiPanel* ShowPanel(const std::string& panelName, const std::string& rewardType);
    // The popup's object under the parent; endAction runs (once) when it is about to close, or at
    // once when it cannot be made (then null is returned).
    static engine::GameObject* ShowPopup(const std::string& popupName, engine::Transform* parent,
                                         std::function<void()> endAction);
    static void SendEvent(const std::string& eventName, const analytics::MirraFlurry::Parameters& params) {
        analytics::MirraFlurry::LogEventDeltaDNA(eventName, params);
    }
};

} // namespace game
