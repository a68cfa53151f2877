#pragma once
// EventMigrationUtil: sends the campaign engine's recorded events to the publisher SDK's
// app-analytics target, where the snake-case event vocabulary lives. Only the sending call is
// here; the parameter mapping grows with the event migrators. Static; main thread only.

#include <any>
#include <cstdint>
#include <map>
#include <string>

namespace platform {

class EventMigrationUtil {
public:
    static constexpr const char* LOG_TAG = "[MW Firebase/Event]";
    // The SDK's app-analytics target bit.
    static constexpr std::int64_t TARGET_APP_ANALYTICS = 4;

    // Logs the event, then sends it to the app-analytics target (neither timed nor internal).
    static void RecordEvent(const std::string& eventName, const std::map<std::string, std::any>* parameters);
};

} // namespace platform
