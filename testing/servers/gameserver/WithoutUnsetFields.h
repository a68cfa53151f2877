#pragma once
// WithoutUnsetFields: the local game server's answers leave out what a real server of the protocol
// leaves out. Its JSON encoding omits every field that holds its type's default — empty texts,
// false, zero, empty lists — so "no cursor" is a missing member, not an empty one, and paging code
// that tests for a missing cursor stops. Nested messages stay, empty or not. 64-bit numbers travel
// as decimal text: their builders leave out a zero themselves (a key or collection "0" is a text
// like any other and stays).

#include <nlohmann/json.hpp>

namespace gameserver::local {

// The message with the unset fields of every nested object removed.
nlohmann::json WithoutUnsetFields(nlohmann::json message);

} // namespace gameserver::local
