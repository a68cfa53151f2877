#pragma once
// The contract of a shared-state record: one row of a <name>_state table of the game database (many
// rows per table, each syncing on its own), keyed by GetId and stored as the JSON the record mapper
// writes. Shared-state models (SharedStateModel<T>) own the loaded records and hand out clones.

#include <concepts>
#include <string>

namespace fw {

class ISharedData {
public:
    virtual ~ISharedData() = default;
    // The record type's table, for example "level_state"; the same for every instance.
    virtual std::string GetTableName() const = 0;
    // The record's key within the table (the <name>_id column).
    virtual std::string GetId() const = 0;
    virtual std::string ToLogString() const = 0;
};

template <class T>
concept SharedRecord = std::derived_from<T, ISharedData> && std::default_initializable<T> &&
    requires(const T& t) {
    { t.Clone() } -> std::convertible_to<T>;
    typename T::HfJsonRecordTag;
};

} // namespace fw
