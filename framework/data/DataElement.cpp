/*
 * Parses JSON into a tree of shared nodes, edits it and writes it back as text. Parse feeds the
 * parser's events to TreeBuilder, which hangs each value under the innermost open container. Each
 * edit gives the changed node a new number from a global counter; ToString reuses its cached text
 * as long as no node below carries a later number than the cache. Writing, stamp lookup and
 * release walk the tree with their own stacks, so deep nesting does not use up the call stack.
 */
#include "framework/data/DataElement.h"
#include "framework/data/DataElementKinds.h"

#include "runtime/json/JsonMapper.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace fw {

namespace {

// One counter for all trees, so stamps can be compared across nodes: text cached at 10 is out of
// date once a child is changed and stamped 11.
std::atomic<std::uint64_t> g_stamp{0};

// Quotes and backslashes get a backslash; control characters are written as JSON escapes, so the
// text always reads back (written raw, a line break made the document unreadable).
void WriteEscaped(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters; as unsigned they are copied unchanged, which keeps UTF-8 text
        // intact.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += fmt::format("\\u{:04x}", u);
            }
        } else {
            out += c;
        }
    }
    out += '"';
}

// Shortest text that reads back to the same value, with the original's exponent style.
template <class F> std::string RoundTrip(F v) {
    // NaN and the infinities are answered first, with fixed spellings that Write later recognises
    // and puts in quotes.
    if (std::isnan(v)) {
        return "NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "Infinity" : "-Infinity";
    }
    std::string s = fmt::format("{}", v);
    for (char& c : s) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return s;
}

