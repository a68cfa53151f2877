/*
 * Fills an alert with its texts and arranges its buttons for one or two choices. FillAlertView
 * finds the adjuster at or below the opened view and passes the texts to UpdateContent, which
 * works on its own label references. An empty second text selects the one-button layout. Labels
 * that are not set are skipped, so the others still get their texts.
 */
#include "game/store/ads/GameUIAlertViewContentAdjuster.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::GameUIAlertViewContentAdjuster)

namespace game {

namespace {

// Gives the object to move or hide for a label: the label's parent, or the label itself when it
// has no parent. Null comes back only for a null label.
engine::Transform* ButtonOf(engine::Text* label) {
    if (label == nullptr) {
        return nullptr;
    }
    engine::Transform* parent = label->transform()->parent();
    return parent != nullptr ? parent : label->transform();
}

} // namespace

void GameUIAlertViewContentAdjuster::UpdateContent(const std::string& titleText, const std::string& messageText,
                                                   const std::string& firstText, const std::string& secondText) {
    if (engine::Text* t = title.get()) {
        t->set_text(titleText);
    }
    if (engine::Text* m = message.get()) {
        m->set_text(messageText);
    }
    engine::Text* first = buttonOne.get();
    engine::Text* second = buttonTwo.get();
    if (first != nullptr) {
        first->set_text(firstText);
    }
    engine::Transform* firstButton = ButtonOf(first);
    engine::Transform* secondButton = ButtonOf(second);
    // The first button goes to x 0 and keeps its y and z.
    if (secondText.empty()) {
        if (secondButton != nullptr) {
            secondButton->gameObject()->SetActive(false);
        }
        if (firstButton != nullptr) {
            engine::Vector3 p = firstButton->localPosition();
            p.x = 0.0f;
            firstButton->set_localPosition(p);
        }
        return;
    }
    if (second != nullptr) {
        second->set_text(secondText);
    }
    if (firstButton == nullptr) {
        return;
    }
    // Both buttons take their y and z from the first one, so they stay level; with an offset of
    // 112 they stand at x -112 and 112.
    const engine::Vector3 base = firstButton->localPosition();
    const float offset = static_cast<float>(buttonOffsetX);
    firstButton->set_localPosition(engine::Vector3{-offset, base.y, base.z});
    if (secondButton != nullptr) {
        // An earlier one-button fill of the same view may have switched this button off.
        secondButton->gameObject()->SetActive(true);
        secondButton->set_localPosition(engine::Vector3{offset, base.y, base.z});
    }
}

void GameUIAlertViewContentAdjuster::FillAlertView(engine::Transform& view, const std::string& titleText,
                                                   const std::string& messageText, const std::string& firstText,
                                                   const std::string& secondText) {
    auto* adjuster = view.GetComponentInChildren<GameUIAlertViewContentAdjuster>(true);
    if (adjuster == nullptr) {
        engine::Debug::LogWarning("GameUIAlertViewContentAdjuster->FillAlertView: the alert view [" +
                                  view.gameObject()->name() + "] has no content adjuster; \"" + titleText +
                                  "\" shows the template's texts");
        return;
    }
    adjuster->UpdateContent(titleText, messageText, firstText, secondText);
}

} // namespace game
