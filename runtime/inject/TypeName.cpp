/*
 * Turns the compiler's type names into readable ones through the C++ ABI demangler, then cuts the
 * leading qualification for the short form. Both ShortTypeName overloads go through the full
 * TypeName first, so they share its fallback to the raw name when demangling fails.
 */
#include "runtime/inject/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace inject {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // Given a null buffer, the demangler allocates the result with malloc, so it must be released
    // with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    return demangled.get();
}

std::string TypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    return demangled.get();
}

namespace {

// Drops every "a::b::" qualification outside template arguments' own qualifications at the top
// level: "game::Outer::Inner<base::X>" -> "Inner<base::X>".
std::string StripQualification(const std::string& full) {
    // Brackets raise depth, so in "a::B<c::D>" only the "::" before B moves start, from 0 to 3,
    // leaving "B<c::D>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace

std::string ShortTypeName(const std::type_info& type) {
    return StripQualification(TypeName(type));
}
std::string ShortTypeName(std::type_index type) {
    return StripQualification(TypeName(type));
}

} // namespace inject
