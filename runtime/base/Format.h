#pragma once
// Composite formatting as the original's string.Format did it, in the invariant culture:
// base::Format("{0}:Warning:{1}", a, b). An item is {index[,alignment][:format]}; "{{" and "}}"
// are literal braces; a positive alignment pads on the left, a negative one on the right. The
// format after the colon goes to the argument: numbers take the standard and custom numeric
// formats (Number.h), DateTime and TimeSpan their own; other arguments ignore it.
//
// Arguments: integers, floating point (double in shortest round-trip form, float with up to 7
// significant digits), bool ("True"/"False"), char, strings (a null const char* prints nothing, as
// does nullptr),
// DateTime, TimeSpan, enums (through an ADL ToString(value) when there is one, else the number),
// anything with a TryFormat(format) member (its own formats), and anything with a ToString()
// member, directly or through a pointer. A malformed format text is an error from TryFormat;
// Format logs that error once and returns the format text unchanged.

#include "runtime/base/DateTime.h"
#include "runtime/base/Result.h"
#include "runtime/base/TimeSpan.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

namespace format_detail {
// An enum's text through an ADL ToString(value) of its own namespace, when it has one.
template <class E> auto EnumText(const E& e) -> decltype(std::string(ToString(e))) {
    return std::string(ToString(e));
}
} // namespace format_detail

// One argument of a composite format. It may refer to the caller's string: build it and use it
// within one expression (Format does).
class FormatArg {
public:
    enum class Kind { Null, Bool, Char, Signed, Unsigned, Single, Double, Text, DateTime, TimeSpan, Custom };

    FormatArg() = default;
    template <class T>
    FormatArg(const T& value) { // NOLINT: implicit by design, as the original's params object[]
        Assign(value);
    }

    Kind kind() const { return kind_; }
    // The argument under a format ("" is its default text).
    Result<std::string> ToString(std::string_view format = {}) const;

private:
    template <class T> static constexpr bool kAlwaysFalse = false;

    template <class T> void Assign(const T& v) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, FormatArg>) {
            *this = v;
        } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
            // Before the text branches: nullptr converts to a string_view through const char*.
            kind_ = Kind::Null;
        } else if constexpr (std::is_same_v<D, bool>) {
            kind_ = Kind::Bool;
            u_ = v ? 1 : 0;
        } else if constexpr (std::is_same_v<D, char>) {
            kind_ = Kind::Char;
            u_ = static_cast<unsigned char>(v);
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
            kind_ = Kind::Signed;
            i_ = v;
            bits_ = static_cast<int>(sizeof(D) * 8);
        } else if constexpr (std::is_integral_v<D>) {
            kind_ = Kind::Unsigned;
            u_ = v;
            bits_ = static_cast<int>(sizeof(D) * 8);
        } else if constexpr (std::is_same_v<D, float>) {
            kind_ = Kind::Single;
            f_ = v;
        } else if constexpr (std::is_floating_point_v<D>) {
            kind_ = Kind::Double;
            d_ = static_cast<double>(v);
        } else if constexpr (std::is_array_v<T>) {
            kind_ = Kind::Text;
            text_ = std::string_view(v);
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            if (v != nullptr) {
                kind_ = Kind::Text;
                text_ = v;
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            kind_ = Kind::Text;
            text_ = std::string_view(v);
        } else if constexpr (std::is_same_v<D, base::DateTime>) {
            kind_ = Kind::DateTime;
            dateTime_ = v;
        } else if constexpr (std::is_same_v<D, base::TimeSpan>) {
            kind_ = Kind::TimeSpan;
            timeSpan_ = v;
        } else if constexpr (std::is_enum_v<D>) {
            if constexpr (requires { format_detail::EnumText(v); }) {
                Own(format_detail::EnumText(v));
            } else {
                using U = std::underlying_type_t<D>;
                Assign(static_cast<U>(v));
            }
        } else if constexpr (requires {
                                 { v.TryFormat(std::string_view{}) } -> std::same_as<Result<std::string>>;
                             }) {
            // Formats of its own ("{0:N}" of a Guid): formatted when the item is written.
            kind_ = Kind::Custom;
            object_ = &v;
            custom_ = [](const void* object, std::string_view format) {
                return static_cast<const D*>(object)->TryFormat(format);
            };
        } else if constexpr (requires { v.ToString(); }) {
            Own(v.ToString());
        } else if constexpr (requires { v->ToString(); }) {
            if (v != nullptr) {
                Own(v->ToString());
            }
        } else {
            static_assert(kAlwaysFalse<T>, "base::Format: this argument type has no text form; give it a "
                                           "ToString() member or pass its text");
        }
    }

    void Own(std::string text) {
        kind_ = Kind::Text;
        owned_ = std::move(text);
        ownsText_ = true;
    }

    Kind kind_ = Kind::Null;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    double d_ = 0;
    float f_ = 0;
    int bits_ = 64;
    std::string_view text_;
    std::string owned_;
    bool ownsText_ = false;
    const void* object_ = nullptr;
    Result<std::string> (*custom_)(const void*, std::string_view) = nullptr;
    base::DateTime dateTime_;
    base::TimeSpan timeSpan_;
};

Result<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args);
// On a malformed format: logs one error and returns the format text unchanged.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args> Result<std::string> TryFormat(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormatArgs(format, std::span<const FormatArg>(list.data(), list.size()));
}

template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(format, std::span<const FormatArg>(list.data(), list.size()));
}

// One value under a format, as "{0:format}" would print it: FormatValue(3, "D2") is "03".
template <class T> Result<std::string> FormatValue(const T& value, std::string_view format) {
    return FormatArg(value).ToString(format);
}

} // namespace base
