#pragma once
// Operations on an ordered list of game elements, changing the list in place: add to or set the
// entry of the same key and type (appending the amount when there is none), and find entries by
// key. Static helpers over the caller's list.

#include "framework/data/GameElementData.h"

#include <string>
#include <vector>

namespace fw {

class GameElementListExtensions {
public:
    // Adds amount's value to the first entry of the same key and type (no sign check; the sum is
    // held to the 32-bit range, logged), or appends the amount.
    static void Increase(std::vector<GameElementData>& list, const GameElementData& amount);
    // Sets the first entry of the same key and type to amount's value, or appends the amount.
    static void Set(std::vector<GameElementData>& list, const GameElementData& amount);
    // Position of the first entry with the element's key (whatever its type); -1 when none.
    static int GetIndex(const std::vector<GameElementData>& list, const GameElementData& element);
    static int GetIndex(const std::vector<GameElementData>& list, const std::string& key);
    // Position of the first entry of the element's key and type, the entry Increase and Set change;
    // -1 when none.
    static int GetIndexOfSame(const std::vector<GameElementData>& list, const GameElementData& element);
};

} // namespace fw
