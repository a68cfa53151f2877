#pragma once
// The answer of a remote procedure call: its id and the payload text the server's function gave.

#include "runtime/json/JsonFields.h"

#include <string>

namespace gameserver {

struct ApiRpc {
    std::string id;
    std::string payload;
    std::string http_key;
    HF_JSON_FIELDS(ApiRpc, id, payload, http_key)

    std::string ToString() const;
};

} // namespace gameserver
