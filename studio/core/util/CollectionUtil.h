#pragma once
// The studio's collection helpers: building keyed maps from lists (first value of a key wins),
// null-safe map access, filled lists, uniform random picks with the engine's random source, and
// two float operations. The studio knows these under two sets of names (DictionaryUtil / ListUtil /
// MathUtil and MirraData / MirraDataExtensions); both forward to the same code. Static; the random
// picks need the main thread.

#include "runtime/base/OrderedMap.h"
#include "runtime/base/Random.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace studio {

// The engine's random source: the current engine's (one per engine, seeded 0), else a fallback.
base::Random& EngineRandom();

class DictionaryUtil {
public:
    // A map from each value's key to the value in list order; the first value of a key stays.
    // None (nullopt) for no list; values whose key function answers nullopt are skipped.
    template <class K, class V, class KeyFn>
    static std::optional<base::OrderedMap<K, V>> Create(const std::vector<V>* values, KeyFn key) {
        if (values == nullptr) {
            return std::nullopt;
        }
        base::OrderedMap<K, V> out;
        for (const V& v : *values) {
            std::optional<K> k = key(v);
            if (k) {
                out.try_emplace(*k, v);
            }
        }
        return out;
    }
    template <class K, class V, class Item, class KeyFn, class ValueFn>
    static std::optional<base::OrderedMap<K, V>> Create(const std::vector<Item>* items, KeyFn key,
                                                        ValueFn value) {
        if (items == nullptr) {
            return std::nullopt;
        }
        base::OrderedMap<K, V> out;
        for (const Item& item : *items) {
            out.try_emplace(key(item), value(item));
        }
        return out;
    }
    template <class Map, class K> static typename Map::mapped_type GetValue(const Map* map, const K& key) {
        if (map == nullptr) {
            return {};
        }
        auto it = map->find(key);
        return it == map->end() ? typename Map::mapped_type{} : it->second;
    }
    // The value; when missing, a new one is added and returned (none for no map).
    template <class Map, class K> static typename Map::mapped_type* GetOrAddNewValue(Map* map, const K& key) {
        return map ? &(*map)[key] : nullptr;
    }
    template <class Map, class K>
    static typename Map::mapped_type GetOrAddDefaultValue(Map* map, const K& key) {
        return map ? (*map)[key] : typename Map::mapped_type{};
    }
    template <class Map, class Fn> static void ForEach(const Map* map, const Fn& action) {
        if (map == nullptr) {
            return;
        }
        for (const auto& [k, v] : *map) {
            if constexpr (std::is_invocable_v<const Fn&, decltype(k), decltype(v)>) {
                action(k, v);
            } else {
                action(v);
            }
        }
    }
};

class ListUtil {
public:
    template <class T> static std::vector<T> Create(int count, const T& value) {
        return std::vector<T>(count > 0 ? static_cast<std::size_t>(count) : 0, value);
    }
    template <class T> static std::vector<T> CreateArray(int count, const T& value) {
        return Create(count, value);
    }
    // An element at a uniformly drawn index; the default for no list or an empty one.
    template <class T> static T GetRandomItem(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) {
            return T{};
        }
        return (*list)[static_cast<std::size_t>(EngineRandom().Range(0, static_cast<int>(list->size())))];
    }
};

class MathUtil {
public:
    static bool Approximately(float a, float b, float errorRange) { return std::fabs(a - b) <= errorRange; }
    // Into [-180, 180]; 180 and -180 stay as they are.
    static float WrapAngle(float degrees) {
        while (degrees > 180.0f) {
            degrees -= 360.0f;
        }
        while (degrees < -180.0f) {
            degrees += 360.0f;
        }
        return degrees;
    }
};

// Ids 0..count-1 in random order without repeats: the first cycle draws every id once, each later
// cycle every id but the one that ended the cycle before, so no id comes twice in a row.
class NonRepeatRandom {
public:
    // The random source defaults to the engine's; tests pass their own.
    explicit NonRepeatRandom(int count, base::Random* random = nullptr);
    int Count() const { return count_; }
    int RandomId();
    void Reset();

private:
    std::vector<int> ids_;
    int count_ = 0;
    int firstIndex_ = 0;
    int lastIndex_ = 0;
    bool backward_ = false;
    base::Random* random_ = nullptr;
};

// A map the engine can serialise as two lists.
template <class K, class V> class SerializableDictionary : public base::OrderedMap<K, V> {
public:
    std::vector<K> keys;
    std::vector<V> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : *this) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            this->insert_or_assign(keys[i], values[i]);
        }
    }
};

} // namespace studio
