#pragma once
// ResultStatus: the outcome of a remote-configuration request. Remote configuration's own type,
// kept apart from the game-server client's status of the same name (whose values differ).

namespace platform {

enum class ResultStatus { Completed = 0, Failed = 1, Cancelled = 2 };

// "Completed", "Failed" or "Cancelled".
constexpr const char* ResultStatusName(ResultStatus status) {
    switch (status) {
    case ResultStatus::Completed:
        return "Completed";
    case ResultStatus::Failed:
        return "Failed";
    case ResultStatus::Cancelled:
        return "Cancelled";
    }
    return "Unknown";
}

} // namespace platform
