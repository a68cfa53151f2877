#include "runtime/base/Format.h"

#include "runtime/base/Number.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"

namespace base {

Result<std::string> FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
    case Kind::Null:
        return std::string();
    case Kind::Bool:
        return std::string(u_ != 0 ? "True" : "False");
    case Kind::Char:
        return std::string(1, static_cast<char>(u_));
    case Kind::Signed:
        return FormatInteger(i_, format, bits_);
    case Kind::Unsigned:
        return FormatUnsigned(u_, format, bits_);
    case Kind::Single:
        return FormatSingle(f_, format);
    case Kind::Double:
        return FormatDouble(d_, format);
    case Kind::Text:
        return ownsText_ ? owned_ : std::string(text_);
    case Kind::DateTime:
        return dateTime_.TryFormat(format);
    case Kind::TimeSpan:
        return timeSpan_.TryFormat(format);
    case Kind::Custom:
        return custom_(object_, format);
    }
    return std::string();
}

namespace {

// Characters as a reader sees them: UTF-8 continuation bytes do not count.
std::size_t VisibleLength(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

Failure Bad(std::string_view format, std::size_t at, const char* why) {
    return Fail("Format: " + std::string(why) + " at position " + std::to_string(at) + " in \"" +
                std::string(format) + "\"");
}

} // namespace

Result<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    const std::size_t n = format.size();
    std::size_t i = 0;
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return Bad(format, i, "unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t itemStart = i;
        ++i;
        // Index.
        if (i >= n || !detail::IsDigit(format[i])) {
            return Bad(format, itemStart, "an item must start with an argument index");
        }
        std::size_t index = 0;
        while (i < n && detail::IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            if (index >= 1000000) {
                return Bad(format, itemStart, "argument index too large");
            }
            ++i;
        }
        if (index >= args.size()) {
            return Fail("Format: index " + std::to_string(index) + " is beyond the " +
                        std::to_string(args.size()) + " argument(s) of \"" + std::string(format) + "\"");
        }
        while (i < n && format[i] == ' ') {
            ++i;
        }
        // Alignment.
        bool leftAlign = false;
        std::size_t width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') {
                ++i;
            }
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || !detail::IsDigit(format[i])) {
                return Bad(format, itemStart, "an alignment must be a number");
            }
            while (i < n && detail::IsDigit(format[i])) {
                width = width * 10 + static_cast<std::size_t>(format[i] - '0');
                if (width >= 1000000) {
                    return Bad(format, itemStart, "alignment too large");
                }
                ++i;
            }
            while (i < n && format[i] == ' ') {
                ++i;
            }
        }
        // Item format, where "{{" and "}}" stand for braces.
        std::string itemFormat;
        if (i < n && format[i] == ':') {
            ++i;
            while (true) {
                if (i >= n) {
                    return Bad(format, itemStart, "unterminated item");
                }
                char f = format[i];
                if (f == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        itemFormat.push_back('{');
                        i += 2;
                        continue;
                    }
                    return Bad(format, i, "unexpected '{' in an item format");
                }
                if (f == '}') {
                    if (i + 1 < n && format[i + 1] == '}') {
                        itemFormat.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                itemFormat.push_back(f);
                ++i;
            }
        }
        if (i >= n || format[i] != '}') {
            return Bad(format, itemStart, "unterminated item");
        }
        ++i;
        Result<std::string> text = args[index].ToString(itemFormat);
        if (!text.ok()) {
            return Fail("Format: item " + std::to_string(index) + " of \"" + std::string(format) +
                        "\": " + text.error());
        }
        std::size_t len = VisibleLength(text.value());
        if (len < width && !leftAlign) {
            out.append(width - len, ' ');
        }
        out += text.value();
        if (len < width && leftAlign) {
            out.append(width - len, ' ');
        }
    }
    return out;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    Result<std::string> r = TryFormatArgs(format, args);
    if (!r.ok()) {
        engine::Debug::LogError(r.error());
        return std::string(format);
    }
    return std::move(r).value();
}

} // namespace base
