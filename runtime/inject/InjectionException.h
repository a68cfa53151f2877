#pragma once
// The two kinds of error the injection framework raises. Both are programmer errors or rejected
// runtime bindings, never part of the normal flow of a frame:
// - InjectionException: a key cannot be resolved or created (nothing bound, nothing to create,
//   a circular dependency, a type name that no registered binding pair knows).
// - BinderException: a binding cannot be made as written (malformed runtime-binding text, an
//   unknown option word, an option on a binding that cannot take it).

#include <stdexcept>
#include <string>

namespace inject {

class InjectionException : public std::runtime_error {
public:
    explicit InjectionException(const std::string& message) : std::runtime_error(message) {}
};

class BinderException : public std::runtime_error {
public:
    explicit BinderException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace inject
