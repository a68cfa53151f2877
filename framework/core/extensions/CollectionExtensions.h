#pragma once
// Operations over collections, lists and dictionaries: text forms, copies, projections, random
// picks, removal by predicate and shuffling. Every result is a new container built at once.

#include "framework/core/extensions/SharedRandom.h"
#include "runtime/base/Format.h"

#include <cstddef>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fw {

namespace extensions_detail {
template <class T> std::string ElementText(const T& e) {
    if constexpr (std::is_pointer_v<T> || requires { e == nullptr; }) {
        if (e == nullptr) {
            return "null";
        }
    }
    if constexpr (requires { e->ToString(); }) {
        return e->ToString();
    } else {
        return base::Format("{0}", e);
    }
}
template <class T> auto CloneOf(const T& e) {
    if constexpr (requires { e->Clone(); }) {
        using C = decltype(e->Clone());
        return e ? e->Clone() : C{};
    } else {
        return e.Clone();
    }
}
} // namespace extensions_detail

struct ICollectionExtensions {
    // "[a,b,c]"; "[]" when empty; "null" for an absent collection. Absent elements print "null".
    template <class C> static std::string ArrayString(const C& collection) {
        std::string text = "[";
        bool first = true;
        for (const auto& e : collection) {
            if (!first) {
                text += ",";
            }
            first = false;
            text += extensions_detail::ElementText(e);
        }
        return text + "]";
    }
    template <class C> static std::string ArrayString(const C* collection) {
        return collection == nullptr ? "null" : ArrayString(*collection);
    }
    // Each element's own clone, in order; an absent element stays absent.
    template <class C> static auto Clone(const C& collection) {
        using E = std::decay_t<decltype(extensions_detail::CloneOf(*std::begin(collection)))>;
        std::vector<E> out;
        for (const auto& e : collection) {
            out.push_back(extensions_detail::CloneOf(e));
        }
        return out;
    }
    template <class C, class S> static auto Select(const C& collection, S selector) {
        using R = std::decay_t<decltype(selector(*std::begin(collection)))>;
        std::vector<R> out;
        for (const auto& e : collection) {
            out.push_back(selector(e));
        }
        return out;
    }
    // The elements (shared pointers) that are of type R, in order.
    template <class R, class C> static std::vector<std::shared_ptr<R>> OfType(const C& collection) {
        std::vector<std::shared_ptr<R>> out;
        for (const auto& e : collection) {
            if (auto r = std::dynamic_pointer_cast<R>(e)) {
                out.push_back(std::move(r));
            }
        }
        return out;
    }
};

struct ListUtils {
    // Fisher-Yates (Durstenfeld) with a generator of its own, freshly seeded on each call.
    template <class T> static void Shuffle(std::vector<T>& list) {
        std::mt19937 generator(std::random_device{}());
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

struct IListExtensions {
    // An element at a uniformly drawn index from the shared generator; the list must not be empty
    // (std::out_of_range otherwise).
    template <class T> static const T& GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("GetRandomItem needs a list that is not empty");
        }
        return list[static_cast<std::size_t>(SharedRandom::Range(0, static_cast<int>(list.size())))];
    }
    // Visits the elements last to first, removing those the predicate holds for.
    template <class T, class P> static void RemoveAll(std::vector<T>& list, P predicate) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (predicate(list[i])) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // A shuffled copy; the receiver is unchanged.
    template <class T> static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> copy(list);
        ListUtils::Shuffle(copy);
        return copy;
    }
};

struct DictionaryExtensions {
    // The entries whose key the subtrahend lacks.
    template <class M, class N> static M Minus(const M& receiver, const N& subtrahend) {
        M out;
        for (const auto& [key, value] : receiver) {
            if (subtrahend.find(key) == subtrahend.end()) {
                out.emplace(key, value);
            }
        }
        return out;
    }
};

} // namespace fw
