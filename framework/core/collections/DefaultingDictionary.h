#pragma once
// A hash dictionary whose lookup of a missing key returns a fixed default instead of failing; the
// lookup stores nothing. Storing under a key (Set) stores or replaces; every other operation is the
// plain dictionary's. The module logger's name table and the data layer's objects are built on it.

#include <unordered_map>
#include <utility>

namespace fw {

template <class K, class V, class Hash = std::hash<K>>
class DefaultingDictionary : public std::unordered_map<K, V, Hash> {
public:
    using Base = std::unordered_map<K, V, Hash>;

    explicit DefaultingDictionary(V defaultValue = V{}) : default_(std::move(defaultValue)) {}

    const V& Default() const { return default_; }
    void set_Default(V value) { default_ = std::move(value); }

    // The stored value, or Default() (the same object every time) for a missing key.
    const V& Get(const K& key) const {
        auto it = Base::find(key);
        return it == Base::end() ? default_ : it->second;
    }
    // The lookup: as Get. It hides the plain dictionary's inserting operator[].
    const V& operator[](const K& key) const { return Get(key); }
    // Stores or replaces.
    void Set(const K& key, V value) { Base::insert_or_assign(key, std::move(value)); }

    // Stores the pair and returns true when the key is absent; false leaves the stored value.
    bool AddIfMissing(const K& key, V value) { return Base::try_emplace(key, std::move(value)).second; }
    bool AddIfMissing(const std::pair<K, V>& pair) { return AddIfMissing(pair.first, pair.second); }

private:
    V default_;
};

} // namespace fw
