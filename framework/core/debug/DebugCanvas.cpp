#include "framework/core/debug/DebugCanvas.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/InputField.h"

namespace fw {

void DebugCanvas::Start() {
    inject::View::Start();
    if (engine::GameObject* panel = debugPanel.get()) {
        panel->SetActive(false);
    }
}

void DebugCanvas::ToggleDebugPanel() {
    if (engine::GameObject* panel = debugPanel.get()) {
        panel->SetActive(!panel->activeSelf());
    }
}

void DebugCanvas::SelectPlayerId() {
    engine::InputField* field = playerIdInput.get();
    if (field == nullptr) {
        return;
    }
    const std::string& text = field->text();
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && isBlank(text[from])) {
        ++from;
    }
    while (to > from && isBlank(text[to - 1])) {
        --to;
    }
    std::string trimmed = text.substr(from, to - from);
    field->set_text(trimmed);
    engine::Debug::Log("Debug - set player ID to " + trimmed);
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::DebugCanvas)
