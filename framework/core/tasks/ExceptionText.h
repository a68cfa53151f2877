#pragma once
// Texts the framework's log lines print about C++ types: a type's demangled name
// ("fw::EnumerableAction::Action<std::any>"), and, in place of a stack trace, which C++ exceptions
// do not carry, the exception's dynamic type.

#include <exception>
#include <string>
#include <typeinfo>

namespace fw {

std::string DemangledTypeName(const std::type_info& type);
std::string StackTraceText(const std::exception& error);

} // namespace fw
