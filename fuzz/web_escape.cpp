// Form escaping of URL parts: unescaping any text must not fail, and escaping then unescaping any
// bytes must give them back unchanged, with only safe characters in between.
#include "runtime/engine/web/WebRequest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string unescaped = engine::WebRequest::UnEscapeURL(input);
    if (unescaped.size() > input.size()) {
        std::abort();
    }
    const std::string escaped = engine::WebRequest::EscapeURL(input);
    if (escaped.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()*-._~+%") != std::string::npos) {
        std::abort();
    }
    if (engine::WebRequest::UnEscapeURL(escaped) != input) {
        std::abort();
    }
    return 0;
}
