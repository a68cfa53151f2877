#pragma once
// A small tree of loosely typed data (objects with text keys, arrays, primitive values and one
// shared null element) that the framework reads its configuration documents and server replies
// into. Lookups never fail on missing parts: a missing key gives the null element. Nodes are shared
// by pointer (a merge shares nodes between trees); the root's holder owns the tree.

#include "runtime/base/DateTime.h"
#include "runtime/base/Guid.h"
#include "runtime/base/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace fw {

enum class DataType { String = 0, Number = 1, Object = 2, Array = 3, Boolean = 4, Null = 5 };

// A date and time with its offset from UTC (the value the data tree holds for such leaves).
struct DateTimeOffset {
    base::DateTime dateTime;
    base::TimeSpan offset;
    bool operator==(const DateTimeOffset& o) const { return dateTime == o.dateTime && offset == o.offset; }
    // "MM/dd/yyyy HH:mm:ss +hh:mm".
    std::string ToString() const;
};

// An address held by the data tree as its text.
struct Uri {
    std::string text;
    bool operator==(const Uri& o) const { return text == o.text; }
};

class DataElement;
using DataElementPtr = std::shared_ptr<DataElement>;
using DataPair = std::pair<std::string, DataElementPtr>;

// A conversion the element's content does not allow (the original's invalid-cast error).
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Malformed JSON given to Parse.
class DataParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataElement : public std::enable_shared_from_this<DataElement> {
public:
    virtual ~DataElement() = default;

    // Parses JSON; the root keeps the given text as its text form until the tree changes.
    // Malformed text, and text nested deeper than the JSON reader's limit (json::MaxDepth levels),
    // throws DataParseException.
    static DataElementPtr Parse(const std::string& json);
    // The one shared null element.
    static const DataElementPtr& Null();
    bool IsNull() const { return this == Null().get(); }
    // The placeholder address given for an absent address value (host 0.0.0.0).
    static const Uri& ErrorUri();

    // The JSON text of the node (a primitive gives its value's own text; the null element "").
    virtual std::string ToString();
    virtual int Count() const { return 0; }
    virtual DataType GetDataType() const = 0;
    virtual std::vector<DataPair> GetDataPairs() const { return {}; }
    virtual DataElementPtr At(int index) const;
    virtual void SetAt(int index, DataElementPtr value);
    virtual DataElementPtr Get(const std::string& key) const;
    virtual void Set(const std::string& key, DataElementPtr value);
    virtual bool ContainsKey(const std::string& key) const;
    // Objects add the other object's keys they lack (sharing its nodes); anything else ignores it.
    virtual void Merge(const DataElementPtr& other);

    DataElementPtr operator[](const std::string& key) const { return Get(key); }
    DataElementPtr operator[](int index) const { return At(index); }

    // Conversions that accept a null reference, as the data layer's readers use them.
    static std::string ToText(const DataElementPtr& e); // "" for none and the null element
    static int ToInt32(const DataElementPtr& e);        // 0 for none and any non-primitive
    static bool ToBool(const DataElementPtr& e);        // invalid cast for non-primitives
    static double ToDouble(const DataElementPtr& e);
    static float ToFloat(const DataElementPtr& e);
    static std::int64_t ToInt64(const DataElementPtr& e);
    static std::uint32_t ToUInt32(const DataElementPtr& e);
    static std::uint64_t ToUInt64(const DataElementPtr& e);
    static std::uint8_t ToByte(const DataElementPtr& e);
    static std::int8_t ToSByte(const DataElementPtr& e);
    static std::int16_t ToInt16(const DataElementPtr& e);
    static std::uint16_t ToUInt16(const DataElementPtr& e);
    static char ToChar(const DataElementPtr& e);
    static double ToDecimal(const DataElementPtr& e);
    // None gives the smallest value (ErrorUri for an address); a primitive holding another kind,
    // or any non-primitive, is an invalid cast.
    static base::DateTime ToDateTime(const DataElementPtr& e);
    static DateTimeOffset ToDateTimeOffset(const DataElementPtr& e);
    static base::TimeSpan ToTimeSpan(const DataElementPtr& e);
    static base::Guid ToGuid(const DataElementPtr& e);
    static Uri ToUri(const DataElementPtr& e);