// Builds the tree from the parser's events, keeping what the format needs that a DOM would lose:
// the raw text of numbers (integers too large for 64 bits stay decimals) and nulls in objects.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Stays empty until the first value arrives, and also when the whole document is a JSON null.
    DataElementPtr root;

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(DataPrimitve::Make(v)); }
    bool number_integer(number_integer_t v) override { return Value(DataPrimitve::Make(std::int64_t{v})); }
    // The parser reports non-negative integers here, so 5 arrives unsigned. Whatever fits is
    // stored as a signed 64-bit value, the same type negative numbers get; 9223372036854775808 is
    // one too large and stays unsigned.
    bool number_unsigned(number_unsigned_t v) override {
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return Value(DataPrimitve::Make(static_cast<std::int64_t>(v)));
        }
        return Value(DataPrimitve::Make(std::uint64_t{v}));
    }
    // Integers beyond 64 bits arrive here too, so the raw text decides: 1e3 has an exponent and
    // becomes a double, while 100000000000000000000 has neither point nor exponent and becomes a
    // Decimal.
    bool number_float(number_float_t v, const string_t& raw) override {
        const bool real = raw.find_first_of(".eE") != std::string::npos;
        return Value(real ? DataPrimitve::Make(double{v}) : DataPrimitve::Make(DataPrimitve::Decimal{v}));
    }
    bool string(string_t& v) override { return Value(DataPrimitve::Make(std::string(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        if (TooDeep()) {
            return false;
        }
        auto obj = std::make_shared<DataObject>();
        // Attached to its parent before it is pushed: Value adds to the top of the stack, so the
        // other order would put the object inside itself. key_ is also still the object's own name
        // here, before its members overwrite it.
        Value(obj);
        stack_.push_back(obj);
        return true;
    }
    bool key(string_t& k) override {
        key_ = k;
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (TooDeep()) {
            return false;
        }
        auto arr = std::make_shared<DataArray>();
        // As with objects, the array joins its parent first and only then becomes the container
        // that receives values.
        Value(arr);
        stack_.push_back(arr);
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // Kept for Parse, which puts this text into the exception it throws; returning false ends
        // the parse.
        error_ = fmt::format("invalid JSON at {}: {}", position, ex.what());
        return false;
    }
    const std::string& error() const { return error_; }

private:
    // The tree's code walks nodes without recursion, but a document nested this deep is refused
    // as the JSON reader refuses it.
    bool TooDeep() {
        // The stack holds the containers still open, so with MaxDepth of them open one more is
        // refused, while plain values at that depth are still accepted.
        if (stack_.size() < static_cast<std::size_t>(json::MaxDepth)) {
            return false;
        }
        error_ = fmt::format("invalid JSON: nesting deeper than {} levels", json::MaxDepth);
        return true;
    }
    bool Value(DataElementPtr v) {
        // With no container open, the value is the document itself, which may be a bare number or
        // string.
        if (stack_.empty()) {
            root = std::move(v);
            return true;
        }
        DataElement& top = *stack_.back();
        if (top.GetDataType() == DataType::Object) {
            // A repeated name replaces the earlier value; a JSON null is kept as a null reference.
            top.Set(key_, std::move(v));
        } else {
            // Adding a null reference to an array is ignored, so nulls in arrays drop out.
            static_cast<DataArray&>(top).Add(std::move(v));
        }
        return true;
    }
    std::vector<DataElementPtr> stack_;
    std::string key_;
    std::string error_;
};

using data_kinds::IsNonNumericKind;

// Supplies the type name for the error in DataPrimitve::Write. The last branch takes everything
// left over, so a new kind needs its own branch or it is reported as Uri.
template <class V> const char* KindName() {
    if constexpr (std::is_same_v<V, char>) {
        return "Char";
    } else if constexpr (std::is_same_v<V, base::DateTime>) {
        return "DateTime";
    } else if constexpr (std::is_same_v<V, DateTimeOffset>) {
        return "DateTimeOffset";
    } else if constexpr (std::is_same_v<V, base::Guid>) {
        return "Guid";
    } else if constexpr (std::is_same_v<V, base::TimeSpan>) {
        return "TimeSpan";
    } else {
        return "Uri";
    }
}

} // namespace

// Returns the value after the increment in one atomic step, so no two calls get the same stamp.
std::uint64_t DataElement::NextStamp() {
    return ++g_stamp;
}

// Frees a subtree with a work list instead of nested destructor calls, which could exhaust the
// call stack on a long chain of nodes. Takes over the pointers in nodes and leaves the vector
// empty.
void DataElement::ReleaseNested(std::vector<DataElementPtr>& nodes) {
    while (!nodes.empty()) {
        DataElementPtr node = std::move(nodes.back());
        nodes.pop_back();
        // A count of 1 means that only this local pointer holds the node, so its children can be
        // taken. A node that is held elsewhere stays alive and must keep them.
        if (node && node.use_count() == 1) {
            node->TakeChildren(nodes);
        }
        // node is freed here without children of its own left to free.
    }
}

// Appends the JSON text of root and everything below it, keeping one frame per open container. For
// an object whose member a is an array holding 1, the output grows as {, "a": , [, 1, ] and }.
void DataElement::WriteNested(const DataElement& root, std::string& out) {
    // Exactly one of the two pointers is set, which tells the kinds apart; next is the position of
    // the child to write when the frame is on top again.
    struct Frame {
        const DataObject* object;
        const DataArray* array;
        std::size_t next;
    };
    std::vector<Frame> stack;
    // Starts a node: containers get their bracket and a frame, other nodes write themselves at
    // once. Calling Write on a container here would bring back the recursion, since it leads to
    // WriteNested.
    auto open = [&](const DataElement& node) {
        if (auto* o = dynamic_cast<const DataObject*>(&node)) {
            out += '{';
            stack.push_back({o, nullptr, 0});
        } else if (auto* a = dynamic_cast<const DataArray*>(&node)) {
            out += '[';
            stack.push_back({nullptr, a, 0});
        } else {
            node.Write(out);
        }
    };
    open(root);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        // Advanced before the child is opened, so the loop continues with the following child when
        // it returns to this frame. A position equal to the size means that all are written and
        // the bracket is closed.
        const std::size_t i = frame.next++;
        const DataElement* child = nullptr;
        if (frame.object != nullptr) {
            if (i == frame.object->items_.size()) {
                out += '}';
                stack.pop_back();
                continue;
            }
            if (i > 0) {
                out += ", ";
            }
            const auto& [key, value] = frame.object->items_[i];
            WriteEscaped(out, key);
            out += ": ";
            child = value.get();
        } else {
            if (i == frame.array->items_.size()) {
                out += ']';
                stack.pop_back();
                continue;
            }
            if (i > 0) {
                out += ", ";
            }
            child = frame.array->items_[i].get();
        }
        // frame may move when open pushes; it is not used after this point.
        if (child != nullptr) {
            open(*child);
        } else {
            // An empty pointer is how the tree keeps a JSON null, so it is written as one.
            out += "null";
        }
    }
}

