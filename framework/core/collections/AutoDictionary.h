#pragma once
// AutoDictionary: a hash dictionary whose lookup of a missing key makes a value with a factory,
// stores it under the key and returns it; without a factory the value is default-constructed.
// Index (a key to a list of values) is built on it.

#include <functional>
#include <unordered_map>
#include <utility>

namespace fw {

template <class K, class V, class Hash = std::hash<K>>
class AutoDictionary : public std::unordered_map<K, V, Hash> {
public:
    using Base = std::unordered_map<K, V, Hash>;
    using Factory = std::function<V(const K&)>;

    AutoDictionary() = default;
    explicit AutoDictionary(Factory factory) {
        if (factory) {
            _factory = std::move(factory);
        }
    }

    // The stored value, made and stored first when the key is missing. The reference stays valid
    // until the key is removed.
    V& Get(const K& key) {
        auto it = Base::find(key);
        if (it == Base::end()) {
            it = Base::emplace(key, _factory(key)).first;
        }
        return it->second;
    }
    V& operator[](const K& key) { return Get(key); }
    void Set(const K& key, V value) { Base::insert_or_assign(key, std::move(value)); }

private:
    Factory _factory = [](const K&) { return V{}; };
};

} // namespace fw
