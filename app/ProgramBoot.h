#pragma once
// The program's start-up, shared by main and the benchmarks: where the assets and the saved data
// live, the engine's runtime services and the first scene of the build; and stepping a started
// engine until a scene has been entered (its objects have had Start).

#include "runtime/engine/core/Engine.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct ProgramSetup {
    // Holds Resources/ and StreamingAssets/ (the program's "assets" folder).
    std::filesystem::path assetsFolder;
    // Folder for saved data and caches; empty: the default data root.
    std::string dataDir;
};

// Points the application's paths and the resources root at the setup's folders.
void ConfigureProgram(const ProgramSetup& setup);

// What the publisher SDK stand-in answers in this run (the program's --remote-* and --session
// options): remote texts by key, the session count and how its remote fetch ends.
struct SdkScript {
    std::map<std::string, std::string> remoteValues;
    std::optional<int> sessionNumber;
    // The fetch's outcome; none: it never ends.
    std::optional<bool> fetchSuccess;
    // The frame at whose start the fetch ends; 0: it ended before the game started.
    int fetchFrame = 0;
};

// Gives the engine's SDK stand-in the script; a fetch at a later frame ends from a frame hook.
void ScriptPublisherSdk(engine::Engine& engine, const SdkScript& script);

// Makes the data folder of the configured paths (the parent of the persistent data) when it is
// absent and takes this process's instance lock on it: an advisory lock on its "instance.lock",
// held until the process ends (a killed one included), so two programs never write one folder.
// None when the folder is the process's now; otherwise the reason, for the program to refuse
// the start: the folder cannot be made or opened, or another program holds it.
std::optional<std::string> ClaimDataFolder();

// Why the text is not a loopback http address as the program's server options take it:
// "http://" with 127.x.y.z, "localhost" or "[::1]", a port from 1 to 65535, and nothing after but
// slashes. Empty when it is one.
std::string LoopbackHttpAddressFault(const std::string& url);

// Binds the runtime services to the engine, seeds the random sources when a seed is given and
// loads the build's first scene.
void StartProgram(engine::Engine& engine, std::optional<unsigned> seed = std::nullopt);

// Steps frames of dt until the scene of that name has loaded and a frame's start phase has run
// over its objects. The frames stepped; -1 when maxFrames passed or the game quit first.
int StepUntilSceneEntered(engine::Engine& engine, std::string_view sceneName, int maxFrames, float dt);

} // namespace app