// Finds the latest stamp in the whole subtree. Nodes do not tell their parents about a change, so
// a container has to look through its descendants to learn of one; the cost grows with the size of
// the subtree.
std::uint64_t DataElement::NestedStamp(const DataElement& root) {
    std::uint64_t stamp = 0;
    std::vector<const DataElement*> todo{&root};
    while (!todo.empty()) {
        const DataElement* node = todo.back();
        todo.pop_back();
        stamp = std::max(stamp, node->stamp_);
        if (auto* o = dynamic_cast<const DataObject*>(node)) {
            for (const auto& [key, value] : o->items_) {
                if (value) {
                    todo.push_back(value.get());
                }
            }
        } else if (auto* a = dynamic_cast<const DataArray*>(node)) {
            for (const auto& value : a->items_) {
                if (value) {
                    todo.push_back(value.get());
                }
            }
        }
    }
    return stamp;
}

// Marks this node alone as changed. Ancestors keep their cached text and find out through
// SubtreeStamp on their next ToString.
void DataElement::Touch() {
    stamp_ = NextStamp();
    isSynced_ = false;
}

// Throws DataParseException on malformed or too deeply nested text, and also for a document that
// is only null, because that leaves no root node.
DataElementPtr DataElement::Parse(const std::string& json) {
    TreeBuilder builder;
    const bool ok = nlohmann::json::sax_parse(json, &builder);
    if (!ok || !builder.root) {
        throw DataParseException(builder.error().empty() ? "invalid JSON" : builder.error());
    }
    // The source text becomes the root's cache, so an unedited container answers ToString with its
    // original spacing.
    builder.root->json_ = json;
    builder.root->isSynced_ = true;
    // Read after the tree is complete: building it through Set and Add stamps the containers, and
    // an earlier number would make the cache look outdated at once.
    builder.root->cacheStamp_ = g_stamp.load();
    return builder.root;
}

// One shared element stands for "nothing there", so a failed lookup gives the caller an object to
// call instead of an empty pointer.
const DataElementPtr& DataElement::Null() {
    static const DataElementPtr instance = std::make_shared<NullElement>();
    return instance;
}

std::string DataElement::ToString() {
    // isSynced_ covers changes to this node, the stamp comparison covers those to its descendants;
    // both must hold for the cached text to be reused.
    if (isSynced_ && SubtreeStamp() <= cacheStamp_) {
        return json_;
    }
    std::string out;
    Write(out);
    json_ = std::move(out);
    isSynced_ = true;
    cacheStamp_ = g_stamp.load();
    return json_;
}

// Defaults for nodes without children: reads answer the shared null element and writes are
// ignored. Containers override the ones that apply to them.
DataElementPtr DataElement::At(int) const {
    return Null();
}
void DataElement::SetAt(int, DataElementPtr) {}
DataElementPtr DataElement::Get(const std::string&) const {
    return Null();
}
void DataElement::Set(const std::string&, DataElementPtr) {}
bool DataElement::ContainsKey(const std::string&) const {
    return false;
}
void DataElement::Merge(const DataElementPtr&) {}

// Builds the text anew each time; being const, it neither reads nor refreshes the cache that
// ToString keeps.
void DataElement::Save(std::ostream& out) const {
    std::string text;
    Write(text);
    out << text;
}

std::string DateTimeOffset::ToString() const {
    const std::int64_t minutes = offset.Ticks() / base::TimeSpan::TicksPerMinute;
    // The sign is written separately because division and remainder of a negative number are both
    // negative. An offset of -330 minutes gives 330, hence " -05:30", and -30 minutes keeps its
    // sign as " -00:30".
    const std::int64_t a = minutes < 0 ? -minutes : minutes;
    return dateTime.ToString() + fmt::format(" {}{:02}:{:02}", minutes < 0 ? '-' : '+', a / 60, a % 60);
}

// --- DataObject

DataObject::DataObject(const std::vector<DataPair>& items) {
    AddRange(items);
}

// A missing key answers the null element, but a key stored with a JSON null answers an empty
// pointer, so the result needs a check before use.
DataElementPtr DataObject::Get(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? Null() : items_[it->second].second;
}

