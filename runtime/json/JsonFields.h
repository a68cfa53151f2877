#pragma once
// How a record declares its JSON form: once, next to its members, in declaration order.
//
//     struct RewardInfo {
//         bool granted = false;
//         bool everLinked = false;
//         int lastPromptLevel = 0;
//         HF_JSON_FIELDS(RewardInfo, granted, everLinked, lastPromptLevel)
//     };
//
// Each listed member becomes a JSON member of the same name, written in the listed order. A record
// that writes its enumerations by name adds HF_JSON_ENUMS_AS_NAMES(); the enumeration then declares
// its names next to it, at namespace scope:
//
//     enum class BuildingType { Stable = 0, Barn = 1 };
//     HF_JSON_ENUM(BuildingType, Stable, Barn)
//
// Up to 256 members per record.

#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace json::detail {

template <class Record, class Member> struct FieldRef {
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
constexpr FieldRef<Record, Member> MakeField(std::string_view name, Member Record::*member) {
    return {name, member};
}

struct NoField {};

template <class... Fields> constexpr auto FieldList(NoField, Fields... fields) {
    return std::make_tuple(fields...);
}

} // namespace json::detail

// Calls macro(arg, x) for every further argument (a C++20 __VA_OPT__ loop, up to 256 items).
#define HF_JSON_PARENS ()
#define HF_JSON_EXPAND(...) HF_JSON_EXPAND4(HF_JSON_EXPAND4(HF_JSON_EXPAND4(HF_JSON_EXPAND4(__VA_ARGS__))))
#define HF_JSON_EXPAND4(...) HF_JSON_EXPAND3(HF_JSON_EXPAND3(HF_JSON_EXPAND3(HF_JSON_EXPAND3(__VA_ARGS__))))
#define HF_JSON_EXPAND3(...) HF_JSON_EXPAND2(HF_JSON_EXPAND2(HF_JSON_EXPAND2(HF_JSON_EXPAND2(__VA_ARGS__))))
#define HF_JSON_EXPAND2(...) HF_JSON_EXPAND1(HF_JSON_EXPAND1(HF_JSON_EXPAND1(HF_JSON_EXPAND1(__VA_ARGS__))))
#define HF_JSON_EXPAND1(...) __VA_ARGS__
#define HF_JSON_FOR_EACH(macro, arg, ...)                                                                    \
    __VA_OPT__(HF_JSON_EXPAND(HF_JSON_FOR_EACH_STEP(macro, arg, __VA_ARGS__)))
#define HF_JSON_FOR_EACH_STEP(macro, arg, first, ...)                                                        \
    macro(arg, first) __VA_OPT__(HF_JSON_FOR_EACH_AGAIN HF_JSON_PARENS(macro, arg, __VA_ARGS__))
#define HF_JSON_FOR_EACH_AGAIN() HF_JSON_FOR_EACH_STEP

#define HF_JSON_ENUM_ENTRY(Enum, value) std::pair<Enum, std::string_view>{Enum::value, #value},

// Inside a record: lists its JSON members in order.
// The list is a template (on the record's own type), so its long tuple type is built only where a
// record is actually read or written, not in every file that sees the record; HfJsonRecordTag marks
// the type as a record without building it.
#define HF_JSON_FIELDS(Type, ...)                                                                            \
    using HfJsonRecordTag = void;                                                                            \
    template <class HfSelf = Type> static auto JsonFields() {                                                \
        return ::json::detail::FieldList(                                                                    \
            ::json::detail::NoField {} HF_JSON_FOR_EACH(HF_JSON_FIELD_ENTRY, HfSelf, __VA_ARGS__));          \
    }

// Inside a record derived from another record: the base's members first, then these.
#define HF_JSON_FIELDS_DERIVED(Type, Base, ...)                                                              \
    using HfJsonRecordTag = void;                                                                            \
    template <class HfSelf = Type> static auto JsonFields() {                                                \
        using HfBase = std::conditional_t<sizeof(HfSelf) != 0, Base, void>;                                  \
        return std::tuple_cat(HfBase::JsonFields(), ::json::detail::FieldList(::json::detail::NoField {      \
                              } HF_JSON_FOR_EACH(HF_JSON_FIELD_ENTRY, HfSelf, __VA_ARGS__)));                \
    }
#define HF_JSON_FIELD_ENTRY(Type, member) , ::json::detail::MakeField(#member, &Type::member)

// Inside a record: its enumeration members are written as names instead of numbers.
#define HF_JSON_ENUMS_AS_NAMES() static constexpr bool JsonEnumsAsNames = true;

// At namespace scope next to an enumeration: the names of its values.
#define HF_JSON_ENUM(Enum, ...)                                                                              \
    [[maybe_unused]] inline std::span<const std::pair<Enum, std::string_view>> JsonEnumNames(const Enum*) {  \
        static constexpr std::pair<Enum, std::string_view> names[] = {                                       \
            HF_JSON_FOR_EACH(HF_JSON_ENUM_ENTRY, Enum, __VA_ARGS__)};                                        \
        return names;                                                                                        \
    }
