/*
 * Connects a mode dropdown, key and value fields and a button label to the cross-device store. The
 * dropdown's callback only refreshes the form; Run asks the dropdown for its mode at the moment of
 * the press, so no copy of the mode is kept here. Widgets that are not set are skipped.
 */
#include "online/save/game/CDPDebugPanel.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "online/save/game/CDPControl.h"
#include "platform/publishing/LMKCrossDevicePersistency.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(online::CDPDebugPanel)

namespace online {

void CDPDebugPanel::Start() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::InputField* key = _keyField.get()) {
        key->set_text(CDPControl::REMOTE_DATA_KEY);
    }
    if (engine::Dropdown* modes = _modeDropdown.get()) {
        // The listener holds a Ref and tests it, so a mode change that comes after the panel is
        // gone does nothing.
        engine::Ref<CDPDebugPanel> self(this);
        modes->onValueChanged().AddListener([self](int index) {
            if (self) {
                self->OnModeChanged(index);
            }
        });
    }
}

void CDPDebugPanel::OnModeChanged(int index) {
    engine::Dropdown* modes = _modeDropdown.get();
    // With two options, index 0 or 1 renames the button; -1 or 2 leaves the label alone, yet the
    // value is still emptied below.
    if (engine::Text* label = _runButtonLabel.get(); label != nullptr && modes != nullptr && index >= 0 &&
                                                     index < static_cast<int>(modes->options().size())) {
        label->set_text(modes->options()[static_cast<std::size_t>(index)].text);
    }
    if (engine::InputField* value = _valueField.get()) {
        value->set_text("");
    }
}

bool CDPDebugPanel::IsSetMode() const {
    const engine::Dropdown* modes = _modeDropdown.get();
    // Without a dropdown the panel counts as being in get mode, so Run cannot write.
    return modes != nullptr && modes->value() == 1;
}

void CDPDebugPanel::Run() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    const std::string key = _keyField ? _keyField->text() : std::string();
    if (key.empty()) {
        return;
    }
    engine::InputField* value = _valueField.get();
    if (IsSetMode()) {
        // With no value field, set mode stores an empty string under the key.
        platform::LMKCrossDevicePersistency::SetObjectForKey(value != nullptr ? value->text() : std::string(), key);
    } else if (value != nullptr) {
        // A key with no stored value shows as empty, just like one that holds "".
        value->set_text(platform::LMKCrossDevicePersistency::ObjectForKey(key).value_or(""));
    }
}

} // namespace online
