#pragma once
// Pair<A, B>: two mutable fields, no equality of its own. StringPair: two texts editable as data
// (the scene manager's scene-name mapping is a list of them); its hash is the exclusive or of the
// texts' hashes, while equality stays that of the object, so two pairs with the same texts hash
// alike and still differ.

#include <functional>
#include <string>

namespace fw {

template <class A, class B> class Pair {
public:
    Pair() = default;
    Pair(A first, B second) : First(std::move(first)), Second(std::move(second)) {}
    A First{};
    B Second{};
};

class StringPair {
public:
    StringPair() = default;
    StringPair(std::string first, std::string second) : First(std::move(first)), Second(std::move(second)) {}
    std::size_t GetHashCode() const {
        return std::hash<std::string>{}(First) ^ std::hash<std::string>{}(Second);
    }
    // Identity: a pair equals only itself.
    bool Equals(const StringPair& other) const { return this == &other; }

    std::string First;
    std::string Second;
};

} // namespace fw
