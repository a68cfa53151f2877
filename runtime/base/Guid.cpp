/*
 * Makes random guids and turns guids into text and back. TryFormat and ParseResult do the work and
 * report a bad format or text as a failed Result; ToString(format) and Parse turn that failure
 * into a FormatException, and TryParse into false. Bytes are kept in text order, so both
 * directions walk the array from front to back with no byte swapping.
 */
#include "runtime/base/Guid.h"

#include "runtime/base/FormatException.h"
#include "runtime/base/TextUtil.h"

#include <random>

namespace base {

Guid Guid::NewGuid() {
    // random_device reads the kernel's secure source on Linux.
    static thread_local std::random_device device;
    Bytes b{};
    for (std::size_t i = 0; i < b.size(); i += 4) {
        std::uint32_t r = device();
        for (std::size_t k = 0; k < 4; ++k) {
            b[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
        }
    }
    // Only the top four bits of byte 6 and the top two of byte 8 are fixed, so 122 bits stay
    // random: 0xAB in byte 6 becomes 0x4B.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(b);
}

Result<std::string> Guid::TryFormat(std::string_view format) const {
    static constexpr char kHex[] = "0123456789abcdef";
    // A format longer than one character becomes '?', which no case takes, so it ends in the
    // default branch.
    char f = format.empty() ? 'D' : format.size() == 1 ? format[0] : '?';
    bool dashes = true;
    std::string open, close;
    switch (f) {
    case 'N':
    case 'n':
        dashes = false;
        break;
    case 'D':
    case 'd':
        break;
    case 'B':
    case 'b':
        open = "{", close = "}";
        break;
    case 'P':
    case 'p':
        open = "(", close = ")";
        break;
    default:
        return Fail("Guid format \"" + std::string(format) + "\" is not one of N, D, B, P");
    }
    std::string out = open;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) {
            out.push_back('-');
        }
        out.push_back(kHex[bytes_[i] >> 4]);
        out.push_back(kHex[bytes_[i] & 15]);
    }
    out += close;
    return out;
}

std::string Guid::ToString() const {
    return TryFormat("D").value();
}

std::string Guid::ToString(std::string_view format) const {
    Result<std::string> r = TryFormat(format);
    if (!r.ok()) {
        throw FormatException(r.error());
    }
    return std::move(r).value();
}

Result<Guid> Guid::ParseResult(std::string_view text) {
    std::string_view s = detail::Trim(text);
    auto fail = [&] { return Fail("Guid: \"" + std::string(text) + "\" is not a guid"); };
    // 38 is the dashed form plus a matching pair of brackets. The undashed form in brackets has 34
    // characters and fails the length test below.
    if (s.size() == 38 && ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')'))) {
        s = s.substr(1, 36);
    }
    bool dashed = s.size() == 36;
    if (!dashed && s.size() != 32) {
        return fail();
    }
    Bytes b{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (s[pos] != '-') {
                return fail();
            }
            ++pos;
        }
        // The length was settled above, as 32 digits or 36 with the four dashes, so pos + 1 stays
        // inside the text up to the last byte.
        int hi = HexDigitValue(s[pos]);
        int lo = HexDigitValue(s[pos + 1]);
        if (hi < 0 || lo < 0) {
            return fail();
        }
        b[i] = static_cast<std::uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return Guid(b);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    Result<Guid> r = ParseResult(text);
    result = r.ok() ? r.value() : Guid();
    return r.ok();
}

Guid Guid::Parse(std::string_view text) {
    Result<Guid> r = ParseResult(text);
    if (!r.ok()) {
        throw FormatException(r.error());
    }
    return r.value();
}

} // namespace base
