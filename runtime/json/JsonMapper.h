#pragma once
// The record mapper: writes records as compact JSON in the order their fields were declared
// (HF_JSON_FIELDS, JsonFields.h) and reads them back by member name.
//
//     std::string text = json::ToJson(reward);                           // {"granted":true,...}
//     json::JsonResult<RewardInfo> read = json::FromJson<RewardInfo>(text);
//     if (!read.ok()) engine::Debug::LogError(read.error().ToString());
//     json::FromJsonOverwrite(text, record);   // changes `record` only when the whole read succeeded
//
// Kinds: bool; integers of every width (64-bit values exact; a value that does not fit the member is
// an error); float and double (written as doubles); std::string; enumerations (numbers, or names in a
// record marked HF_JSON_ENUMS_AS_NAMES; both forms are read); std::optional (absent = null, see
// Settings); std::vector, std::list and std::deque; maps with text keys (base::OrderedMap keeps its
// order, std::map sorts) as objects; nested records; date-times through the converter
// (DateTimeConverter.h); untyped trees (nlohmann::ordered_json, json::Value). Other types plug in by
// specialising json::Adapter<T>.
//
// Reading: unknown members are skipped, missing members and nulls keep what the record holds (a
// fresh record: its defaults), a member of the wrong kind fails the whole read with its path.

#include "runtime/json/DateTimeConverter.h"
#include "runtime/json/JsonError.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace json {

using Tree = nlohmann::ordered_json;

// Extension point: specialise with
//     static void Write(const T& value, Tree& out, const Settings& settings);
//     static void Read(const Tree& in, T& value, const Settings& settings);  // in is never null
// Read reports a value of the wrong kind by throwing json::ReadError.
template <class T> struct Adapter;

// Thrown inside readers for a value of the wrong kind; the mapper turns it into a JsonError.
struct ReadError {
    std::string path; // filled in while unwinding, outermost member first
    std::string message;
};

// Date-times as strings, through the converter of the settings or the process-wide one.
template <> struct Adapter<base::DateTime> {
    static void Write(const base::DateTime& value, Tree& out, const Settings& settings) {
        out = (settings.dateTime ? settings.dateTime : DefaultDateTimeConverter())->Write(value);
    }
    static void Read(const Tree& in, base::DateTime& value, const Settings& settings) {
        if (!in.is_string()) {
            throw ReadError{"", "expected a date-time string"};
        }
        auto read = (settings.dateTime ? settings.dateTime : DefaultDateTimeConverter())
                        ->Read(in.get_ref<const std::string&>());
        if (!read.ok()) {
            throw ReadError{"", read.error()};
        }
        value = read.value();
    }
};

// Parses text into a tree (syntax only). Nesting is limited to MaxDepth levels.
inline constexpr int MaxDepth = 256;
JsonResult<Tree> ParseTree(std::string_view text);
// Reads outside text once into an unordered document under the same depth limit: a text that is no
// JSON, or nests deeper than MaxDepth, comes back discarded (is_discarded()). Never throws.
nlohmann::json ParseDocument(std::string_view text);
// Compact text of a tree; invalid UTF-8 in strings is replaced rather than thrown.
std::string Dump(const Tree& tree);

namespace detail {

template <class T>
concept IsRecord = requires {
    typename T::HfJsonRecordTag;
};
template <class T>
concept HasAdapter = requires(const T& v, Tree& out, const Settings& s) {
    Adapter<T>::Write(v, out, s);
};
template <class T>
concept HasEnumNames = std::is_enum_v<T> && requires(const T* p) {
    JsonEnumNames(p);
};
template <class T>
concept WritesEnumNames = requires {
    T::JsonEnumsAsNames;
};

template <class T> struct IsOptionalT : std::false_type {};
template <class U> struct IsOptionalT<std::optional<U>> : std::true_type {};
template <class T>
concept IsOptional = IsOptionalT<T>::value;

template <class T>
concept IsMap = requires(T m, const typename T::key_type& k) {
    typename T::mapped_type;
    m[k];
    m.clear();
}
&&std::is_same_v<typename T::key_type, std::string>;

template <class T>
concept IsSequence = !std::is_same_v<T, std::string> && !IsMap<T> && requires(T s, typename T::value_type v) {
    s.begin();
    s.end();
    s.push_back(v);
    s.clear();
};

template <class T> struct IsMapFieldT : std::bool_constant<IsMap<T>> {};
template <class U> struct IsMapFieldT<std::optional<U>> : std::bool_constant<IsMap<U>> {};

// The engine utility's style has no maps: their members are neither written nor read.
template <class Member> constexpr bool LeftOut(const Settings& settings) {
    return IsMapFieldT<Member>::value && settings.style == Style::EngineUtility;
}

[[noreturn]] inline void Fail(std::string message) {
    throw ReadError{"", std::move(message)};
}

const char* KindName(const Tree& value);

template <class T> void WriteValue(const T& value, Tree& out, const Settings& settings, bool enumNames);
template <class T> void ReadValue(const Tree& in, T& value, const Settings& settings);

template <class R> void WriteRecord(const R& record, Tree& out, const Settings& settings) {
    out = Tree::object();
    constexpr bool enumNames = WritesEnumNames<R>;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
                    if (LeftOut<Member>(settings)) {
                        return;
                    }
                    Tree& slot = out[std::string(field.name)];
                    WriteValue(record.*(field.member), slot, settings, enumNames);
                }(),
                ...);
        },
        R::JsonFields());
}

