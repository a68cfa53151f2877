/*
 * Keeps the application's settings in a single AppState, built on first use, that the static
 * methods of Application read and write. The folders take a longer path: the first request
 * resolves them through DefaultPaths, Configure overrides single fields, and the persistent and
 * cache folders are made on disk when configured or first read. Quit and OpenURL carry nothing out
 * themselves; they log and record the request for other code to read back. ResetForTests replaces
 * the whole state, so the next folder request resolves the defaults again from the environment.
 */
#include "runtime/engine/app/Application.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/Path.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine {

namespace {

// The initialisers here are the defaults, and ResetForTests assigns a fresh AppState, so a field
// added with an initialiser is reset without further code.
struct AppState {
    std::optional<ApplicationPaths> paths; // resolved lazily so a bare process gets the defaults
    bool persistentReady = false;          // the folder was made (or found) since it was set
    bool cacheReady = false;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0.0";
    std::string identifier = "com.horsefarm.game";
    std::string productName = "horsefarm";
    std::string companyName = "horsefarm";
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool isPlaying = true;
    bool isFocused = true;
    bool quitRequested = false;
    // Goes with quitRequested: it stays 0 until Quit stores a code, and ClearQuitRequest puts both
    // back together.
    int quitExitCode = 0;
    std::vector<std::string> openedURLs;
};

// A function-local static is built on the first call, so static initialisers in other source files
// can use Application without depending on the order in which they run.
AppState& AppStateOf() {
    static AppState s;
    return s;
}

// An empty path is skipped and an existing folder is left as it is, so repeated calls do no harm.
void EnsureFolder(const std::string& path) {
    if (!path.empty() && !Directory::Exists(path)) {
        Directory::CreateDirectory(path);
    }
}

// Resolving the defaults creates nothing; a folder is made when it is first asked for, so
// configuring other folders never touches the user's data folder.
ApplicationPaths& Paths() {
    AppState& s = AppStateOf();
    if (!s.paths) {
        s.paths = Application::DefaultPaths();
    }
    return *s.paths;
}

// Checks the disk only while the flag is false; later calls just return the path, so a folder
// deleted while the process runs is not made again. The result is the very reference passed in, so
// the argument has to be a string held in AppState, not a temporary.
const std::string& ReadyFolder(const std::string& path, bool& ready) {
    if (!ready) {
        EnsureFolder(path);
        ready = true;
    }
    return path;
}

// The link at /proc/self/exe names the running program whatever the working directory is. The
// error_code overload reports failure without throwing, and an empty result tells DefaultPaths to
// fall back.
std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().generic_string();
}

} // namespace

// A switch is used because the values have gaps (2 is followed by 7). With no default label,
// compilers can warn about an enumerator left out, and a number cast from outside the enumeration
// reaches the final return.
const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::OSXEditor:
        return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor:
        return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
        return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer:
        return "WebGLPlayer";
    case RuntimePlatform::WSAPlayerX86:
        return "WSAPlayerX86";
    case RuntimePlatform::WSAPlayerX64:
        return "WSAPlayerX64";
    case RuntimePlatform::WSAPlayerARM:
        return "WSAPlayerARM";
    case RuntimePlatform::PS4:
        return "PS4";
    case RuntimePlatform::XboxOne:
        return "XboxOne";
    case RuntimePlatform::tvOS:
        return "tvOS";
    case RuntimePlatform::Switch:
        return "Switch";
    }
    return "Unknown";
}

