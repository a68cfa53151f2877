/*
 * Carries JSON between text, the parser's Tree and the Value variant, and gives checked access to
 * what a Value holds. Parse runs ParseTree and copies the resulting tree node by node into Values;
 * ToJson makes the same trip backwards and hands its tree to Dump. The As methods report a kind
 * mismatch as a failed result, and the Get methods reach them through Member, which adds the
 * member's name to the error. The Mutable accessors throw on a wrong kind instead.
 */
#include "runtime/json/Value.h"

#include <fmt/format.h>

namespace json {

// The names carry their article because they are dropped straight into sentences such as "the
// value is a string, not an integer".
const char* KindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Bool:
        return "a boolean";
    case Value::Kind::Int64:
        return "an integer";
    case Value::Kind::Double:
        return "a number";
    case Value::Kind::String:
        return "a string";
    case Value::Kind::Array:
        return "an array";
    case Value::Kind::Object:
        return "an object";
    }
    return "an unknown value";
}

namespace detail {

// Each value() call below sits in the case that kind() picked, so the accessor it unwraps has
// matched. The recursion goes one call deeper for each level of nesting.
Tree ValueToTree(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return nullptr;
    case Value::Kind::Bool:
        return value.AsBool().value();
    case Value::Kind::Int64:
        return value.AsInt64().value();
    case Value::Kind::Double:
        return value.AsDouble().value();
    case Value::Kind::String:
        return value.AsString().value();
    case Value::Kind::Array: {
        // Starting from an explicit array keeps an empty list as []; a default tree with nothing
        // pushed into it would stay null. The object case does the same for {}.
        Tree out = Tree::array();
        for (const auto& item : *value.AsArray().value()) {
            out.push_back(ValueToTree(item));
        }
        return out;
    }
    case Value::Kind::Object: {
        Tree out = Tree::object();
        for (const auto& [key, item] : *value.AsObject().value()) {
            out[key] = ValueToTree(item);
        }
        return out;
    }
    }
    return nullptr;
}

Value ValueFromTree(const Tree& tree) {
    switch (tree.type()) {
    case Tree::value_t::boolean:
        return tree.get<bool>();
    case Tree::value_t::number_integer:
        return tree.get<std::int64_t>();
    case Tree::value_t::number_unsigned: {
        // Non-negative integers arrive from the parser as unsigned, so a plain 5 takes this path
        // and ends as an int64. 9223372036854775807 still fits; 9223372036854775808 does not and
        // becomes a double, which can round the low digits of such numbers.
        auto v = tree.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(INT64_MAX)) {
            return static_cast<std::int64_t>(v);
        }
        return static_cast<double>(v);
    }
    case Tree::value_t::number_float:
        return tree.get<double>();
    case Tree::value_t::string:
        return tree.get<std::string>();
    case Tree::value_t::array: {
        Value::Array items;
        items.reserve(tree.size());
        for (const auto& item : tree) {
            items.push_back(ValueFromTree(item));
        }
        return items;
    }
    case Tree::value_t::object: {
        Value::Object members;
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            members[it.key()] = ValueFromTree(it.value());
        }
        return members;
    }
    // A null tree lands here, and so would nlohmann's binary and discarded kinds.
    default:
        return nullptr;
    }
}

} // namespace detail

JsonResult<Value> Value::Parse(std::string_view text) {
    auto tree = ParseTree(text);
    if (!tree.ok()) {
        return tree.error();
    }
    return detail::ValueFromTree(tree.value());
}

std::string Value::ToJson() const {
    return Dump(detail::ValueToTree(*this));
}

namespace {
std::string WrongKind(Value::Kind actual, const char* wanted) {
    return fmt::format("the value is {}, not {}", KindName(actual), wanted);
}
} // namespace

base::Result<bool> Value::AsBool() const {
    if (auto v = std::get_if<bool>(&data_)) {
        return *v;
    }
    return base::Fail(WrongKind(kind(), "a boolean"));
}

