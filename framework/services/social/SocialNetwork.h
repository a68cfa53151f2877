#pragma once
// The social networks an account can come from. Stored and sent as its number.
#include <cstdint>

namespace fw {

enum class SocialNetwork : std::int32_t { NoNetwork = 0, Facebook = 1, GameCenter = 2, PlayServices = 3 };

} // namespace fw
