#pragma once
// The program's scenes on the game's scene base, from the start page to the map: the opening
// "StartPage" (the cloud save's start page: its scene manager and its screen with the play button),
// the cover page ("CoverPage", which runs the rest of the start-up road and enters the map) and the
// map ("MainScene": the map's manager, its content wired to it and its heads-up bars).

namespace app {

inline constexpr const char* kStartSceneName = "StartPage";
inline constexpr const char* kCoverSceneName = "CoverPage";
inline constexpr const char* kMapSceneName = "MainScene";

} // namespace app
