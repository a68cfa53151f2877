/*
 * Maps task states and endings to fixed strings for log lines and test messages; a value outside
 * the enum, for example one cast from another integer, gives "Unknown" rather than a null pointer.
 */
#include "framework/core/tasks/TaskState.h"

namespace fw {

const char* ToString(TaskState state) {
    switch (state) {
    case TaskState::Ready:
        return "Ready";
    case TaskState::Started:
        return "Started";
    case TaskState::Paused:
        return "Paused";
    case TaskState::Done:
        return "Done";
    }
    return "Unknown";
}

const char* ToString(TaskEnding ending) {
    switch (ending) {
    case TaskEnding::Cancelled:
        return "Cancelled";
    case TaskEnding::Timeout:
        return "Timeout";
    case TaskEnding::Done:
        return "Done";
    case TaskEnding::Exception:
        return "Exception";
    }
    return "Unknown";
}

} // namespace fw
