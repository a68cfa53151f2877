#pragma once
// GameBEColorConfig: the colours the backend document names by key (price labels on backend
// backgrounds). Static; reads the document in use.

#include "runtime/engine/math/Color.h"

#include <string>

namespace online {

class GameBEColorConfig {
public:
    // The colour of the key in the document's colour table, else the default.
    static engine::Color GetColor(const std::string& key, engine::Color defaultColor);
    // The same with the default as "RRGGBB" (black when that does not parse either).
    static engine::Color GetColor(const std::string& key, const std::string& defaultHex);
};

} // namespace online
