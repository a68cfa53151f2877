#pragma once
// The text of a caught exception, for log lines: what() of a standard exception, a fixed text for
// anything else that was thrown, and "no error" for an empty pointer.

#include <exception>
#include <string>

namespace base {

std::string ExceptionText(const std::exception_ptr& error);

} // namespace base