const char* SystemLanguageName(SystemLanguage language) {
    // Indexed by the enumerator's value, so the order must follow SystemLanguage exactly, from 0
    // to 42. Hugarian and Hungarian share 18 and therefore one entry.
    static constexpr const char* names[] = {"Afrikaans",
                                            "Arabic",
                                            "Basque",
                                            "Belarusian",
                                            "Bulgarian",
                                            "Catalan",
                                            "Chinese",
                                            "Czech",
                                            "Danish",
                                            "Dutch",
                                            "English",
                                            "Estonian",
                                            "Faroese",
                                            "Finnish",
                                            "French",
                                            "German",
                                            "Greek",
                                            "Hebrew",
                                            "Hugarian",
                                            "Icelandic",
                                            "Indonesian",
                                            "Italian",
                                            "Japanese",
                                            "Korean",
                                            "Latvian",
                                            "Lithuanian",
                                            "Norwegian",
                                            "Polish",
                                            "Portuguese",
                                            "Romanian",
                                            "Russian",
                                            "SerboCroatian",
                                            "Slovak",
                                            "Slovenian",
                                            "Spanish",
                                            "Swedish",
                                            "Thai",
                                            "Turkish",
                                            "Ukrainian",
                                            "Vietnamese",
                                            "ChineseSimplified",
                                            "ChineseTraditional",
                                            "Unknown"};
    // A negative value turns into a very large unsigned number here, so the single upper-bound
    // test below covers both ends.
    const auto i = static_cast<std::size_t>(language);
    return i < std::size(names) ? names[i] : "Unknown";
}

const std::string& Application::persistentDataPath() {
    return ReadyFolder(Paths().persistentDataPath, AppStateOf().persistentReady);
}
const std::string& Application::temporaryCachePath() {
    return ReadyFolder(Paths().temporaryCachePath, AppStateOf().cacheReady);
}
const std::string& Application::dataPath() {
    return Paths().dataPath;
}
const std::string& Application::streamingAssetsPath() {
    return Paths().streamingAssetsPath;
}

void Application::Configure(const ApplicationPaths& paths) {
    // Fetching the paths first resolves the defaults, which gives the fields left empty in the
    // argument a value to keep.
    ApplicationPaths& p = Paths();
    if (!paths.persistentDataPath.empty()) {
        p.persistentDataPath = paths.persistentDataPath;
        // The flag describes the previous folder, so it has to drop when the path changes; the
        // next read then checks the new folder once more even though it is made just below.
        AppStateOf().persistentReady = false;
        EnsureFolder(p.persistentDataPath);
    }
    if (!paths.temporaryCachePath.empty()) {
        p.temporaryCachePath = paths.temporaryCachePath;
        AppStateOf().cacheReady = false;
        EnsureFolder(p.temporaryCachePath);
    }
    // Handled before streamingAssetsPath so that an explicit streaming folder wins. With dataPath
    // "/opt/game" alone, the streaming folder becomes "/opt/game/StreamingAssets"; with both
    // given, the derived one is skipped.
    if (!paths.dataPath.empty()) {
        p.dataPath = paths.dataPath;
        if (paths.streamingAssetsPath.empty()) {
            p.streamingAssetsPath = Path::Combine(p.dataPath, "StreamingAssets");
        }
    }
    if (!paths.streamingAssetsPath.empty()) {
        p.streamingAssetsPath = paths.streamingAssetsPath;
    }
}

// Leaves dataPath and streamingAssetsPath empty, which Configure reads as "keep", so the program's
// own content stays where it was.
void Application::ConfigureDataRoot(const std::string& root) {
    ApplicationPaths p;
    p.persistentDataPath = Path::Combine(root, "persistent");
    p.temporaryCachePath = Path::Combine(root, "cache");
    Configure(p);
}

ApplicationPaths Application::DefaultPaths() {
    std::string base;
    // A variable set to an empty string counts as unset, so the choice moves on to the next
    // source. With only HOME=/home/u, the persistent folder is
    // /home/u/.local/share/horsefarm/persistent.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = Path::Combine({home, ".local", "share"});
    } else {
        base = Path::Combine(Path::GetTempPath(), "horsefarm-data");
    }
    const std::string root = Path::Combine(base, "horsefarm");
    ApplicationPaths p;
    p.persistentDataPath = Path::Combine(root, "persistent");
    p.temporaryCachePath = Path::Combine(root, "cache");
    const std::string program = ProgramFolder();
    // When the program's folder cannot be read, assets is looked up relative to the working
    // directory.
    p.dataPath = Path::Combine(program.empty() ? std::string(".") : program, "assets");
    p.streamingAssetsPath = Path::Combine(p.dataPath, "StreamingAssets");
    return p;
}

