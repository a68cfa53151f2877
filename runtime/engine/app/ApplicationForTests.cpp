// The test fixtures' entry: one call that gives a test a fresh application state in its own
// folder. Kept apart from Application.cpp because it reaches into the modules above it.

#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"

namespace engine {

void Application::ConfigureForTests(const std::string& rootTempDir) {
    ResetForTests();
    SystemInfo::ResetForTests();
    Screen::ResetForTests();
    GUIUtility::ResetForTests();
    ApplicationPaths paths;
    paths.persistentDataPath = Path::Combine(rootTempDir, "persistent");
    paths.temporaryCachePath = Path::Combine(rootTempDir, "cache");
    Configure(paths);
    PlayerPrefs::ResetForTests(paths.persistentDataPath);
    // The resources root is the fixture's to choose; only the cache of the previous test goes.
    Resources::UnloadCachedAssetsForTests();
}

} // namespace engine
