#pragma once
// DebugPanelLogger: an engine log handler that puts itself in front of the handler it replaces,
// passes every call on to it unchanged and hands each formatted message to the receivers of
// OnLogEvent (exceptions only reach the replaced handler). The debug panel makes one and owns it;
// the engine holds it as its handler while it is installed. LogFormat runs on whatever thread logs,
// so receivers must hand their work to the main thread themselves.
#include "framework/core/tasks/AtomicEvent.h"
#include "runtime/engine/core/Debug.h"

#include <memory>
#include <string>

namespace fw {

class DebugPanelLogger : public engine::ILogHandler, public std::enable_shared_from_this<DebugPanelLogger> {
public:
    // Makes a logger over the engine's current handler and makes it the engine's handler.
    static std::shared_ptr<DebugPanelLogger> Install();

    void LogFormat(engine::LogType type, const engine::Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const engine::Object* context) override;

    // Puts the replaced handler back when this logger is still the engine's handler; otherwise
    // leaves the chain alone (this logger then only forwards).
    void Uninstall();

    AtomicEvent<engine::LogType, const engine::Object*, std::string> OnLogEvent;
    const std::shared_ptr<engine::ILogHandler>& defaultLogHandler() const { return m_DefaultLogHandler; }

private:
    std::shared_ptr<engine::ILogHandler> m_DefaultLogHandler;
};

} // namespace fw