// Emptying the optional destroys the path strings, so references obtained earlier from the folder
// getters must not be used after this. Nothing on disk is removed.
void Application::ResetForTests() {
    AppStateOf() = AppState{};
}

RuntimePlatform Application::platform() {
    return AppStateOf().platform;
}
void Application::set_platform(RuntimePlatform platform) {
    AppStateOf().platform = platform;
}

// Worked out from the stored platform on each call, so set_platform changes the answer at once. A
// new editor platform has to be added to this test.
bool Application::isEditor() {
    const RuntimePlatform p = AppStateOf().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    const RuntimePlatform p = AppStateOf().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// The reference points into the shared state, so it shows the new text after set_version; copy the
// string to keep the old one.
const std::string& Application::version() {
    return AppStateOf().version;
}
void Application::set_version(std::string version) {
    AppStateOf().version = std::move(version);
}
const std::string& Application::identifier() {
    return AppStateOf().identifier;
}
void Application::set_identifier(std::string identifier) {
    AppStateOf().identifier = std::move(identifier);
}
const std::string& Application::productName() {
    return AppStateOf().productName;
}
void Application::set_productName(std::string name) {
    AppStateOf().productName = std::move(name);
}
const std::string& Application::companyName() {
    return AppStateOf().companyName;
}
void Application::set_companyName(std::string name) {
    AppStateOf().companyName = std::move(name);
}

SystemLanguage Application::systemLanguage() {
    return AppStateOf().language;
}
void Application::set_systemLanguage(SystemLanguage language) {
    AppStateOf().language = language;
}
NetworkReachability Application::internetReachability() {
    return AppStateOf().reachability;
}
void Application::set_internetReachability(NetworkReachability r) {
    AppStateOf().reachability = r;
}

int Application::targetFrameRate() {
    return AppStateOf().targetFrameRate;
}
void Application::set_targetFrameRate(int fps) {
    AppStateOf().targetFrameRate = fps;
}
bool Application::runInBackground() {
    return AppStateOf().runInBackground;
}
void Application::set_runInBackground(bool run) {
    AppStateOf().runInBackground = run;
}
bool Application::isPlaying() {
    return AppStateOf().isPlaying;
}
void Application::set_isPlaying(bool playing) {
    AppStateOf().isPlaying = playing;
}
bool Application::isFocused() {
    return AppStateOf().isFocused;
}
void Application::set_isFocused(bool focused) {
    AppStateOf().isFocused = focused;
}

void Application::Quit(int exitCode) {
    AppState& s = AppStateOf();
    // Only the first request is logged, but the latest exit code wins: Quit(0) followed by Quit(3)
    // logs once and leaves 3.
    if (!s.quitRequested) {
        Debug::Log("Application.Quit(" + std::to_string(exitCode) + ")");
    }
    s.quitRequested = true;
    s.quitExitCode = exitCode;
}

bool Application::quitRequested() {
    return AppStateOf().quitRequested;
}
int Application::quitExitCode() {
    return AppStateOf().quitExitCode;
}
// Once the flag is down, the next Quit counts as a first request and is logged again.
void Application::ClearQuitRequest() {
    AppStateOf().quitRequested = false;
    AppStateOf().quitExitCode = 0;
}

void Application::OpenURL(const std::string& url) {
    // The query and the fragment may carry tokens; the log shows the address only.
    Debug::Log("Application.OpenURL: " + url.substr(0, url.find_first_of("?#")));
    // The list keeps the complete URL in call order, duplicates included: for "page?id=1#top" the
    // log shows "page" while the entry holds the whole text.
    AppStateOf().openedURLs.push_back(url);
}

// This is the live list: a later OpenURL may reallocate it, so iterators and references to its
// elements do not outlast that call.
const std::vector<std::string>& Application::openedURLs() {
    return AppStateOf().openedURLs;
}

} // namespace engine
