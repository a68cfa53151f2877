#pragma once
// Thrown by the throwing Parse and ToString(format) forms when a text or a format is malformed,
// as the original's FormatException was. Every such call has a Try form that returns a result
// instead; code that handles outside input uses those.

#include <stdexcept>
#include <string>

namespace base {

class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace base
