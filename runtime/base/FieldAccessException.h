#pragma once
// Thrown when code reaches a field that is not in force, as the original's FieldAccessException
// was; value holders raise it only when their owner asks them to check.

#include <stdexcept>
#include <string>

namespace base {

class FieldAccessException : public std::runtime_error {
public:
    explicit FieldAccessException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace base
