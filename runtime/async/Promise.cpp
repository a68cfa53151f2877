#include "runtime/async/Promise.h"

#include "runtime/engine/core/Debug.h"

namespace async::detail {

std::string DescribeError(const std::exception_ptr& error) {
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "a non-standard exception";
    }
}

void LogUnhandledRejection(const std::exception_ptr& error) {
    engine::Debug::LogError("Promise: unhandled rejection: " + DescribeError(error));
}

} // namespace async::detail
