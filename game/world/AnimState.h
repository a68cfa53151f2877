#pragma once
// AnimState: the state names the avatars' controllers share (names for Play and CrossFade, and
// their hashes). Class-wide and read-only.

#include <string_view>

namespace game {

struct AnimState {
    static constexpr const char* dash = "dash";
    static constexpr const char* standby = "standby";
    static constexpr const char* poseTree = "poseTree";
    static constexpr const char* admission = "admission";
    static constexpr const char* jumpTree = "jumpTree";
    static constexpr const char* pant = "pant";

    // The animator hash of a state name.
    static int Hash(std::string_view stateName);
};

} // namespace game
