#pragma once
// Cache: a bounded store of values made by a factory, with a retain count per entry. When a new
// entry arrives at a full store, the releasable entry (retain count 0) that was requested least
// often per second since it was made is evicted, one per arrival, and handed to the destroyer; a
// store whose entries are all retained grows past its size. MapCache walks its entries in hash
// order, SortedCache in ascending key order. Values are compared with == (pointers by identity).
// One thread at a time; nothing here locks.

#include "runtime/engine/time/Time.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace fw {

// One cached value with its counts.
template <class V> class CacheEntry {
public:
    explicit CacheEntry(V value) : _value(std::move(value)), _creationTime(engine::Time::time()) {}
    const V& Value() const { return _value; }
    int RequestCount() const { return _requestCount; }
    int RefCount() const { return _refCount; }
    void IncRequestCount() { ++_requestCount; }
    void Retain() { ++_refCount; }
    void Release() { --_refCount; }
    bool ReadyForGabage() const { return _refCount == 0; }
    // Requests per second of engine time since the entry was made; infinite in its first frame.
    float RequestFrequency() const {
        return static_cast<float>(_requestCount) / (engine::Time::time() - _creationTime);
    }

private:
    V _value;
    int _refCount = 0;
    int _requestCount = 1;
    float _creationTime;
};

template <class K, class V, class Map> class Cache {
public:
    using CacheEntry = fw::CacheEntry<V>;
    static constexpr int DefaultMaxSize = 20;
    using Factory = std::function<V(const K&)>;
    using Destroyer = std::function<void(const V&)>;

    explicit Cache(Factory factory, Destroyer destroyer = {}, int maxSize = DefaultMaxSize)
        : _maxSize(maxSize), _factory(std::move(factory)), _destroyer(std::move(destroyer)) {}
    virtual ~Cache() = default;

    // The cached value (made by the factory when missing); counts the request and, with retain,
    // a holder that is to call Release once.
    V Get(const K& key, bool retain = true) {
        if (auto it = _data.find(key); it != _data.end()) {
            it->second.IncRequestCount();
            if (retain) {
                it->second.Retain();
            }
            return it->second.Value();
        }
        MakeRoom();
        CacheEntry entry(_factory(key));
        if (retain) {
            entry.Retain();
        }
        V value = entry.Value();
        _data.emplace(key, std::move(entry));
        return value;
    }
    void Add(const K& key) {
        if (_data.find(key) == _data.end()) {
            MakeRoom();
            _data.emplace(key, CacheEntry(_factory(key)));
        }
    }
    void Add(const K& key, V value) {
        if (_data.find(key) == _data.end()) {
            MakeRoom();
            _data.emplace(key, CacheEntry(std::move(value)));
        }
    }
    void Release(const K& key) {
        if (auto it = _data.find(key); it != _data.end()) {
            it->second.Release();
        }
    }
    // Lowers the count of every entry holding that value.
    void ReleaseValue(const V& value) {
        for (auto& [key, entry] : _data) {
            if (entry.Value() == value) {
                entry.Release();
            }
        }
    }
    bool ContainsKey(const K& key) const { return _data.find(key) != _data.end(); }
    // Counts nothing.
    bool TryGetValue(const K& key, V& value) const {
        if (auto it = _data.find(key); it != _data.end()) {
            value = it->second.Value();
            return true;
        }
        value = V{};
        return false;
    }
    // Evicts at most one entry: the releasable one of lowest request frequency, the first met on ties.
    void CollectGarbage() {
        float lowest = std::numeric_limits<float>::max();
        auto chosen = _data.end();
        for (auto it = _data.begin(); it != _data.end(); ++it) {
            if (!it->second.ReadyForGabage()) {
                continue;
            }
            const float frequency = it->second.RequestFrequency();
            if (frequency < lowest) {
                lowest = frequency;
                chosen = it;
            }
        }
        if (chosen == _data.end()) {
            return;
        }
        if (_destroyer && !IsNull(chosen->second.Value())) {
            _destroyer(chosen->second.Value());
        }
        _data.erase(chosen);
    }

    int MaxSize() const { return _maxSize; }
    void set_MaxSize(int maxSize) { _maxSize = maxSize; }
    int Count() const { return static_cast<int>(_data.size()); }
    // The entry of a key, or null (for tools and tests).
    const CacheEntry* Entry(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : &it->second;
    }

private:
    static bool IsNull(const V& value) {
        if constexpr (std::is_pointer_v<V> || requires { value == nullptr; }) {
            return value == nullptr;
        } else {
            return false;
        }
    }
    void MakeRoom() {
        if (static_cast<int>(_data.size()) >= _maxSize) {
            CollectGarbage();
        }
    }

    Map _data;
    int _maxSize;
    Factory _factory;
    Destroyer _destroyer;
};

template <class K, class V, class Hash = std::hash<K>>
class MapCache : public Cache<K, V, std::unordered_map<K, CacheEntry<V>, Hash>> {
public:
    using Cache<K, V, std::unordered_map<K, CacheEntry<V>, Hash>>::Cache;
};

template <class K, class V, class Less = std::less<K>>
class SortedCache : public Cache<K, V, std::map<K, CacheEntry<V>, Less>> {
public:
    using Cache<K, V, std::map<K, CacheEntry<V>, Less>>::Cache;
};

} // namespace fw
