#pragma once
// The program's stand-in scenes for the studio's scene switching, until the game's own start page
// lands: the opening "StartPage" enters a test scene by its scene id ("ForVideo") once, and the test
// scene goes back to the start page through its common back button a second later. Each scene's
// manager logs what it hears, so a run shows the whole road of a switch and its return.

namespace app {

inline constexpr const char* kStartSceneName = "StartPage";
inline constexpr const char* kTestSceneName = "ForVideo";

} // namespace app
