#pragma once
// OrderedMap<K,V>: a dictionary that iterates in insertion order, as the original's dictionaries
// did in practice and as stored files and screens rely on. Erasing a key keeps the order of the
// others; assigning to an existing key keeps its place; a key erased and added again goes last.
// Lookups are hashed; iterators stay valid until their own element is erased. Plain value type.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace base {

template <class K, class V, class Hash = std::hash<K>, class KeyEq = std::equal_to<K>> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) {
            insert(item);
        }
    }
    OrderedMap(const OrderedMap& other) : items_(other.items_) { Reindex(); }
    OrderedMap(OrderedMap&& other) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept = default;

    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        index_.clear();
        items_.clear();
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.cbegin(); }
    const_iterator cend() const { return items_.cend(); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    // The value of key, or null when absent. The pointer lives until that key is erased.
    V* get(const K& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* get(const K& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    // The original's TryGetValue: copies the value into out when present.
    bool TryGetValue(const K& key, V& out) const {
        const V* v = get(key);
        if (v == nullptr) {
            return false;
        }
        out = *v;
        return true;
    }

    // Throws std::out_of_range when the key is absent (the original's KeyNotFoundException).
    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            throw std::out_of_range("OrderedMap::at: the key is not present; test contains() first");
        }
        return it->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Adds a default value at the end when the key is absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Adds at the end unless the key is present; never overwrites.
    std::pair<iterator, bool> insert(const value_type& item) { return try_emplace(item.first, item.second); }
    std::pair<iterator, bool> insert(value_type&& item) {
        return try_emplace(item.first, std::move(item.second));
    }
    template <class... Args> std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            return {found->second, false};
        }
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        auto it = std::prev(items_.end());
        index_.emplace(key, it);
        return {it, true};
    }
    template <class... Args> std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
        return try_emplace(key, std::forward<Args>(args)...);
    }
    // Overwrites in place when present, otherwise adds at the end.
    template <class M> std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            found->second->second = std::forward<M>(value);
            return {found->second, false};
        }
        return try_emplace(key, std::forward<M>(value));
    }

    size_type erase(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            return 0;
        }
        items_.erase(found->second);
        index_.erase(found);
        return 1;
    }
    // Returns the iterator after the erased element.
    iterator erase(const_iterator pos) {
        index_.erase(pos->first);
        return items_.erase(pos);
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(items_.size());
        for (const auto& item : items_) {
            out.push_back(item.first);
        }
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(items_.size());
        for (const auto& item : items_) {
            out.push_back(item.second);
        }
        return out;
    }

    // Equal when they hold the same keys and values in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    void Reindex() {
        index_.clear();
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            index_.emplace(it->first, it);
        }
    }

    std::list<value_type> items_;
    std::unordered_map<K, iterator, Hash, KeyEq> index_;
};

} // namespace base
