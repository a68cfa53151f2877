#pragma once
// What a routine task does when one of its steps raises an error: log it at Error and end with
// Exception (ReportAsError), log it at Notice and end with Exception (Ignore), or let it reach the
// engine's routine runner, which stops the routine without an ending (Raise). TaskFactory offers it
// as TaskFactory::ExceptionHandling.

#include <cstdint>

namespace fw {

enum class TaskExceptionHandling : std::int32_t { ReportAsError = 0, Ignore = 1, Raise = 2 };

} // namespace fw