    // Writes the node's JSON text to the stream, UTF-8, without a byte-order mark.
    void Save(std::ostream& out) const;

    // Writes the node's JSON text (nested nodes from their content, never from their caches).
    virtual void Write(std::string& out) const = 0;

protected:
    // Records a change of this node, so every cached text that includes it is stale.
    void Touch();
    // Highest change stamp in this subtree.
    virtual std::uint64_t SubtreeStamp() const { return stamp_; }
    static std::uint64_t NextStamp();
    // Moves this node's children into out (objects and arrays), leaving the node empty.
    virtual void TakeChildren(std::vector<DataElementPtr>&) {}
    // Frees the nodes and, for every node held nowhere else, its subtree, one level at a time:
    // however deep a tree is, freeing it never recurses.
    static void ReleaseNested(std::vector<DataElementPtr>& nodes);
    // Writing and stamping walk objects and arrays with a stack of their own, not by recursion.
    static void WriteNested(const DataElement& root, std::string& out);
    static std::uint64_t NestedStamp(const DataElement& root);
    friend class DataObject;
    friend class DataArray;

    std::string json_;
    bool isSynced_ = false;
    std::uint64_t cacheStamp_ = 0;
    std::uint64_t stamp_ = 0;
};

class DataObject : public DataElement {
public:
    DataObject() = default;
    explicit DataObject(const std::vector<DataPair>& items);
    ~DataObject() override;
    DataObject(const DataObject&) = default;
    DataObject& operator=(const DataObject&) = default;

    DataType GetDataType() const override { return DataType::Object; }
    int Count() const override { return static_cast<int>(items_.size()); }
    std::vector<DataPair> GetDataPairs() const override { return items_; }
    DataElementPtr Get(const std::string& key) const override;
    // Stores or replaces the member.
    void Set(const std::string& key, DataElementPtr value) override;
    bool ContainsKey(const std::string& key) const override;
    void Merge(const DataElementPtr& other) override;

    // Adds a member; an existing key throws std::invalid_argument (a duplicate key).
    void Add(const std::string& key, DataElementPtr value);
    void AddRange(const std::vector<DataPair>& items);
    bool Remove(const std::string& key);
    void Clear();
    bool TryGetValue(const std::string& key, DataElementPtr& value) const;
    std::vector<std::string> Keys() const;
    std::vector<DataElementPtr> Values() const;

    void Write(std::string& out) const override;

protected:
    std::uint64_t SubtreeStamp() const override;
    void TakeChildren(std::vector<DataElementPtr>& out) override;

private:
    friend class DataElement;
    void Reindex();
    std::vector<DataPair> items_;
    std::unordered_map<std::string, std::size_t> index_;
};

class DataArray : public DataElement {
public:
    DataArray() = default;
    explicit DataArray(const std::vector<DataElementPtr>& items);
    ~DataArray() override;
    DataArray(const DataArray&) = default;
    DataArray& operator=(const DataArray&) = default;

