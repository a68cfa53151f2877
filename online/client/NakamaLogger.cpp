/*
 * Expands each message of the library and hands the finished text to the shared logger, which is
 * used without a check and so must not be null.
 */
#include "online/client/NakamaLogger.h"

namespace online {

NakamaLogger::NakamaLogger(std::shared_ptr<Logger> logger) : logger_(std::move(logger)) {}

void NakamaLogger::DebugFormat(std::string_view format, Args args) {
    // Debug text goes out unmarked, so in the log it can't be told from info text.
    logger_->Log(LogLevel::Info, base::FormatArgs(format, args));
}
void NakamaLogger::ErrorFormat(std::string_view format, Args args) {
    logger_->Log(LogLevel::Error, base::FormatArgs(format, args));
}
void NakamaLogger::InfoFormat(std::string_view format, Args args) {
    logger_->Log(LogLevel::Info, base::FormatArgs(format, args));
}
void NakamaLogger::WarnFormat(std::string_view format, Args args) {
    logger_->Log(LogLevel::Warning, base::FormatArgs(format, args));
}

} // namespace online