// Replacing a value keeps the key's place in the written order; a new key goes to the end.
void DataObject::Set(const std::string& key, DataElementPtr value) {
    if (auto it = index_.find(key); it != index_.end()) {
        items_[it->second].second = std::move(value);
    } else {
        // Taken before the item is appended, when the size equals the position it will get: with
        // three items held, the new one is at 3.
        index_[key] = items_.size();
        items_.emplace_back(key, std::move(value));
    }
    Touch();
}

bool DataObject::ContainsKey(const std::string& key) const {
    return index_.count(key) != 0;
}

void DataObject::Add(const std::string& key, DataElementPtr value) {
    if (ContainsKey(key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    Set(key, std::move(value));
}

// Stops with Add's exception at the first key already present; the pairs before it stay in the
// object.
void DataObject::AddRange(const std::vector<DataPair>& items) {
    for (const auto& [k, v] : items) {
        Add(k, v);
    }
}

bool DataObject::Remove(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) {
        return false;
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing moves the later items down by one, so their stored positions are wrong until
    // rebuilt: after removing position 1 of four, items 2 and 3 are at 1 and 2.
    Reindex();
    Touch();
    return true;
}

void DataObject::Clear() {
    items_.clear();
    index_.clear();
    Touch();
}

// The return value separates a missing key from one stored with a null, as both leave value empty.
bool DataObject::TryGetValue(const std::string& key, DataElementPtr& value) const {
    auto it = index_.find(key);
    if (it == index_.end()) {
        value = nullptr;
        return false;
    }
    value = items_[it->second].second;
    return true;
}

std::vector<std::string> DataObject::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : items_) {
        keys.push_back(k);
    }
    return keys;
}

std::vector<DataElementPtr> DataObject::Values() const {
    std::vector<DataElementPtr> values;
    for (const auto& [k, v] : items_) {
        values.push_back(v);
    }
    return values;
}

// Adds only the keys this object lacks; on a clash the present value stays. The values are shared
// with the other object, not copied, so a later edit inside one shows in both. Anything but an
// object is ignored.
void DataObject::Merge(const DataElementPtr& other) {
    auto* o = other ? dynamic_cast<const DataObject*>(other.get()) : nullptr;
    if (o == nullptr) {
        return;
    }
    for (const auto& [k, v] : o->items_) {
        if (!ContainsKey(k)) {
            index_[k] = items_.size();
            items_.emplace_back(k, v);
        }
    }
    Touch();
}

void DataObject::Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        index_[items_[i].first] = i;
    }
}

void DataObject::Write(std::string& out) const {
    WriteNested(*this, out);
}

std::uint64_t DataObject::SubtreeStamp() const {
    return NestedStamp(*this);
}

// Moves the children out first and lets ReleaseNested free them, so that destroying the items does
// not recurse down the tree.
DataObject::~DataObject() {
    std::vector<DataElementPtr> children;
    TakeChildren(children);
    ReleaseNested(children);
}

// Leaves the items and the index empty together. No stamp is taken, as this serves the release of
// nodes and not an edit.
void DataObject::TakeChildren(std::vector<DataElementPtr>& out) {
    for (auto& item : items_) {
        out.push_back(std::move(item.second));
    }
    items_.clear();
    index_.clear();
}

// --- DataArray

DataArray::DataArray(const std::vector<DataElementPtr>& items) : items_(items) {}

// Throws for a position outside the array, unlike the base class, which answers the null element
// for any index.
DataElementPtr DataArray::At(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(fmt::format("index {} is outside the array of {}", index, Count()));
    }
    return items_[static_cast<std::size_t>(index)];
}

void DataArray::SetAt(int index, DataElementPtr value) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(fmt::format("index {} is outside the array of {}", index, Count()));
    }
    items_[static_cast<std::size_t>(index)] = std::move(value);
    Touch();
}

void DataArray::Add(DataElementPtr value) {
    if (!value) {
        return;
    }
    items_.push_back(std::move(value));
    Touch();
}

// Copies the pointers as given, without the check for empty ones that Add makes; such entries are
// written as null.
void DataArray::AddRange(const std::vector<DataElementPtr>& items) {
    items_.insert(items_.end(), items.begin(), items.end());
    Touch();
}

