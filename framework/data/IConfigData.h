#pragma once
// The contract of a configuration record: one row of a <name>_config table of the game database,
// design data that the framework server sends down and the game only reads. Keyed by GetId and
// stored as the JSON the record mapper writes. Configuration models (ConfigModel<T>) own the loaded
// records and hand out clones.

#include <concepts>
#include <string>

namespace fw {

class IConfigData {
public:
    virtual ~IConfigData() = default;
    // The record type's table, for example "item_config".
    virtual std::string GetTableName() const = 0;
    virtual std::string GetId() const = 0;
    virtual std::string ToLogString() const = 0;
    // Read by the server sync to decide how the record is uploaded.
    virtual bool IsBlob() const { return false; }
};

template <class T>
concept ConfigRecord = std::derived_from<T, IConfigData> && std::default_initializable<T> &&
    requires(const T& t) {
    { t.Clone() } -> std::convertible_to<T>;
    typename T::HfJsonRecordTag;
};

} // namespace fw
