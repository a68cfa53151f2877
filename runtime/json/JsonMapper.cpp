#include "runtime/json/JsonMapper.h"

#include <fmt/format.h>

namespace json {

std::string JsonError::ToString() const {
    if (position != NoPosition) {
        return fmt::format("JSON syntax error at byte {}: {}", position, message);
    }
    return fmt::format("JSON error at {}: {}", path.empty() ? "$" : path, message);
}

namespace {
// Finds where nesting first goes deeper than MaxDepth, outside strings; npos when it never does.
std::size_t FindTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string ShortParserMessage(const std::string& what) {
    // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
    auto colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}
} // namespace

JsonResult<Tree> ParseTree(std::string_view text) {
    if (auto deep = FindTooDeep(text); deep != std::string_view::npos) {
        return JsonError{deep, "", fmt::format("nesting deeper than {} levels", MaxDepth)};
    }
    try {
        return Tree::parse(text.begin(), text.end());
    } catch (const Tree::parse_error& e) {
        std::size_t position = e.byte == 0 ? 0 : e.byte - 1; // nlohmann counts from 1
        return JsonError{position, "", ShortParserMessage(e.what())};
    } catch (const Tree::exception& e) {
        return JsonError{0, "", ShortParserMessage(e.what())};
    }
}

std::string Dump(const Tree& tree) {
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

namespace detail {

const char* KindName(const Tree& value) {
    switch (value.type()) {
    case Tree::value_t::null:
        return "null";
    case Tree::value_t::object:
        return "an object";
    case Tree::value_t::array:
        return "an array";
    case Tree::value_t::string:
        return "a string";
    case Tree::value_t::boolean:
        return "a boolean";
    case Tree::value_t::number_integer:
    case Tree::value_t::number_unsigned:
        return "an integer";
    case Tree::value_t::number_float:
        return "a number";
    case Tree::value_t::binary:
        return "binary data";
    case Tree::value_t::discarded:
        return "a discarded value";
    }
    return "an unknown value";
}

JsonError ToJsonError(ReadError&& error) {
    return JsonError{JsonError::NoPosition, "$" + error.path, std::move(error.message)};
}

} // namespace detail
} // namespace json