    DataType GetDataType() const override { return DataType::Array; }
    int Count() const override { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range outside the list.
    DataElementPtr At(int index) const override;
    void SetAt(int index, DataElementPtr value) override;

    // A null element pointer is ignored.
    void Add(DataElementPtr value);
    // Adds every element of the range, null ones included.
    void AddRange(const std::vector<DataElementPtr>& items);
    void Insert(int index, DataElementPtr value);
    void RemoveAt(int index);
    bool Remove(const DataElementPtr& value);
    int IndexOf(const DataElementPtr& value) const;
    bool Contains(const DataElementPtr& value) const { return IndexOf(value) >= 0; }
    void Clear();
    const std::vector<DataElementPtr>& Items() const { return items_; }

    void Write(std::string& out) const override;

protected:
    std::uint64_t SubtreeStamp() const override;
    void TakeChildren(std::vector<DataElementPtr>& out) override;

private:
    friend class DataElement;
    std::vector<DataElementPtr> items_;
};

// A leaf value.
class DataPrimitve : public DataElement {
public:
    // A large integer that fits no 64-bit type is held as a decimal (kept as a double here).
    struct Decimal {
        double value = 0;
    };
    using Value =
        std::variant<std::monostate, bool, std::uint8_t, char, Decimal, double, float, std::int32_t,
                     std::int64_t, std::int8_t, std::int16_t, std::string, base::DateTime, std::uint32_t,
                     std::uint64_t, std::uint16_t, DateTimeOffset, base::Guid, base::TimeSpan, Uri>;

    explicit DataPrimitve(Value value) : value_(std::move(value)) {}
    static DataElementPtr Make(Value value);
    // The null element for no value, else a primitive holding it.
    static DataElementPtr ToDataPrimitive(Value value);

    const Value& GetValue() const { return value_; }
    DataType GetDataType() const override;
    // The held value's own text ("True"/"False" for a flag, the invariant "MM/dd/yyyy HH:mm:ss" for
    // a date-time), not its JSON text.
    std::string ToString() override;
    int ToInt() const;
    // The JSON text of a number, flag or text value; the kinds JSON has no form for (character,
    // date-time, offset, identifier, time span, address) throw std::runtime_error.
    std::string GetFormattedString() const;

    void Write(std::string& out) const override;

private:
    Value value_;
};

class NullElement : public DataElement {
public:
    DataType GetDataType() const override { return DataType::Null; }
    std::string ToString() override { return ""; }
    void Write(std::string& out) const override { out += "null"; }
};

// Change notifications for nodes whose owner reports changes (nothing in the framework raises
// them by itself). Handlers are held strongly, or for as long as a target object lives.
enum class CollectionAction { Add = 0, Move = 1, Remove = 2, Replace = 3, Reset = 4 };

template <class Item> class ChangeSubscribers {
public:
    using Handler = std::function<void(const DataElement& sender, CollectionAction action,
                                       const std::vector<Item>& newItems, const std::vector<Item>& oldItems)>;
    // Returns a token for UnSubscribe.
    int Subscribe(Handler handler) {
        strong_.push_back({++next_, std::move(handler)});
        return next_;
    }
    // The subscription lives as long as the target does.
    void Subscribe(const std::shared_ptr<void>& target, Handler handler) {
        weak_.push_back({target, std::move(handler)});
    }
    void UnSubscribe(int token) {
        std::erase_if(strong_, [&](const auto& e) { return e.first == token; });
    }
    void UnSubscribe(const std::shared_ptr<void>& target) {
        std::erase_if(weak_, [&](const auto& e) {
            return !e.first.owner_before(target) && !target.owner_before(e.first);
        });
    }
    void InvokeHandlers(const DataElement& sender, CollectionAction action, const std::vector<Item>& newItems,
                        const std::vector<Item>& oldItems) {
        auto strong = strong_;
        for (auto& [id, h] : strong) {
            h(sender, action, newItems, oldItems);
        }
        std::erase_if(weak_, [](const auto& e) { return e.first.expired(); });
        auto weak = weak_;
        for (auto& [target, h] : weak) {
            if (!target.expired()) {
                h(sender, action, newItems, oldItems);
            }
        }
    }

private:
    int next_ = 0;
    std::vector<std::pair<int, Handler>> strong_;
    std::vector<std::pair<std::weak_ptr<void>, Handler>> weak_;
};

class ObservableDataObject : public DataObject, public ChangeSubscribers<DataPair> {};
class ObservableDataArray : public DataArray, public ChangeSubscribers<DataElementPtr> {};

} // namespace fw
