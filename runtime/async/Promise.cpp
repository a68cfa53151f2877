/*
 * Writes the failure of a rejected promise to the log as text, for PromiseCore's destructor and
 * the handler Done adds.
 */
#include "runtime/async/Promise.h"

#include "runtime/base/ExceptionText.h"
#include "runtime/engine/core/Debug.h"

namespace async::detail {

std::string DescribeError(const std::exception_ptr& error) {
    return base::ExceptionText(error);
}

void LogUnhandledRejection(const std::exception_ptr& error) {
    engine::Debug::LogError("Promise: unhandled rejection: " + DescribeError(error));
}

} // namespace async::detail
