#pragma once
// The program's scenes on the game's scene base, from the start page to the map: the opening
// "StartPage" (a stand-in until the cloud-save start page lands) enters the cover page once
// through its Complete button; the cover page ("CoverPage", the game's own) runs the rest of the
// start-up road and enters the map ("MainScene": the game's map manager, with a stand-in for the
// farm map itself). Each scene logs the music the base started, so a run shows the whole road.

namespace app {

inline constexpr const char* kStartSceneName = "StartPage";
inline constexpr const char* kCoverSceneName = "CoverPage";
inline constexpr const char* kMapSceneName = "MainScene";

} // namespace app
