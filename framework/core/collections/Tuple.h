/*
 * Stores the items in one std::tuple and builds comparison, hashing and text on it by compile-time
 * index. CompareTo and ToString walk the items recursively from index 0, while GetHashCode picks a
 * fixed grouping by item count. IsTuple steers nested tuples to their own CompareTo and text
 * methods. Members of a class template are instantiated only when used, so an item type needs an
 * ordering, a hash or a text form only if the matching method is called.
 */
#pragma once
// Tuple<T1..T8>: immutable tuples of one to eight items with structural equality, ordering and
// hashing, values owned by whoever holds them. The eight-item tuple takes seven items and a `rest`
// that must itself be a Tuple (checked when the type is formed). Tuple<>::Create builds them; with
// eight items its rest is a one-item tuple, and the text form flattens it: "(1, 2, ..., 8)".
// Hash: c(a, b) = a * 33 ^ b over the items' 32-bit hashes, grouped by fours as the framework does.

#include "runtime/base/Format.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace fw {

template <class... Ts> class Tuple;

namespace tuple_detail {
template <class T> struct IsTuple : std::false_type {};
template <class... Ts> struct IsTuple<Tuple<Ts...>> : std::true_type {};

// The product is taken unsigned so that overflow wraps instead of being undefined. Order counts:
// c(1, 2) = 33 ^ 2 = 35, but c(2, 1) = 66 ^ 1 = 67.
inline std::int32_t Combine(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * 33u) ^ b;
}
// Keeps the low 32 bits of the standard hash. A nested tuple goes through the std::hash
// specialisation at the end of the file and comes back as its own GetHashCode.
template <class T> std::int32_t HashOf(const T& value) {
    return static_cast<std::int32_t>(std::hash<T>{}(value));
}
// Needs only operator<; two items neither of which is less count as equal, so a NaN ties with
// every float here although == finds it unequal.
template <class T> int CompareItems(const T& a, const T& b) {
    if (a < b) {
        return -1;
    }
    if (b < a) {
        return 1;
    }
    return 0;
}
template <class T> std::string TextOf(const T& value) {
    if constexpr (IsTuple<T>::value) {
        return value.ToString();
    } else if constexpr (std::is_pointer_v<T>) {
        return value == nullptr ? std::string() : base::Format("{0}", value);
    } else {
        return base::Format("{0}", value);
    }
}
} // namespace tuple_detail

// The factory: Tuple<>::Create(items...).
template <> class Tuple<> {
public:
    // Decay drops references and const, so the tuple holds its own copies; a string literal
    // becomes a const char*, which is compared and hashed by address, not by text.
    template <class... Ts>
    requires(sizeof...(Ts) >= 1 &&
             sizeof...(Ts) <= 7) static Tuple<std::decay_t<Ts>...> Create(Ts&&... items) {
        return Tuple<std::decay_t<Ts>...>(std::forward<Ts>(items)...);
    }
    // The eighth item sits in a one-item tuple: Rest().Item1() returns it, while Item<8>() returns
    // the wrapper.
    template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
    static auto Create(T1 i1, T2 i2, T3 i3, T4 i4, T5 i5, T6 i6, T7 i7, T8 i8) {
        return Tuple<T1, T2, T3, T4, T5, T6, T7, Tuple<T8>>(std::move(i1), std::move(i2), std::move(i3),
                                                            std::move(i4), std::move(i5), std::move(i6),
                                                            std::move(i7), Tuple<T8>(std::move(i8)));
    }
};

