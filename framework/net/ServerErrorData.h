#pragma once
// The error member of a framework server answer ({"error":{...}}, result OkWithErrorInside): what
// the sync loop reacts to (code 17: the client must be updated, message its address; 401: the login
// token expired; 500 "User not foundPlayer not found": the player is unknown) and what the game
// connector logs. A plain value read from the answer text.

#include <cstdint>
#include <optional>
#include <string>

namespace fw {

struct ServerErrorData {
    std::string message;
    std::string type;
    std::int32_t code = 0;
    std::string title;
    std::string when;

    // The error member of an answer; none when the text is not a JSON object with an object
    // member "error". Members of another type than expected keep their defaults.
    static std::optional<ServerErrorData> FromAnswer(const std::string& answer);
    // "ServerErrorData: message=... type=... code=... title=... when=..."
    std::string ToString() const;
};

} // namespace fw
