/*
 * Assembles a UI event as a value that the caller may extend before sending. CreateClick and
 * Create differ only in the action text; both go through Build, which also records the scene that
 * is active at that moment. Nothing here calls Send, which is left to the caller.
 */
#include "game/core/analytics/GameDDNAUIInteraction.h"

#include "runtime/engine/scenes/SceneManager.h"

namespace game {

namespace {

GameDDNAUIInteraction Build(const std::string& action, const std::string& uiName, const std::string& uiType) {
    GameDDNAUIInteraction data;
    data.AddEventData("UIAction", action);
    data.AddEventData("UIName", uiName);
    data.AddEventData("UIType", uiType);
    data.AddEventData("UILocation", GameDDNAUIInteraction::CurrentLocation());
    data.AddBaseParameters();
    return data;
}

} // namespace

std::string GameDDNAUIInteraction::CurrentLocation() {
    return engine::SceneManager::GetActiveScene().name();
}

GameDDNAUIInteraction GameDDNAUIInteraction::CreateClick(const std::string& uiName,
                                                         const std::string& uiType) {
    return Build("Click", uiName, uiType);
}

GameDDNAUIInteraction GameDDNAUIInteraction::Create(int actionType, const std::string& uiName,
                                                    const std::string& uiType) {
    return Build(actionType == 1 ? "click" : "impression", uiName, uiType);
}

GameDDNAUIInteraction& GameDDNAUIInteraction::Add(const std::string& key, const std::string& value) {
    // An empty key or value is skipped silently, so optional values can be added in one chain
    // without checks.
    if (!key.empty() && !value.empty()) {
        AddEventData(key, value);
    }
    return *this;
}

} // namespace game
