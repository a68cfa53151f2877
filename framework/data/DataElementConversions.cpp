// The data element's conversions of a held value to each kind a caller asks for.

#include "framework/data/DataElement.h"
#include "framework/data/DataElementKinds.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace fw {

namespace {

using data_kinds::IsNonNumericKind;

// A null pointer and an element of another class both come back as nullptr, so callers that treat
// them differently test e first. The raw pointer owns nothing and is good only while e keeps the
// node alive.
const DataPrimitve* AsPrimitive(const DataElementPtr& e) {
    return e ? dynamic_cast<const DataPrimitve*>(e.get()) : nullptr;
}

// Must never return: callers dereference their pointer, or end without a return value, right after
// calling it.
[[noreturn]] void InvalidCast(const char* target) {
    throw InvalidCastException(std::string("cannot convert this data element to ") + target);
}

// Parses the whole text as one T or throws, ignoring blanks and line breaks at both ends. T
// decides what is legal: " 42 " gives 42 as an integer, while "12.5" parses only as a floating
// type, and "300" is out of range for an 8-bit one.
template <class T> T ParseNumber(const std::string& text, const char* target) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    std::size_t e = text.find_last_not_of(" \t\r\n");
    // Empty or all-blank text is an error, not zero; this check must also come before the view is
    // built from b and e.
    if (b == std::string::npos) {
        InvalidCast(target);
    }
    std::string_view s(text.data() + b, e - b + 1);
    // from_chars accepts a minus sign but no leading plus, so "+7" is cut to "7" first.
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
    }
    T value{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A number followed by other characters stops early with no error code, as "12abc" does after
    // 12; the pointer check rejects it.
    if (ec != std::errc{} || ptr != s.data() + s.size()) {
        InvalidCast(target);
    }
    return value;
}

// The held value as a double (for numeric conversions), or the parsed text.
double NumericValue(const DataPrimitve& p, const char* target) {
    return std::visit(
        [&](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            // An empty value and the non-numeric kinds have no number to give. The branches are
            // chosen at compile time, so the plain cast at the end is compiled just for types that
            // allow it.
            if constexpr (std::is_same_v<V, std::monostate> || IsNonNumericKind<V>) {
                InvalidCast(target);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return ParseNumber<double>(v, target);
            } else if constexpr (std::is_same_v<V, DataPrimitve::Decimal>) {
                return v.value;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? 1.0 : 0.0;
            } else {
                return static_cast<double>(v);
            }
        },
        p.GetValue());
}

// Integer conversion with the original's rules: floats round half to even; out of range fails.
template <class I> I ToIntegral(const DataPrimitve& p, const char* target) {
    const auto& v = p.GetValue();
    if (auto s = std::get_if<std::string>(&v)) {
        return ParseNumber<I>(*s, target);
    }
    // 64-bit integers skip the double path below, which is exact only up to 2^53: 9007199254740993
    // would turn into 9007199254740992.
    if (auto i = std::get_if<std::int64_t>(&v)) {
        // The lower bound is compared as signed, so -1 fails for any unsigned I. The upper bound
        // is compared as unsigned and for positive values alone, because the largest uint64 does
        // not fit a signed 64-bit integer.
        if (*i < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            (*i > 0 &&
             static_cast<std::uint64_t>(*i) > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))) {
            InvalidCast(target);
        }
        return static_cast<I>(*i);
    }
    if (auto u = std::get_if<std::uint64_t>(&v)) {
        if (*u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            InvalidCast(target);
        }
        return static_cast<I>(*u);
    }
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. Rounding precedes the range
    // check, so 255.4 still fits a byte, and 255.5 rounds to 256 and fails.
    const double d = std::nearbyint(NumericValue(p, target));
    // The upper limit is compared strictly against max + 1: as a double, the 64-bit maxima round
    // up to 2^63 and 2^64, which do not fit.
    if (!(d >= static_cast<double>(std::numeric_limits<I>::min()) &&
          d < static_cast<double>(std::numeric_limits<I>::max()) + 1.0)) {
        InvalidCast(target);
    }
    return static_cast<I>(d);
}

} // namespace

std::string DataElement::ToText(const DataElementPtr& e) {
    return e ? e->ToString() : std::string();
}

// More lenient than its siblings: objects, arrays and the null element give 0 here, where ToInt64
// and the others throw. A primitive that does not convert still throws.
int DataElement::ToInt32(const DataElementPtr& e) {
    const DataPrimitve* p = AsPrimitive(e);
    return p ? ToIntegral<std::int32_t>(*p, "Int32") : 0;
}

