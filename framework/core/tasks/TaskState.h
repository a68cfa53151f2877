#pragma once
// The lifecycle of a task and the four ways a run of it can end. Every task reports exactly one
// ending per run to its done handlers; IsOk tells success (Done) from the three failures.

#include <cstdint>

namespace fw {

enum class TaskState : std::int32_t { Ready = 0, Started = 1, Paused = 2, Done = 3 };

enum class TaskEnding : std::int32_t { Cancelled = 0, Timeout = 1, Done = 2, Exception = 3 };

struct TaskStateExtensions {
    // Started or Paused.
    static bool IsRunning(TaskState state) {
        return state == TaskState::Started || state == TaskState::Paused;
    }
    static bool IsDone(TaskState state) { return state == TaskState::Done; }
};

struct TaskEndingExtensions {
    // Only Done is a success; Cancelled, Timeout and Exception are failures.
    static bool IsOk(TaskEnding ending) { return ending == TaskEnding::Done; }
};

// Member names ("Ready", "Timeout"...), as log lines print them.
const char* ToString(TaskState state);
const char* ToString(TaskEnding ending);

} // namespace fw
