/*
 * Builds and fills the speech bubble. Build makes the object with its name, content and choice
 * row; SetLine writes the two texts, and SetChoices discards the old buttons and makes new ones,
 * each with its index in its click listener. A press runs the callback given to SetChoices, which
 * may replace the buttons in turn. The template at the end builds the same bubble without a
 * parent.
 */
#include "game/ui/DialogUnit.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace game {

DialogUnit* DialogUnit::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("DialogUnit", parent);
    auto* unit = root->AddComponent<DialogUnit>();
    unit->NameText = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
    unit->Content = engine::GameObject::Create("Content", root->transform())->AddComponent<engine::Text>();
    unit->ChoiceRoot = engine::GameObject::Create("Choices", root->transform())->transform();
    return unit;
}

void DialogUnit::SetLine(const std::string& speakerName, const std::string& text) {
    if (engine::Text* name = NameText.get()) {
        name->set_text(speakerName);
        name->gameObject()->SetActive(!speakerName.empty());
    }
    if (engine::Text* content = Content.get()) {
        content->set_text(text);
    }
}

void DialogUnit::SetChoices(const std::vector<std::string>& captions, std::function<void(int)> onPick) {
    for (const auto& ref : m_ChoiceButtons) {
        if (engine::Button* button = ref.get()) {
            engine::Object::Destroy(button->gameObject());
        }
    }
    m_ChoiceButtons.clear();
    m_OnPick = std::move(onPick);
    // Without a choice row the buttons go directly under the bubble.
    engine::Transform* root = ChoiceRoot.get() != nullptr ? ChoiceRoot.get() : transform();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* go = engine::GameObject::Create("Choice_" + std::to_string(i), root);
        // One below the other, so that a tap reaches each choice.
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({700.0f, 120.0f});
        // The buttons sit at y 0, -150, -300 and so on; with a height of 120 each, 30 stays free
        // between neighbours.
        rect->set_anchoredPosition({0.0f, -150.0f * static_cast<float>(i)});
        go->AddComponent<engine::Text>()->set_text(captions[i]);
        auto* button = go->AddComponent<engine::Button>();
        // The listener keeps a Ref and its own copy of the index, since neither the loop variable
        // nor the bubble need outlive this call.
        const engine::Ref<DialogUnit> self(this);
        const int index = static_cast<int>(i);
        button->onClick().AddListener([self, index] {
            DialogUnit* unit = self.get();
            // The pick may end the dialog and rebuild the row, so the callback is taken first.
            if (unit != nullptr && unit->m_OnPick) {
                // Copied, not moved: m_OnPick stays set for a later press, and SetChoices can
                // replace it while the copy is still running.
                std::function<void(int)> pick = unit->m_OnPick;
                pick(index);
            }
        });
        m_ChoiceButtons.emplace_back(button);
    }
}

std::vector<engine::Button*> DialogUnit::ChoiceButtons() {
    std::vector<engine::Button*> shown;
    for (const auto& ref : m_ChoiceButtons) {
        // A button marked for destruction may still resolve through its Ref, so it is left out
        // here explicitly.
        if (engine::Button* button = ref.get(); button != nullptr && !button->IsDestroyPending()) {
            shown.push_back(button);
        }
    }
    return shown;
}

} // namespace game

HF_REGISTER_COMPONENT(game::DialogUnit)

HF_TEMPLATE(game::DialogUnit::kTemplatePath, [] { return game::DialogUnit::Build(nullptr)->gameObject(); })
