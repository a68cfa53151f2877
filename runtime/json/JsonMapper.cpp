/*
 * Turns JSON text into trees and writes values back as compact text. Parsing first scans the raw
 * text for nesting depth, then tries FastParse, and goes to nlohmann's parser only when that
 * declines. Writing runs through TextWriter, which appends to the caller's string and hands
 * fractions and non-ASCII strings to an nlohmann serializer bound to that same string, so both
 * kinds of output land in order. The last helpers supply the wording and path of errors raised by
 * the record readers in the header.
 */
#include "runtime/json/JsonMapper.h"

#include "runtime/json/FastParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace json {

std::string JsonError::ToString() const {
    // The position alone picks the form: a syntax error prints its offset and ignores the path,
    // and NoPosition selects the path form, with an empty path shown as "$".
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
                // Skips the escaped character, so the quote in \" does not end the string and
                // brackets after it still count as text.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth is raised before the test, so MaxDepth nested containers pass and the next
            // opening bracket is the one whose offset is returned.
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
    // Keeps what follows the first ": ", dropping the exception id and the line and column; a text
    // without that separator is returned whole.
    return colon == std::string::npos ? what : what.substr(colon + 2);
}
} // namespace

JsonResult<Tree> ParseTree(std::string_view text) {
    // Runs before either parser, so neither is given text nested deeper than MaxDepth.
    if (auto deep = FindTooDeep(text); deep != std::string_view::npos) {
        return JsonError{deep, "", fmt::format("nesting deeper than {} levels", MaxDepth)};
    }
    // A false result is not yet an error: the text is parsed again below, and that parser decides
    // whether it is valid and supplies the message.
    if (Tree tree; FastParse(text, tree)) {
        return tree;
    }
    try {
        return Tree::parse(text.begin(), text.end());
    } catch (const Tree::parse_error& e) {
        // Byte 5 becomes offset 4. Zero stays zero, because subtracting would wrap to NoPosition
        // and ToString would then report a path instead of a syntax error.
        std::size_t position = e.byte == 0 ? 0 : e.byte - 1; // nlohmann counts from 1
        return JsonError{position, "", ShortParserMessage(e.what())};
    } catch (const Tree::exception& e) {
        // Other nlohmann exceptions, such as a number out of range, carry no byte, so 0 is used to
        // keep the syntax error form.
        return JsonError{0, "", ShortParserMessage(e.what())};
    }
}

nlohmann::json ParseDocument(std::string_view text) {
    if (FindTooDeep(text) != std::string_view::npos) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (nlohmann::json document; FastParse(text, document)) {
        return document;
    }
    // With exceptions turned off, nlohmann returns a discarded value for bad text, the same result
    // as the depth check above.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

std::string Dump(const Tree& tree) {
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

namespace detail {

// nlohmann's own serializer, so trees, numbers and the strings this writer does not escape itself
// come out exactly as Dump writes them.
struct TextWriter::Serializer {
    explicit Serializer(std::string& out)
        : serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
                     json::Tree::error_handler_t::replace) {}
    nlohmann::detail::serializer<json::Tree> serializer;
};

TextWriter::TextWriter(std::string& out) : out_(out) {}

// Defined here because unique_ptr needs the complete Serializer type to delete it, and the header
// only declares it.
TextWriter::~TextWriter() = default;

TextWriter::Serializer& TextWriter::serializer() {
    // Created on first need and then kept, so output without fractions or non-ASCII strings never
    // pays for it.
    if (!serializer_) {
        serializer_ = std::make_unique<Serializer>(out_);
    }
    return *serializer_;
}

void TextWriter::WriteTree(const json::Tree& tree) {
    // Strings, integers and the containers of a tree are written here as the serializer writes
    // them; fractions (their shortest form) and anything else stay the serializer's.
    switch (tree.type()) {
    case json::Tree::value_t::null:
        Null();
        return;
    case json::Tree::value_t::boolean:
        Bool(tree.get_ref<const bool&>());
        return;
    case json::Tree::value_t::number_integer:
        Signed(tree.get_ref<const json::Tree::number_integer_t&>());
        return;
    case json::Tree::value_t::number_unsigned:
        // Kept apart from the signed case: values above the signed 64-bit maximum would otherwise
        // come out negative.
        Unsigned(tree.get_ref<const json::Tree::number_unsigned_t&>());
        return;
    case json::Tree::value_t::string:
        String(tree.get_ref<const std::string&>());
        return;
    case json::Tree::value_t::array: {
        Raw('[');
        bool first = true;
        for (const json::Tree& item : tree) {
            if (!first) {
                Raw(',');
            }
            first = false;
            WriteTree(item);
        }
        Raw(']');
        return;
    }
    case json::Tree::value_t::object: {
        Raw('{');
        bool first = true;
        // Uses iterators because key() is needed; an ordered tree yields its members in insertion
        // order.
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            if (!first) {
                Raw(',');
            }
            first = false;
            String(it.key());
            Raw(':');
            WriteTree(it.value());
        }
        Raw('}');
        return;
    }
    default:
        serializer().serializer.dump(tree, false, false, 0);
        return;
    }
}

void TextWriter::Signed(long long value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
}

void TextWriter::Unsigned(unsigned long long value) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
}