base::Result<std::int64_t> Value::AsInt64() const {
    if (auto v = std::get_if<std::int64_t>(&data_)) {
        return *v;
    }
    return base::Fail(WrongKind(kind(), "an integer"));
}

base::Result<double> Value::AsDouble() const {
    if (auto v = std::get_if<double>(&data_)) {
        return *v;
    }
    // Past 2^53 this can round: 9007199254740993 comes out as 9007199254740992. The widening is
    // one-way, as AsInt64 fails on a held 3.0.
    if (auto v = std::get_if<std::int64_t>(&data_)) {
        return static_cast<double>(*v);
    }
    return base::Fail(WrongKind(kind(), "a number"));
}

base::Result<std::string> Value::AsString() const {
    if (auto v = std::get_if<std::string>(&data_)) {
        return *v;
    }
    return base::Fail(WrongKind(kind(), "a string"));
}

base::Result<const Value::Array*> Value::AsArray() const {
    if (auto v = std::get_if<Array>(&data_)) {
        return v;
    }
    return base::Fail(WrongKind(kind(), "an array"));
}

base::Result<const Value::Object*> Value::AsObject() const {
    if (auto v = std::get_if<Object>(&data_)) {
        return v;
    }
    return base::Fail(WrongKind(kind(), "an object"));
}

const Value* Value::Find(std::string_view key) const {
    auto object = std::get_if<Object>(&data_);
    return object ? object->get(std::string(key)) : nullptr;
}

template <class T>
base::Result<T> Value::Member(std::string_view key, base::Result<T> (Value::*as)() const) const {
    // Tested before Find, which returns null both for a non-object and for a missing member;
    // without this the two errors could not be told apart.
    if (!IsObject()) {
        return base::Fail(
            fmt::format("cannot read member \"{}\": the value is {}, not an object", key, KindName(kind())));
    }
    const Value* member = Find(key);
    if (!member) {
        return base::Fail(fmt::format("no member \"{}\"", key));
    }
    // Runs the accessor on the member, not on this value. GetInt64("code") on {"code":"5"} fails
    // with: member "code": the value is a string, not an integer.
    auto result = (member->*as)();
    if (!result.ok()) {
        return base::Fail(fmt::format("member \"{}\": {}", key, result.error()));
    }
    return result;
}

base::Result<bool> Value::GetBool(std::string_view key) const {
    return Member(key, &Value::AsBool);
}
base::Result<std::int64_t> Value::GetInt64(std::string_view key) const {
    return Member(key, &Value::AsInt64);
}
base::Result<double> Value::GetDouble(std::string_view key) const {
    return Member(key, &Value::AsDouble);
}
base::Result<std::string> Value::GetString(std::string_view key) const {
    return Member(key, &Value::AsString);
}
base::Result<const Value::Array*> Value::GetArray(std::string_view key) const {
    return Member(key, &Value::AsArray);
}
base::Result<const Value::Object*> Value::GetObject(std::string_view key) const {
    return Member(key, &Value::AsObject);
}

Value::Object& Value::MutableObject() {
    // A null value is replaced in place, so writing into a fresh Value works without choosing its
    // kind first. Other kinds are left untouched and throw.
    if (IsNull()) {
        data_ = Object{};
    }
    if (!IsObject()) {
        throw std::logic_error(fmt::format("Value::MutableObject: the value is {}; only a null value or an "
                                           "object can be used as an object",
                                           KindName(kind())));
    }
    return std::get<Object>(data_);
}

Value::Array& Value::MutableArray() {
    if (IsNull()) {
        data_ = Array{};
    }
    if (!IsArray()) {
        throw std::logic_error(fmt::format("Value::MutableArray: the value is {}; only a null value or an "
                                           "array can be used as an array",
                                           KindName(kind())));
    }
    return std::get<Array>(data_);
}

bool Value::operator==(const Value& other) const {
    // The held kinds must match as well as the contents, so an integer 1 and a double 1.0 are
    // unequal.
    return data_ == other.data_;
}

} // namespace json
