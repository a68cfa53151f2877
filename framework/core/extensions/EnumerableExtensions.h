#pragma once
// Operations over sequences (anything with begin/end), each walking it once, in order. Plain static
// helpers; a callback that throws ends the operation and its error reaches the caller.

#include "framework/core/collections/DefaultingDictionary.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fw {

namespace extensions_detail {
template <class T> std::int32_t HashCodeOf(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return value == nullptr ? 0 : static_cast<std::int32_t>(std::hash<T>{}(value));
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr ? 0 : static_cast<std::int32_t>(std::hash<T>{}(value));
    } else {
        return static_cast<std::int32_t>(std::hash<T>{}(value));
    }
}
template <class R> using ElementOf = std::decay_t<decltype(*std::begin(std::declval<R&>()))>;
} // namespace extensions_detail

struct EnumerableExtensions {
    // hash = hash * 31 + element hash (0 for an absent element), wrapping.
    template <class R> static std::int32_t CalculateHash(const R& sequence) {
        std::uint32_t hash = 0;
        for (const auto& e : sequence) {
            hash = hash * 31u + static_cast<std::uint32_t>(extensions_detail::HashCodeOf(e));
        }
        return static_cast<std::int32_t>(hash);
    }

    // Position of the first element the predicate holds for; -1 when none does.
    template <class R, class P> static int FirstIndex(const R& sequence, P predicate) {
        int i = 0;
        for (const auto& e : sequence) {
            if (predicate(e)) {
                return i;
            }
            ++i;
        }
        return -1;
    }

    // The first element of each group, groups in the order their keys first occur.
    template <class R, class K> static auto SelectDistinct(const R& sequence, K groupSelector) {
        using E = extensions_detail::ElementOf<const R>;
        using Key = std::decay_t<decltype(groupSelector(std::declval<const E&>()))>;
        std::vector<E> out;
        std::unordered_set<Key> seen;
        for (const auto& e : sequence) {
            if (seen.insert(groupSelector(e)).second) {
                out.push_back(e);
            }
        }
        return out;
    }

    // A later element with the same key replaces the earlier one.
    template <class R, class KS> static auto ToDefaultingDictionary(const R& sequence, KS keySelector) {
        using E = extensions_detail::ElementOf<const R>;
        return ToDefaultingDictionary(sequence, keySelector, [](const E& e) { return e; });
    }
    template <class R, class KS, class VS>
    static auto ToDefaultingDictionary(const R& sequence, KS keySelector, VS valueSelector) {
        using E = extensions_detail::ElementOf<const R>;
        using V = std::decay_t<decltype(valueSelector(std::declval<const E&>()))>;
        return ToDefaultingDictionary(sequence, keySelector, valueSelector, V{});
    }
    template <class R, class KS, class VS, class V>
    static auto ToDefaultingDictionary(const R& sequence, KS keySelector, VS valueSelector, V defaultValue) {
        using E = extensions_detail::ElementOf<const R>;
        using Key = std::decay_t<decltype(keySelector(std::declval<const E&>()))>;
        using Value = std::decay_t<decltype(valueSelector(std::declval<const E&>()))>;
        DefaultingDictionary<Key, Value> out(static_cast<Value>(std::move(defaultValue)));
        for (const auto& e : sequence) {
            out.Set(keySelector(e), valueSelector(e));
        }
        return out;
    }

    // The largest selected value; INT32_MIN for an empty sequence.
    template <class R, class S> static std::int32_t Max(const R& sequence, S selector) {
        std::int32_t best = std::numeric_limits<std::int32_t>::min();
        for (const auto& e : sequence) {
            const std::int32_t v = selector(e);
            if (v > best) {
                best = v;
            }
        }
        return best;
    }
    template <class R>
    requires std::is_same_v<extensions_detail::ElementOf<const R>, std::int32_t>
    static std::int32_t Max(const R& sequence) {
        return Max(sequence, [](std::int32_t v) { return v; });
    }
    // The most negative finite double for an empty sequence; NaN never becomes the result.
    template <class R>
    requires std::is_same_v < extensions_detail::ElementOf<const R>,
    double > static double Max(const R& sequence) {
        double best = std::numeric_limits<double>::lowest();
        for (double v : sequence) {
            if (v > best) {
                best = v;
            }
        }
        return best;
    }

    // Wraps on overflow; 0 for an empty sequence.
    template <class R, class S> static std::int32_t Sum(const R& sequence, S selector) {
        std::uint32_t sum = 0;
        for (const auto& e : sequence) {
            sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(selector(e)));
        }
        return static_cast<std::int32_t>(sum);
    }
    template <class R>
    requires std::is_same_v<extensions_detail::ElementOf<const R>, std::int32_t>
    static std::int32_t Sum(const R& sequence) {
        return Sum(sequence, [](std::int32_t v) { return v; });
    }

    template <class R, class A, class F> static A Aggregate(const R& sequence, A seed, F func) {
        for (const auto& e : sequence) {
            seed = func(std::move(seed), e);
        }
        return seed;
    }

    template <class R, class F> static void ForEach(R&& sequence, F action) {
        for (auto&& e : sequence) {
            action(e);
        }
    }
};

// A sorted sequence that takes further sort keys. Each iteration copies the source and sorts the
// copy with the comparison (not a stable sort: ties come out in no fixed order).
template <class T> class OrderedEnumerable {
public:
    using Comparison = std::function<int(const T&, const T&)>;

    OrderedEnumerable(std::vector<T> source, Comparison comparison)
        : _source(std::make_shared<const std::vector<T>>(std::move(source))),
          _comparison(std::move(comparison)) {}

    // Ties of this comparison are broken by the key; descending swaps the operands.
    template <class KS, class KC>
    OrderedEnumerable CreateOrderedEnumerable(KS keySelector, KC keyComparer, bool descending) const {
        Comparison first = _comparison;
        return OrderedEnumerable(_source,
                                 [first, keySelector, keyComparer, descending](const T& a, const T& b) {
                                     const int c = first(a, b);
                                     if (c != 0) {
                                         return c;
                                     }
                                     return descending ? keyComparer(keySelector(b), keySelector(a))
                                                       : keyComparer(keySelector(a), keySelector(b));
                                 });
    }

    std::vector<T> ToList() const {
        std::vector<T> copy(*_source);
        std::sort(copy.begin(), copy.end(), [this](const T& a, const T& b) { return _comparison(a, b) < 0; });
        return copy;
    }

private:
    OrderedEnumerable(std::shared_ptr<const std::vector<T>> source, Comparison comparison)
        : _source(std::move(source)), _comparison(std::move(comparison)) {}

    std::shared_ptr<const std::vector<T>> _source;
    Comparison _comparison;
};

struct OrderedEnumerables {
    template <class K> static int DefaultCompare(const K& a, const K& b) {
        return a < b ? -1 : (b < a ? 1 : 0);
    }

    template <class T, class KS>
    static OrderedEnumerable<T> ThenBy(const OrderedEnumerable<T>& source, KS keySelector) {
        using K = std::decay_t<decltype(keySelector(std::declval<const T&>()))>;
        return source.CreateOrderedEnumerable(keySelector, &DefaultCompare<K>, false);
    }
    template <class T, class KS>
    static OrderedEnumerable<T> ThenByDescending(const OrderedEnumerable<T>& source, KS keySelector) {
        using K = std::decay_t<decltype(keySelector(std::declval<const T&>()))>;
        return source.CreateOrderedEnumerable(keySelector, &DefaultCompare<K>, true);
    }
};

} // namespace fw
