#pragma once
// What the parts of DressSceneManager (start and pure parts, leaving and paying, the wardrobe) share;
// for its sources only.

namespace game::dress_scene_detail {

// The prefix of the scene's log lines.
inline constexpr const char* kDressLog = "DressSceneManager->";

} // namespace game::dress_scene_detail