template <class T1, class... Ts> class Tuple<T1, Ts...> {
    static constexpr std::size_t N = 1 + sizeof...(Ts);
    static_assert(N <= 8, "a Tuple holds one to eight items");
    using Items = std::tuple<T1, Ts...>;
    static_assert(N < 8 || tuple_detail::IsTuple<std::tuple_element_t<N - 1, Items>>::value,
                  "The last element of an eight element tuple must be a Tuple.");

public:
    explicit Tuple(T1 item1, Ts... items) : items_(std::move(item1), std::move(items)...) {}

    template <std::size_t I> const auto& Item() const { return std::get<I - 1>(items_); }
    const T1& Item1() const { return std::get<0>(items_); }
    const auto& Item2() const requires(N >= 2) { return std::get<1>(items_); }
    const auto& Item3() const requires(N >= 3) { return std::get<2>(items_); }
    const auto& Item4() const requires(N >= 4) { return std::get<3>(items_); }
    const auto& Item5() const requires(N >= 5) { return std::get<4>(items_); }
    const auto& Item6() const requires(N >= 6) { return std::get<5>(items_); }
    const auto& Item7() const requires(N >= 7) { return std::get<6>(items_); }
    const auto& Rest() const requires(N == 8) { return std::get<7>(items_); }

    // Structural equality: items in order; a tuple of another type is never equal.
    bool Equals(const Tuple& other) const { return items_ == other.items_; }
    template <class U> bool Equals(const U&) const { return false; }
    bool operator==(const Tuple& other) const { return Equals(other); }

    // Items in order, the first that differs decides; null compares as smaller (1).
    int CompareTo(const Tuple* other) const {
        if (other == nullptr) {
            return 1;
        }
        return CompareFrom<0>(*other);
    }
    int CompareTo(const Tuple& other) const { return CompareTo(&other); }
    // Taken for pointers to other types: null is still settled first as 1, and a non-null one
    // throws.
    template <class U> int CompareTo(const U* other) const {
        if (other == nullptr) {
            return 1;
        }
        throw std::invalid_argument("other: argument must be of type " +
                                    std::string("Tuple of the same items"));
    }

    std::int32_t GetHashCode() const {
        using tuple_detail::Combine;
        // The index travels as an integral_constant argument so that the lambda can deduce I,
        // which std::get needs as a compile-time constant.
        auto h = [this]<std::size_t I>(std::integral_constant<std::size_t, I>) {
            return tuple_detail::HashOf(std::get<I>(items_));
        };
        using std::integral_constant;
        // if constexpr discards the branches for other sizes, whose std::get indexes could be out
        // of range here. With item hashes 1, 2 and 3 the result is c(c(1, 2), 3) = (35 * 33) ^ 3 =
        // 1152.
        if constexpr (N == 1) {
            return h(integral_constant<std::size_t, 0>{});
        } else if constexpr (N == 2) {
            return Combine(h(integral_constant<std::size_t, 0>{}), h(integral_constant<std::size_t, 1>{}));
        } else if constexpr (N == 3) {
            return Combine(
                Combine(h(integral_constant<std::size_t, 0>{}), h(integral_constant<std::size_t, 1>{})),
                h(integral_constant<std::size_t, 2>{}));
        } else {
            // Pairs first: item hashes 1, 2, 3, 4 give c(35, 103) = 1252. Items from the fifth on
            // are combined among themselves and then joined to this value.
            const std::int32_t h4 = Combine(
                Combine(h(integral_constant<std::size_t, 0>{}), h(integral_constant<std::size_t, 1>{})),
                Combine(h(integral_constant<std::size_t, 2>{}), h(integral_constant<std::size_t, 3>{})));
            if constexpr (N == 4) {
                return h4;
            } else if constexpr (N == 5) {
                return Combine(h4, h(integral_constant<std::size_t, 4>{}));
            } else if constexpr (N == 6) {
                return Combine(h4, Combine(h(integral_constant<std::size_t, 4>{}),
                                           h(integral_constant<std::size_t, 5>{})));
            } else if constexpr (N == 7) {
                return Combine(h4, Combine(Combine(h(integral_constant<std::size_t, 4>{}),
                                                   h(integral_constant<std::size_t, 5>{})),
                                           h(integral_constant<std::size_t, 6>{})));
            } else {
                // The eighth hash is that of the rest tuple; for a one-item rest it equals the
                // hash of the item itself.
                return Combine(h4, Combine(Combine(h(integral_constant<std::size_t, 4>{}),
                                                   h(integral_constant<std::size_t, 5>{})),
                                           Combine(h(integral_constant<std::size_t, 6>{}),
                                                   h(integral_constant<std::size_t, 7>{}))));
            }
        }
    }

    // "(" + the items joined by ", " + ")".
    std::string ToString() const { return "(" + ItemsText() + ")"; }
    // The items joined by ", "; an eight-item tuple's rest adds its own items, without parentheses.
    std::string ItemsText() const {
        std::string text;
        AppendItems<0>(text);
        return text;
    }

private:
    template <class...> friend class Tuple;

    // (1, 5, 9) against (1, 7, 0) gives 0, then -1, and the recursion stops there; running past
    // the last item means equal.
    template <std::size_t I> int CompareFrom(const Tuple& other) const {
        if constexpr (I == N) {
            return 0;
        } else {
            using T = std::tuple_element_t<I, Items>;
            int c;
            // Tuple defines no operator<, so CompareItems would not compile for it.
            if constexpr (tuple_detail::IsTuple<T>::value) {
                c = std::get<I>(items_).CompareTo(std::get<I>(other.items_));
            } else {
                c = tuple_detail::CompareItems(std::get<I>(items_), std::get<I>(other.items_));
            }
            return c != 0 ? c : CompareFrom<I + 1>(other);
        }
    }
    template <std::size_t I> void AppendItems(std::string& text) const {
        if constexpr (I < N) {
            if (I > 0) {
                text += ", ";
            }
            // Only the rest slot is flattened; a tuple in one of the first seven places is written
            // with its parentheses.
            if constexpr (N == 8 && I == 7) {
                text += std::get<I>(items_).ItemsText();
            } else {
                text += tuple_detail::TextOf(std::get<I>(items_));
            }
            AppendItems<I + 1>(text);
        }
    }

    Items items_;
};

} // namespace fw

// Together with operator== this lets a tuple be a key in unordered containers. A negative code
// becomes a large size_t, which HashOf cuts back to the same 32 bits.
template <class... Ts> struct std::hash<fw::Tuple<Ts...>> {
    std::size_t operator()(const fw::Tuple<Ts...>& t) const {
        return static_cast<std::size_t>(t.GetHashCode());
    }
};
