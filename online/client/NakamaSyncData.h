#pragma once
// NakamaSyncData: the envelope this game's remote procedures answer with, read once: a numeric
// result code, an optional message and optional data. Made by whoever waits on an RPC (the
// frame-stepped RPC wait) from its answer or a payload text; a plain value.
//
// code is -1 until a payload was read and after any failure (not JSON, not an object, no "code",
// a code that is no 32-bit integer); the failure's text is then in message and in the engine's
// error log. A "code" may be a number, a text holding a decimal integer, or a truth value. message is
// the "message" member written back as JSON (a string keeps its quotes). An answer that was not
// Completed is not read at all: message is its message.

#include "online/client/IServerRpcInfo.h"
#include "runtime/json/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace online {

class NakamaSyncData {
public:
    explicit NakamaSyncData(const std::shared_ptr<IServerRpcInfo>& info);
    explicit NakamaSyncData(const std::string& payload);
    virtual ~NakamaSyncData() = default;

    // Reads the payload into the three fields; fields set before a failure keep their values.
    virtual void Sync(const std::string& payload);

    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<json::Value> data;
};

} // namespace online
