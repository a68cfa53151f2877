/*
 * Rebuilds the map's event icons from the active events. LoadUI first removes the icons of an
 * earlier call, then creates a named child button for each event with a popup id and notes the
 * event id in the same order.
 */
#include "online/liveops/GameBETipButtonControl.h"

#include "game/ui/ComPopupManager.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BELogger.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"

#include <string>

HF_REGISTER_COMPONENT(online::GameBETipButtonControl)

namespace online {

void GameBETipButtonControl::LoadUI() {
    engine::Transform* root = transform();
    // Counts down so that the indices still to visit stay right even if a destroyed child leaves
    // the list at once.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        // Searching from position 0 matches only at the start of the name: "BETip_12" is removed,
        // while children with other names stay.
        if (child->name().rfind(kIconPrefix, 0) == 0) {
            engine::Object::Destroy(child);
        }
    }
    m_IconEventIds.clear();
    for (const auto& event : BEEventControl::Instance()->m_EventData.m_ActiveDataList) {
        if (event.popupId.empty()) {
            continue;
        }
        auto* icon = engine::GameObject::Create(kIconPrefix + std::to_string(event.beParentEventID));
        icon->transform()->SetParent(root, false);
        auto* button = icon->AddComponent<engine::Button>();
        // The listener needs its own copy, because the event list can change before the player
        // taps.
        const std::string popup = event.popupId;
        button->onClick().AddListener([popup] {
            if (game::ComPopupManager* popups = game::ComPopupManager::Instance()) {
                popups->ShowPopupWithPrefab(popup);
            }
        });
        m_IconEventIds.push_back(event.beParentEventID);
    }
    BELogger::Log("map icons for " + std::to_string(m_IconEventIds.size()) + " events");
}

} // namespace online
