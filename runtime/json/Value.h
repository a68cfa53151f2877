#pragma once
// json::Value: an untyped JSON tree, the "small JSON dictionary" of server payloads and remote
// configuration. Integers are int64 (an integer beyond int64 becomes a double), other numbers double;
// objects keep their members in document order. A plain value type, owned by whoever holds it.
//
// The accessors never throw: a missing member or a member of another kind is a failed result whose
// text names the member and the kinds.
//
//     auto payload = json::Value::Parse(text);
//     if (!payload.ok()) { ...payload.error().ToString()... }
//     base::Result<std::int64_t> code = payload.value().GetInt64("code");
//     std::string data = payload.value().Find("data") ? payload.value().Find("data")->ToJson() : "";

#include "runtime/base/OrderedMap.h"
#include "runtime/base/Result.h"
#include "runtime/json/JsonError.h"
#include "runtime/json/JsonMapper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace json {

class Value {
public:
    enum class Kind { Null, Bool, Int64, Double, String, Array, Object };
    using Array = std::vector<Value>;
    using Object = base::OrderedMap<std::string, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : data_(v) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(Array v) : data_(std::move(v)) {}
    Value(Object v) : data_(std::move(v)) {}

    // Parses JSON text; a syntax error carries its byte offset.
    static JsonResult<Value> Parse(std::string_view text);
    // Compact JSON text (no blanks), members in order.
    std::string ToJson() const;

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsObject() const { return kind() == Kind::Object; }
    bool IsArray() const { return kind() == Kind::Array; }

    // This value as a given kind; a failure names the kind it is. AsDouble also takes an integer.
    base::Result<bool> AsBool() const;
    base::Result<std::int64_t> AsInt64() const;
    base::Result<double> AsDouble() const;
    base::Result<std::string> AsString() const;
    // Non-null pointers into this value on success; valid while this value is unchanged.
    base::Result<const Array*> AsArray() const;
    base::Result<const Object*> AsObject() const;

    // The member `key` of an object; null for a missing member or when this is not an object.
    const Value* Find(std::string_view key) const;
    // Member accessors: fail for a missing member, a member of another kind, or a non-object.
    base::Result<bool> GetBool(std::string_view key) const;
    base::Result<std::int64_t> GetInt64(std::string_view key) const;
    base::Result<double> GetDouble(std::string_view key) const;
    base::Result<std::string> GetString(std::string_view key) const;
    base::Result<const Array*> GetArray(std::string_view key) const;
    base::Result<const Object*> GetObject(std::string_view key) const;

    // Writable access for building trees: turns a null value into an empty object or array.
    Object& MutableObject();
    Array& MutableArray();

    bool operator==(const Value& other) const;

private:
    template <class T>
    base::Result<T> Member(std::string_view key, base::Result<T> (Value::*as)() const) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

const char* KindName(Value::Kind kind);

namespace detail {
Tree ValueToTree(const Value& value);
Value ValueFromTree(const Tree& tree);
} // namespace detail

// A Value member of a record is written and read as the tree it holds.
template <> struct Adapter<Value> {
    static void Write(const Value& value, Tree& out, const Settings&) { out = detail::ValueToTree(value); }
    static void Read(const Tree& in, Value& value, const Settings&) { value = detail::ValueFromTree(in); }
};

} // namespace json
