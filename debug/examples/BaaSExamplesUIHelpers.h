#pragma once
// BaaSExamplesUIHelpers: the small helpers every game-server example screen uses: result records as
// output text, null-safe access to optional controls, button binding, the client logger, the shared
// sign line, reading a sign mode from a drop-down and running an output step when a task ends.

#include "debug/examples/BaaSExamplesUIBase.h"
#include "online/client/BaaSManager.h"
#include "online/client/IResultInfo.h"
#include "runtime/async/Task.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Toggle.h"

#include <functional>
#include <memory>
#include <string>

namespace debug {

// A result record as output text; "null" when there is none.
inline std::string BaaSExamplesUIText(const std::shared_ptr<const online::IResultInfo>& record) {
    return record ? record->ToString() : "null";
}

inline bool BaaSExamplesUIDone(const std::shared_ptr<const online::IResultInfo>& record) {
    return record && record->Status() == online::ResultStatus::Completed;
}

inline const char* BaaSExamplesUIBool(bool value) { return value ? "True" : "False"; }

inline std::string BaaSExamplesUIField(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

inline void BaaSExamplesUISetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (field) field->set_text(text);
}

inline bool BaaSExamplesUIToggle(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

inline void BaaSExamplesUIBind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (button) button->onClick().AddListener(std::move(handler));
}

inline online::Logger& BaaSExamplesUILogger() { return online::BaaSManager::Instance()->Logger(); }

inline std::string BaaSExamplesUISignLine(online::SignMode mode, bool explicitly, const char* what,
                                          const std::shared_ptr<const online::IResultInfo>& record) {
    return "sign mode: " + online::SignModeName(mode) + ", explicitly: " + BaaSExamplesUIBool(explicitly) + ", " +
           what + " " + BaaSExamplesUIText(record);
}

// The sign mode the drop-down shows. When its caption names none, `report` gets
// "sign mode <caption> is invalid" and the answer is false.
inline bool BaaSExamplesUITryGetSignMode(const engine::Dropdown* dropdown, online::SignMode& mode,
                                         const std::function<void(const std::string&)>& report) {
    const std::string caption = BaaSExamplesUIBase::Caption(dropdown);
    auto parsed = BaaSExamplesParseEnum<online::SignMode>(caption);
    if (!parsed) {
        report("sign mode " + caption + " is invalid");
        return false;
    }
    mode = *parsed;
    return true;
}

// Runs the output step when the task ends with a result and the screen is still there; an exception
// ends the handler silently.
template <class Screen, class T, class F>
void BaaSExamplesUIWhenDone(engine::Ref<Screen> self, const async::Task<T>& task, F onResult) {
    task.ContinueWith([self, onResult](const async::Task<T>& done) {
        if (!self || !done.IsCompletedSuccessfully()) return;
        onResult(done.Result());
    });
}

} // namespace debug
