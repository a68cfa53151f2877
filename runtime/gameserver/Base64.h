#pragma once
// Base64 for the client's own needs: the standard alphabet with padding for the Basic authorization
// of the server key, and decoding of both alphabets (the URL-safe one of JWT segments, padding
// optional). Stateless functions.

#include <optional>
#include <string>
#include <string_view>

namespace gameserver {

std::string Base64Encode(std::string_view bytes);
// Accepts "+/" and "-_", with or without "=" padding; none for any other character or a bad length.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace gameserver