template <class R> void ReadRecord(const Tree& in, R& record, const Settings& settings) {
    if (!in.is_object()) {
        Fail(std::string("expected an object, found ") + KindName(in));
    }
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
                    if (LeftOut<Member>(settings)) {
                        return;
                    }
                    auto it = in.find(std::string(field.name));
                    if (it == in.end()) {
                        return;
                    }
                    try {
                        ReadValue(*it, record.*(field.member), settings);
                    } catch (ReadError& e) {
                        e.path.insert(0, "." + std::string(field.name));
                        throw;
                    }
                }(),
                ...);
        },
        R::JsonFields());
}

template <class T> void WriteDefault(Tree& out, const Settings& settings, bool enumNames) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = "";
    } else {
        WriteValue(T{}, out, settings, enumNames);
    }
}

template <class T> void WriteValue(const T& value, Tree& out, const Settings& settings, bool enumNames) {
    if constexpr (HasAdapter<T>) {
        Adapter<T>::Write(value, out, settings);
    } else if constexpr (std::is_same_v<T, Tree>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasEnumNames<T>) {
            if (enumNames) {
                for (const auto& [v, name] : JsonEnumNames(static_cast<const T*>(nullptr))) {
                    if (v == value) {
                        out = std::string(name);
                        return;
                    }
                }
            }
        }
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsOptional<T>) {
        if (value) {
            WriteValue(*value, out, settings, enumNames);
        } else if (settings.style == Style::EngineUtility) {
            WriteDefault<typename T::value_type>(out, settings, enumNames);
        } else {
            out = nullptr;
        }
    } else if constexpr (IsMap<T>) {
        out = Tree::object();
        for (const auto& [key, item] : value) {
            WriteValue(item, out[key], settings, enumNames);
        }
    } else if constexpr (IsSequence<T>) {
        out = Tree::array();
        for (const auto& item : value) {
            out.push_back(nullptr);
            WriteValue(item, out.back(), settings, enumNames);
        }
    } else if constexpr (IsRecord<T>) {
        WriteRecord(value, out, settings);
    } else {
        static_assert(sizeof(T) == 0, "json: no JSON form for this type; declare HF_JSON_FIELDS in it or "
                                      "specialise json::Adapter");
    }
}

template <class I> I ReadInteger(const Tree& in) {
    if (in.is_number_unsigned()) {
        auto v = in.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            Fail("integer " + std::to_string(v) + " does not fit");
        }
        return static_cast<I>(v);
    }
    if (in.is_number_integer()) {
        auto v = in.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<I>::max()) {
                Fail("integer " + std::to_string(v) + " does not fit");
            }
        } else {
            if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
                Fail("integer " + std::to_string(v) + " does not fit");
            }
        }
        return static_cast<I>(v);
    }
    if (in.is_number_float()) {
        // A whole number written with a fraction part ("3.0") reads as that integer.
        double d = in.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d &&
            d >= static_cast<double>(std::numeric_limits<I>::min()) &&
            d < static_cast<double>(std::numeric_limits<I>::max()) + 1.0) {
            return static_cast<I>(d);
        }
        Fail("number " + Dump(in) + " is not an integer that fits");
    }
    Fail(std::string("expected an integer, found ") + KindName(in));
}

