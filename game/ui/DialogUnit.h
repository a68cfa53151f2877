#pragma once
// DialogUnit: the speech bubble of a story dialog: the speaker's name, the line's text `Content`
// and, for a line that asks, one button per choice. It shows what the dialog player gives it and
// reports a pressed choice by its index. Part of the dialog popup's and the dialog plane's
// hierarchies; owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace game {

// The choices a DialogUnit shows; a clone of its template starts with none of its own.
struct DialogUnitHeld {
    std::vector<engine::Ref<engine::Button>> m_ChoiceButtons;
    std::function<void(int)> m_OnPick;
};

class DialogUnit : public engine::MonoBehaviour, private base::FreshOnCopyFields<DialogUnitHeld> {
    HF_COMPONENT(DialogUnit, "game::DialogUnit")
public:
    // The bubble on its own, for screens that place one themselves.
    static constexpr const char* kTemplatePath = "DialogUnit";

    DialogUnit() = default;
    DialogUnit(const DialogUnit&) = default;

    // Builds a bubble (name, content, choice row) under the parent; for the dialog templates.
    static DialogUnit* Build(engine::Transform* parent);

    engine::Ref<engine::Text> Content;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Transform> ChoiceRoot;

    // Shows a line; an empty name hides the name plate (the narrator speaks).
    void SetLine(const std::string& speakerName, const std::string& text);
    // Replaces the choice buttons by one per caption; a press calls onPick with the caption's index.
    // No captions: no buttons.
    void SetChoices(const std::vector<std::string>& captions, std::function<void(int)> onPick);
    // The choice buttons now shown, in order.
    std::vector<engine::Button*> ChoiceButtons();
};

} // namespace game
