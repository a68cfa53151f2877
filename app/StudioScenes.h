#pragma once
// The program's stand-in scenes on the game's scene base, until the game's own start page lands: the
// opening "StartPage" enters a test scene ("ForVideo") once through its Complete button, and the test
// scene goes back to the start page through its common back button a second later. Each scene's
// manager logs the music the base started and what it hears, so a run shows the whole road of a
// switch and its return.

namespace app {

inline constexpr const char* kStartSceneName = "StartPage";
inline constexpr const char* kTestSceneName = "ForVideo";

} // namespace app