template <class T> void ReadValue(const Tree& in, T& value, const Settings& settings) {
    if constexpr (IsOptional<T>) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        typename T::value_type item{};
        ReadValue(in, item, settings);
        value = std::move(item);
        return;
    } else if constexpr (std::is_same_v<T, Tree>) {
        value = in;
        return;
    } else {
        if (in.is_null()) {
            return; // keeps what the record holds
        }
        if constexpr (HasAdapter<T>) {
            Adapter<T>::Read(in, value, settings);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) {
                Fail(std::string("expected true or false, found ") + KindName(in));
            }
            value = in.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (in.is_string()) {
                if constexpr (HasEnumNames<T>) {
                    const auto& text = in.get_ref<const std::string&>();
                    for (const auto& [v, name] : JsonEnumNames(static_cast<const T*>(nullptr))) {
                        if (name == text) {
                            value = v;
                            return;
                        }
                    }
                }
                Fail("unknown name \"" + in.get<std::string>() + "\"");
            }
            value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in));
        } else if constexpr (std::is_integral_v<T>) {
            value = ReadInteger<T>(in);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) {
                Fail(std::string("expected a number, found ") + KindName(in));
            }
            const double d = in.get<double>();
            if constexpr (sizeof(T) < sizeof(double)) {
                if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
                    Fail("number " + Dump(in) + " is too large for a float");
                }
            }
            value = static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) {
                Fail(std::string("expected a string, found ") + KindName(in));
            }
            value = in.get<std::string>();
        } else if constexpr (IsMap<T>) {
            if (!in.is_object()) {
                Fail(std::string("expected an object, found ") + KindName(in));
            }
            T result;
            for (auto it = in.begin(); it != in.end(); ++it) {
                typename T::mapped_type item{};
                try {
                    ReadValue(it.value(), item, settings);
                } catch (ReadError& e) {
                    e.path.insert(0, "[\"" + it.key() + "\"]");
                    throw;
                }
                result[it.key()] = std::move(item);
            }
            value = std::move(result);
        } else if constexpr (IsSequence<T>) {
            if (!in.is_array()) {
                Fail(std::string("expected an array, found ") + KindName(in));
            }
            T result;
            std::size_t index = 0;
            for (const auto& element : in) {
                typename T::value_type item{};
                try {
                    ReadValue(element, item, settings);
                } catch (ReadError& e) {
                    e.path.insert(0, "[" + std::to_string(index) + "]");
                    throw;
                }
                result.push_back(std::move(item));
                ++index;
            }
            value = std::move(result);
        } else if constexpr (IsRecord<T>) {
            ReadRecord(in, value, settings);
        } else {
            static_assert(sizeof(T) == 0, "json: no JSON form for this type; declare HF_JSON_FIELDS in it or "
                                          "specialise json::Adapter");
        }
    }
}

JsonError ToJsonError(ReadError&& error);

// Appends JSON text to a string exactly as Dump writes the tree WriteValue would build, without
// building it: ToJson of a large record is one pass over the record instead of a tree of small
// allocations (and a member lookup per insert) followed by a second pass.
class TextWriter {
public:
    explicit TextWriter(std::string& out);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Raw(char c) { out_.push_back(c); }
    void Raw(std::string_view text) { out_.append(text); }
    void Null() { out_.append("null"); }
    void Bool(bool value) { out_.append(value ? "true" : "false"); }
    void Signed(long long value);
    void Unsigned(unsigned long long value);
    void Double(double value);
    // A quoted string, escaped as Dump escapes it (invalid UTF-8 replaced).
    void String(std::string_view text);
    // A tree, as Dump writes it.
    void WriteTree(const json::Tree& tree);

private:
    struct Serializer;
    Serializer& serializer();

    std::string& out_;
    std::unique_ptr<Serializer> serializer_;
};

template <class T> void WriteText(const T& value, TextWriter& out, const Settings& settings, bool enumNames);

// True when no two fields of the record share a JSON name (the tree keeps the first place and the
// last value of a repeated name; the text writer leaves such records to the tree).
template <class R> bool HasUniqueFieldNames() {
    static const bool unique = [] {
        std::vector<std::string_view> names;
        std::apply([&](const auto&... field) { (names.emplace_back(field.name), ...); }, R::JsonFields());
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) == names.end();
    }();
    return unique;
}

template <class R> void WriteRecordText(const R& record, TextWriter& out, const Settings& settings) {
    if (!HasUniqueFieldNames<R>()) {
        json::Tree tree;
        WriteRecord(record, tree, settings);
        out.WriteTree(tree);
        return;
    }
    constexpr bool enumNames = WritesEnumNames<R>;
    out.Raw('{');
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
                    if (LeftOut<Member>(settings)) {
                        return;
                    }
                    if (!first) {
                        out.Raw(',');
                    }
                    first = false;
                    out.String(field.name);
                    out.Raw(':');
                    WriteText(record.*(field.member), out, settings, enumNames);
                }(),
                ...);
        },
        R::JsonFields());
    out.Raw('}');
}

