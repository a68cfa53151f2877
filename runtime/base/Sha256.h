#pragma once
// Sha256: the SHA-256 digest of some bytes, as raw bytes or as 64 lowercase hex digits. Through the
// cipher library's SHA-256 function itself: its high-level digest interface sets up its providers on
// first use in a process, about 1 ms of CPU in the middle of a start. Plain functions, any thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

} // namespace base
