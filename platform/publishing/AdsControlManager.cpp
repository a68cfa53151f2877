/*
 * Turns the parameters into typed JSON text and gives it to the binding, logging each stage. The
 * steps run in order: refuse empty input, convert, measure, send. Anything that stops the way
 * leaves the previous configuration in force, because the binding is called last.
 */
#include "platform/publishing/AdsControlManager.h"

#include "platform/publishing/AdsControlBinding.h"
#include "platform/publishing/AdsControlUtil.h"

#include <exception>
#include <typeinfo>

namespace platform {

void AdsControlManager::UpdatePopupConfiguration(const json::Tree* parameters) {
    using Level = studio::LogUtil::LogLevel;
    const std::string key = "AdsControlManager->UpdatePopupConfiguration";
    if (parameters == nullptr || !parameters->is_object() || parameters->empty()) {
        AdsControlUtil::Log(Level::Warning, key, "empty config json");
        return;
    }
    // Covers conversion, writing and the binding's call, so a standard exception from any of them
    // ends in the log and not in the caller.
    try {
        // The replace handler writes a substitute character for invalid UTF-8; the default handler
        // would throw and lose the update.
        AdsControlUtil::Log(Level::Verbose, key,
                            "origin config json: " +
                                parameters->dump(2, ' ', false, json::Tree::error_handler_t::replace));
        std::optional<json::Tree> inDepth = AdsControlUtil::ToInDepthJsonObject(parameters);
        const std::string text =
            inDepth ? inDepth->dump(2, ' ', false, json::Tree::error_handler_t::replace) : std::string();
        // Measures the indented text in bytes; exactly 262144 still passes.
        if (text.size() > kMaxConfigBytes) {
            AdsControlUtil::Log(Level::Error, key,
                                "exception: [ArgumentException]the configuration is longer than " +
                                    std::to_string(kMaxConfigBytes) + " bytes");
            return;
        }
        AdsControlUtil::Log(Level::Info, key, "in-depth config json: " + text);
        AdsControlBinding::Instance()->UpdatePopupConfiguration(text);
        AdsControlUtil::Log(Level::Info, key, "update end");
    } catch (const std::exception& e) {
        AdsControlUtil::Log(Level::Error, key,
                            std::string("exception: [") + typeid(e).name() + "]" + e.what());
    }
}

} // namespace platform
