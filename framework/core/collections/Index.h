#pragma once
// Index: a dictionary from a key to a list of values; looking up a missing key makes it an empty
// list (the texture store keeps its pending downloads by address in one).

#include "framework/core/collections/AutoDictionary.h"

#include <vector>

namespace fw {

template <class K, class V, class Hash = std::hash<K>>
class Index : public AutoDictionary<K, std::vector<V>, Hash> {
public:
    Index() = default;
};

} // namespace fw