// A null pointer is false, but the shared null element, which a lookup of a missing key yields, is
// no primitive and throws.
bool DataElement::ToBool(const DataElementPtr& e) {
    if (!e) {
        return false;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("Boolean");
    }
    const auto& v = p->GetValue();
    if (auto b = std::get_if<bool>(&v)) {
        return *b;
    }
    // Text must spell true or false in any letter case; numeric text such as "1" throws, while a
    // held number 1 is true.
    if (auto s = std::get_if<std::string>(&v)) {
        std::string t;
        for (char c : *s) {
            if (c != ' ' && c != '\t') {
                t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        if (t == "true") {
            return true;
        }
        if (t == "false") {
            return false;
        }
        InvalidCast("Boolean");
    }
    return NumericValue(*p, "Boolean") != 0.0;
}

double DataElement::ToDouble(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("Double");
    }
    return NumericValue(*p, "Double");
}

float DataElement::ToFloat(const DataElementPtr& e) {
    return static_cast<float>(ToDouble(e));
}

std::int64_t DataElement::ToInt64(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("Int64");
    }
    return ToIntegral<std::int64_t>(*p, "Int64");
}

std::uint32_t DataElement::ToUInt32(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("UInt32");
    }
    return ToIntegral<std::uint32_t>(*p, "UInt32");
}

std::uint64_t DataElement::ToUInt64(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("UInt64");
    }
    return ToIntegral<std::uint64_t>(*p, "UInt64");
}

std::uint8_t DataElement::ToByte(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("Byte");
    }
    return ToIntegral<std::uint8_t>(*p, "Byte");
}

std::int8_t DataElement::ToSByte(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("SByte");
    }
    return ToIntegral<std::int8_t>(*p, "SByte");
}

std::int16_t DataElement::ToInt16(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("Int16");
    }
    return ToIntegral<std::int16_t>(*p, "Int16");
}

std::uint16_t DataElement::ToUInt16(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("UInt16");
    }
    return ToIntegral<std::uint16_t>(*p, "UInt16");
}

char DataElement::ToChar(const DataElementPtr& e) {
    if (!e) {
        return 0;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast("Char");
    }
    const auto& v = p->GetValue();
    if (auto c = std::get_if<char>(&v)) {
        return *c;
    }
    // Text must be exactly one byte and is not trimmed, so a character that takes several bytes in
    // UTF-8 fails.
    if (auto s = std::get_if<std::string>(&v)) {
        if (s->size() != 1) {
            InvalidCast("Char");
        }
        return (*s)[0];
    }
    // Fractional kinds and flags are refused before the integer path, which would otherwise round
    // them or turn true into 1.
    if (std::holds_alternative<double>(v) || std::holds_alternative<float>(v) ||
        std::holds_alternative<DataPrimitve::Decimal>(v) || std::holds_alternative<bool>(v)) {
        InvalidCast("Char");
    }
    // Integers are taken as character codes from 0 to 255: 65 gives 'A', 300 throws.
    return static_cast<char>(ToIntegral<std::uint8_t>(*p, "Char"));
}

double DataElement::ToDecimal(const DataElementPtr& e) {
    return ToDouble(e);
}

namespace {

// Returns the value only if exactly K is held, with no parsing or conversion between kinds: text
// that looks like a date throws in ToDateTime, and so does a held DateTimeOffset. The fallback
// none is for a null pointer alone; the null element throws.
template <class K> K HeldKind(const DataElementPtr& e, K none, const char* target) {
    if (!e) {
        return none;
    }
    const DataPrimitve* p = AsPrimitive(e);
    if (!p) {
        InvalidCast(target);
    }
    if (auto held = std::get_if<K>(&p->GetValue())) {
        return *held;
    }
    InvalidCast(target);
}

} // namespace

base::DateTime DataElement::ToDateTime(const DataElementPtr& e) {
    return HeldKind<base::DateTime>(e, base::DateTime::MinValue, "DateTime");
}

DateTimeOffset DataElement::ToDateTimeOffset(const DataElementPtr& e) {
    return HeldKind<DateTimeOffset>(e, DateTimeOffset{base::DateTime::MinValue, base::TimeSpan::Zero},
                                    "DateTimeOffset");
}

// A null pointer gives MinValue, not a zero span, so callers that do arithmetic on the result must
// test for it.
base::TimeSpan DataElement::ToTimeSpan(const DataElementPtr& e) {
    return HeldKind<base::TimeSpan>(e, base::TimeSpan::MinValue, "TimeSpan");
}

base::Guid DataElement::ToGuid(const DataElementPtr& e) {
    return HeldKind<base::Guid>(e, base::Guid::Empty, "Guid");
}

Uri DataElement::ToUri(const DataElementPtr& e) {
    return HeldKind<Uri>(e, ErrorUri(), "Uri");
}

const Uri& DataElement::ErrorUri() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid.
    static const Uri uri{"http://0.0.0.0/"};
    return uri;
}
// Same rules as ToInt32 on a primitive, including the throw for text or values that do not fit.
int DataPrimitve::ToInt() const {
    return ToIntegral<std::int32_t>(*this, "Int32");
}

} // namespace fw