void TextWriter::Double(double value) {
    // A tree made from a double holds a float, so WriteTree passes it to the serializer, which
    // writes NaN and infinity as null.
    WriteTree(json::Tree(value));
}

void TextWriter::String(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Whole-text passes the compiler vectorises: long texts (saves, stored documents) cost about
    // a copy, not a branch per character.
    unsigned char special = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        special |= static_cast<unsigned char>((c < 0x20) | (c == '"') | (c == '\\') | (c >= 0x80));
    }
    if (special == 0) {
        // Nothing to escape (most names and texts): the quotes and the bytes in one step.
        const std::size_t at = out_.size();
        // With 5 bytes already written and the text "ab", the string grows to 9 and the quotes go
        // to indexes 5 and 8. The text must not point into the output string, since growing it can
        // move the buffer.
        out_.resize(at + size + 2);
        char* to = out_.data() + at;
        to[0] = '"';
        std::memcpy(to + 1, text.data(), size);
        to[size + 1] = '"';
        return;
    }
    unsigned char high = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Only bytes of 0x80 and above have the top bit, so the combined value reaches 0x80
        // exactly when one of them is present.
        high |= bytes[i];
    }
    if (high >= 0x80) {
        // UTF-8 (and its replacement when invalid) is the serializer's business.
        serializer().serializer.dump(json::Tree(std::string(text)), false, false, 0);
        return;
    }
    static constexpr char hex[] = "0123456789abcdef";
    constexpr std::size_t kBlock = 32;
    out_.reserve(out_.size() + size + 2);
    out_.push_back('"');
    std::size_t run = 0; // the first byte not written yet
    for (std::size_t block = 0; block < size; block += kBlock) {
        const std::size_t end = std::min(size, block + kBlock);
        unsigned char escapes = 0;
        for (std::size_t i = block; i < end; ++i) {
            escapes |= static_cast<unsigned char>((bytes[i] < 0x20) | (bytes[i] == '"') | (bytes[i] == '\\'));
        }
        if (escapes == 0) {
            // The run start stays where it is, so the bytes of a skipped block are copied by a
            // later append.
            continue;
        }
        for (std::size_t i = block; i < end; ++i) {
            const unsigned char c = bytes[i];
            if (c >= 0x20 && c != '"' && c != '\\') {
                continue;
            }
            // Flushes the plain bytes before the escape and restarts the run after it. For a"b,
            // index 1 appends a, sets the run to 2 and writes \"; the b is left for the final
            // append.
            out_.append(text.data() + run, i - run);
            run = i + 1;
            switch (c) {
            case '"':
                out_.append("\\\"");
                break;
            case '\\':
                out_.append("\\\\");
                break;
            case '\b':
                out_.append("\\b");
                break;
            case '\f':
                out_.append("\\f");
                break;
            case '\n':
                out_.append("\\n");
                break;
            case '\r':
                out_.append("\\r");
                break;
            case '\t':
                out_.append("\\t");
                break;
            default:
                out_.append("\\u00");
                out_.push_back(hex[c >> 4]);
                out_.push_back(hex[c & 0xf]);
            }
        }
    }
    // Writes what follows the last escape, which is nothing when the text ends with one.
    out_.append(text.data() + run, size - run);
    out_.push_back('"');
}

} // namespace detail

namespace detail {

// The names carry their article because the readers place them directly after "found ".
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
    // Readers build the path from the inside out, so ".missions[2].count" arrives complete and
    // only needs the "$"; an error at the root has an empty path and becomes "$".
    return JsonError{JsonError::NoPosition, "$" + error.path, std::move(error.message)};
}

} // namespace detail
} // namespace json
