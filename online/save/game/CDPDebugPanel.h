#pragma once
// CDPDebugPanel: a tester's window on the cross-device store: a key (starting at "cdpState"), a
// value and a mode (get, or set in mode 1). Run stores the value under the key in set mode and
// shows the key's stored value otherwise; an empty key does nothing. A mode change puts the mode's
// name on the run button and empties the value. It talks to the store directly, not through the
// game's record. Development builds only: in any other build the panel hides itself and Run does
// nothing. Owned by the engine, on the debug layer's object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
} // namespace engine

namespace online {

class CDPDebugPanel : public engine::MonoBehaviour {
    HF_COMPONENT(CDPDebugPanel, "online::CDPDebugPanel")
public:
    CDPDebugPanel() = default;
    CDPDebugPanel(const CDPDebugPanel& other)
        : engine::MonoBehaviour(other), _modeDropdown(other._modeDropdown), _keyField(other._keyField),
          _valueField(other._valueField), _runButtonLabel(other._runButtonLabel) {}

    engine::Ref<engine::Dropdown> _modeDropdown;
    engine::Ref<engine::InputField> _keyField;
    engine::Ref<engine::InputField> _valueField;
    engine::Ref<engine::Text> _runButtonLabel;

    void Start() override;
    void OnModeChanged(int index);
    bool IsSetMode() const;
    void Run();
};

} // namespace online
