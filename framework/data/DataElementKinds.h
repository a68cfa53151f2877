#pragma once

// Shared by the data element's sources: which held kinds are not numbers.

#include "framework/data/DataElement.h"

#include <type_traits>

namespace fw::data_kinds {

// Kinds held as values that JSON writes no number or text for.
template <class V>
constexpr bool IsNonNumericKind =
    std::is_same_v<V, base::DateTime> || std::is_same_v<V, DateTimeOffset> || std::is_same_v<V, base::Guid> ||
    std::is_same_v<V, base::TimeSpan> || std::is_same_v<V, Uri>;

} // namespace fw::data_kinds
