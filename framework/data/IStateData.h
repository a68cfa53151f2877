#pragma once
// The contract of a persisted player record: one row of the game database's `state` table, named
// by GetStateName, stored as the JSON the record mapper writes (HF_JSON_FIELDS). A record type has a
// constructor without arguments that gives a new player's values and a Clone that makes a deep copy;
// the state model (StateModel<T>) owns the loaded record and hands out clones.

#include <concepts>
#include <string>

namespace fw {

class IStateData {
public:
    virtual ~IStateData() = default;
    // The record's row id in `state` (for example "settingsState"); the same for every instance.
    virtual std::string GetStateName() const = 0;
    // One line describing the record for logs.
    virtual std::string ToLogString() const = 0;
};

// What the generic database operations and the state model need of a record type T.
template <class T>
concept StateRecord = std::derived_from<T, IStateData> && std::default_initializable<T> &&
    requires(const T& t) {
    { t.Clone() } -> std::convertible_to<T>;
    typename T::HfJsonRecordTag;
};

} // namespace fw
