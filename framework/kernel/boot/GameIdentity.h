#pragma once
// GameIdentity: the game's title as its settings give it; a plain serialisable record owned by
// whoever embeds it. Nothing in the framework reads it yet.
#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

struct GameIdentity {
    std::string title;

    HF_JSON_FIELDS(GameIdentity, title)
};

} // namespace fw
