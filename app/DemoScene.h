#pragma once
// The program's demo scene until the game boots: a farm clock that counts frames, runs a routine
// on game time and keeps a launch counter in the stored preferences.

namespace app {

// Name of the scene the program opens.
inline constexpr const char* kDemoSceneName = "Demo";

} // namespace app