template <class T> void WriteDefaultText(TextWriter& out, const Settings& settings, bool enumNames) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.Raw("\"\"");
    } else {
        WriteText(T{}, out, settings, enumNames);
    }
}

template <class T> void WriteText(const T& value, TextWriter& out, const Settings& settings, bool enumNames) {
    if constexpr (HasAdapter<T>) {
        json::Tree tree;
        Adapter<T>::Write(value, tree, settings);
        out.WriteTree(tree);
    } else if constexpr (std::is_same_v<T, json::Tree>) {
        out.WriteTree(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasEnumNames<T>) {
            if (enumNames) {
                for (const auto& [v, name] : JsonEnumNames(static_cast<const T*>(nullptr))) {
                    if (v == value) {
                        out.String(name);
                        return;
                    }
                }
            }
        }
        WriteText(static_cast<std::underlying_type_t<T>>(value), out, settings, enumNames);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            out.Signed(static_cast<long long>(value));
        } else {
            out.Unsigned(static_cast<unsigned long long>(value));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value);
    } else if constexpr (IsOptional<T>) {
        if (value) {
            WriteText(*value, out, settings, enumNames);
        } else if (settings.style == Style::EngineUtility) {
            WriteDefaultText<typename T::value_type>(out, settings, enumNames);
        } else {
            out.Null();
        }
    } else if constexpr (IsMap<T>) {
        out.Raw('{');
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) {
                out.Raw(',');
            }
            first = false;
            out.String(key);
            out.Raw(':');
            WriteText(item, out, settings, enumNames);
        }
        out.Raw('}');
    } else if constexpr (IsSequence<T>) {
        out.Raw('[');
        bool first = true;
        for (const auto& item : value) {
            if (!first) {
                out.Raw(',');
            }
            first = false;
            WriteText(item, out, settings, enumNames);
        }
        out.Raw(']');
    } else if constexpr (IsRecord<T>) {
        WriteRecordText(value, out, settings);
    } else {
        static_assert(sizeof(T) == 0, "json: no JSON form for this type; declare HF_JSON_FIELDS in it or "
                                      "specialise json::Adapter");
    }
}

} // namespace detail

// The JSON tree of a value (a record, a list of records, ...).
template <class T> Tree ToTree(const T& value, const Settings& settings = {}) {
    Tree out;
    detail::WriteValue(value, out, settings, false);
    return out;
}

// Compact JSON text of a value, members in declaration order: the text Dump(ToTree(value)) gives,
// written in one pass.
template <class T> std::string ToJson(const T& value, const Settings& settings = {}) {
    std::string text;
    detail::TextWriter out(text);
    detail::WriteText(value, out, settings, false);
    return text;
}

// Fills `value` from a tree; on failure `value` is left as it was.
template <class T>
JsonResult<void> FromTreeOverwrite(const Tree& tree, T& value, const Settings& settings = {}) {
    T copy = value;
    try {
        if constexpr (detail::IsRecord<T>) {
            detail::ReadRecord(tree, copy, settings);
        } else {
            detail::ReadValue(tree, copy, settings);
        }
    } catch (ReadError& e) {
        return detail::ToJsonError(std::move(e));
    }
    value = std::move(copy);
    return {};
}

template <class T> JsonResult<T> FromTree(const Tree& tree, const Settings& settings = {}) {
    T value{};
    auto read = FromTreeOverwrite(tree, value, settings);
    if (!read.ok()) {
        return read.error();
    }
    return value;
}

// Reads a value from JSON text into a default-constructed T.
template <class T> JsonResult<T> FromJson(std::string_view text, const Settings& settings = {}) {
    auto tree = ParseTree(text);
    if (!tree.ok()) {
        return tree.error();
    }
    return FromTree<T>(tree.value(), settings);
}

// Reads JSON text over an existing value: members present in the text replace the value's, the rest
// stay. Nothing changes unless the whole text was read.
template <class T>
JsonResult<void> FromJsonOverwrite(std::string_view text, T& value, const Settings& settings = {}) {
    auto tree = ParseTree(text);
    if (!tree.ok()) {
        return tree.error();
    }
    return FromTreeOverwrite(tree.value(), value, settings);
}

} // namespace json
