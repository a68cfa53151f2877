#pragma once
// DictionaryMapper: a hash dictionary whose lookup of a missing key returns what a mapper function
// gives for the key, without storing it. The scene manager maps requested scene names through one.
// Without a mapper the lookup of a missing key gives the value type's default.

#include <functional>
#include <unordered_map>
#include <utility>

namespace fw {

template <class K, class V, class Hash = std::hash<K>>
class DictionaryMapper : public std::unordered_map<K, V, Hash> {
public:
    using Base = std::unordered_map<K, V, Hash>;
    using Mapper = std::function<V(const K&)>;

    DictionaryMapper() = default;
    explicit DictionaryMapper(Mapper mapper) {
        if (mapper) {
            _mapper = std::move(mapper);
        }
    }

    // The stored value, or the mapper's result for a missing key (called on every such lookup).
    V Get(const K& key) const {
        auto it = Base::find(key);
        return it == Base::end() ? _mapper(key) : it->second;
    }
    V operator[](const K& key) const { return Get(key); }
    void Set(const K& key, V value) { Base::insert_or_assign(key, std::move(value)); }

private:
    Mapper _mapper = [](const K&) { return V{}; };
};

// CachedMapper: the same, but the mapper's result for a missing key is stored under it, so the
// mapper is called once per key.
template <class K, class V, class Hash = std::hash<K>>
class CachedMapper : public std::unordered_map<K, V, Hash> {
public:
    using Base = std::unordered_map<K, V, Hash>;
    using Mapper = std::function<V(const K&)>;

    CachedMapper() = default;
    explicit CachedMapper(Mapper mapper) {
        if (mapper) {
            _mapper = std::move(mapper);
        }
    }

    V& Get(const K& key) {
        auto it = Base::find(key);
        if (it == Base::end()) {
            it = Base::emplace(key, _mapper(key)).first;
        }
        return it->second;
    }
    V& operator[](const K& key) { return Get(key); }
    void Set(const K& key, V value) { Base::insert_or_assign(key, std::move(value)); }

private:
    Mapper _mapper = [](const K&) { return V{}; };
};

} // namespace fw
