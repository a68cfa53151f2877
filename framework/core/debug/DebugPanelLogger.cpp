#include "framework/core/debug/DebugPanelLogger.h"

namespace fw {

std::shared_ptr<DebugPanelLogger> DebugPanelLogger::Install() {
    auto logger = std::make_shared<DebugPanelLogger>();
    logger->m_DefaultLogHandler = engine::Debug::logHandler();
    engine::Debug::set_logHandler(logger);
    return logger;
}

void DebugPanelLogger::LogFormat(engine::LogType type, const engine::Object* context,
                                 const std::string& message) {
    if (m_DefaultLogHandler) {
        m_DefaultLogHandler->LogFormat(type, context, message);
    }
    OnLogEvent.Raise(type, context, message);
}

void DebugPanelLogger::LogException(const std::exception& exception, const engine::Object* context) {
    if (m_DefaultLogHandler) {
        m_DefaultLogHandler->LogException(exception, context);
    }
}

void DebugPanelLogger::Uninstall() {
    if (engine::Debug::logHandler().get() == this) {
        engine::Debug::set_logHandler(m_DefaultLogHandler);
    }
}

} // namespace fw