void DataArray::Insert(int index, DataElementPtr value) {
    // Unlike the other index checks this one admits Count() itself, which appends.
    if (index < 0 || index > Count()) {
        throw std::out_of_range(fmt::format("index {} is outside the array of {}", index, Count()));
    }
    items_.insert(items_.begin() + index, std::move(value));
    Touch();
}

void DataArray::RemoveAt(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(fmt::format("index {} is outside the array of {}", index, Count()));
    }
    items_.erase(items_.begin() + index);
    Touch();
}

bool DataArray::Remove(const DataElementPtr& value) {
    const int i = IndexOf(value);
    if (i < 0) {
        return false;
    }
    RemoveAt(i);
    return true;
}

// Compares pointers, not contents: another element that also holds 5 is not found. Remove relies
// on this and takes out the first entry that is this very node.
int DataArray::IndexOf(const DataElementPtr& value) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DataArray::Clear() {
    items_.clear();
    Touch();
}

void DataArray::Write(std::string& out) const {
    WriteNested(*this, out);
}

std::uint64_t DataArray::SubtreeStamp() const {
    return NestedStamp(*this);
}

// Same scheme as for objects: the destructor empties the array first and frees the children from a
// flat list.
DataArray::~DataArray() {
    std::vector<DataElementPtr> children;
    TakeChildren(children);
    ReleaseNested(children);
}

void DataArray::TakeChildren(std::vector<DataElementPtr>& out) {
    for (auto& item : items_) {
        out.push_back(std::move(item));
    }
    items_.clear();
}

// --- DataPrimitve

DataElementPtr DataPrimitve::Make(Value value) {
    return std::make_shared<DataPrimitve>(std::move(value));
}

// Maps an empty value to the shared null element, where Make would create a primitive that holds
// nothing.
DataElementPtr DataPrimitve::ToDataPrimitive(Value value) {
    if (std::holds_alternative<std::monostate>(value)) {
        return Null();
    }
    return Make(std::move(value));
}

// The last branch counts whatever is left as a number, so a non-numeric kind has to be caught
// above it; bool in particular needs its own branch.
DataType DataPrimitve::GetDataType() const {
    return std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return DataType::Null;
            } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, char> ||
                                 IsNonNumericKind<V>) {
                return DataType::String;
            } else if constexpr (std::is_same_v<V, bool>) {
                return DataType::Boolean;
            } else {
                return DataType::Number;
            }
        },
        value_);
}

// Gives display text and not JSON: strings come without quotes or escapes, booleans as True and
// False, an empty value as nothing. GetFormattedString gives the JSON form.
std::string DataPrimitve::ToString() {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, char>) {
                return std::string(1, v);
            } else if constexpr (std::is_same_v<V, Uri>) {
                return v.text;
            } else if constexpr (IsNonNumericKind<V>) {
                return v.ToString();
            } else if constexpr (std::is_same_v<V, DataPrimitve::Decimal>) {
                return RoundTrip(v.value);
            } else if constexpr (std::is_floating_point_v<V>) {
                return RoundTrip(v);
            } else {
                return std::to_string(v);
            }
        },
        value_);
}

std::string DataPrimitve::GetFormattedString() const {
    std::string out;
    Write(out);
    return out;
}

void DataPrimitve::Write(std::string& out) const {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                WriteEscaped(out, v);
            } else if constexpr (std::is_same_v<V, char> || IsNonNumericKind<V>) {
                // These kinds count as strings in GetDataType but have no JSON form here, so
                // writing a tree that contains one raises.
                throw std::runtime_error(std::string("GetFormattedString from value type ") + KindName<V>());
            } else {
                std::string s;
                if constexpr (std::is_same_v<V, DataPrimitve::Decimal>) {
                    s = RoundTrip(v.value);
                } else if constexpr (std::is_floating_point_v<V>) {
                    s = RoundTrip(v);
                } else {
                    s = std::to_string(v);
                }
                // JSON has no literals for these three, so they go out as quoted strings; parsed
                // again they come back as strings, not numbers.
                if (s == "NaN" || s == "Infinity" || s == "-Infinity") {
                    out += '"' + s + '"';
                } else {
                    out += s;
                }
            }
        },
        value_);
}

} // namespace fw
