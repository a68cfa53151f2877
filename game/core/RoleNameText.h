#pragma once
// RoleNameText: how a rider's or a horse's name is cleaned before it is saved, shown or sent to the
// servers: the rename popup and the cloud save's display name both clean through it, so no markup
// reaches a text that renders rich text, here or on other players' screens.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

struct RoleNameText {
    // In characters (code points), after trimming.
    static constexpr std::size_t kMaxNameLength = 20;

    // The name as it may be stored and shown: surrounding spaces trimmed, runs of spaces kept as
    // one, characters other than letters (any script), digits, spaces and . - ' _ dropped, at most
    // kMaxNameLength characters. Empty when nothing is left.
    static std::string Clean(std::string_view text);
};

} // namespace game
