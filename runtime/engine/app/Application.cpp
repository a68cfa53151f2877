#include "runtime/engine/app/Application.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/Path.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine {

namespace {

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
    int quitExitCode = 0;
    std::vector<std::string> openedURLs;
};

AppState& State() {
    static AppState s;
    return s;
}

void EnsureFolder(const std::string& path) {
    if (!path.empty() && !Directory::Exists(path)) {
        Directory::CreateDirectory(path);
    }
}

// Resolving the defaults creates nothing; a folder is made when it is first asked for, so
// configuring other folders never touches the user's data folder.
ApplicationPaths& Paths() {
    AppState& s = State();
    if (!s.paths) {
        s.paths = Application::DefaultPaths();
    }
    return *s.paths;
}

const std::string& ReadyFolder(const std::string& path, bool& ready) {
    if (!ready) {
        EnsureFolder(path);
        ready = true;
    }
    return path;
}

std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().generic_string();
}

} // namespace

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
    const auto i = static_cast<std::size_t>(language);
    return i < std::size(names) ? names[i] : "Unknown";
}

const std::string& Application::persistentDataPath() {
    return ReadyFolder(Paths().persistentDataPath, State().persistentReady);
}
const std::string& Application::temporaryCachePath() {
    return ReadyFolder(Paths().temporaryCachePath, State().cacheReady);
}
const std::string& Application::dataPath() {
    return Paths().dataPath;
}
const std::string& Application::streamingAssetsPath() {
    return Paths().streamingAssetsPath;
}

void Application::Configure(const ApplicationPaths& paths) {
    ApplicationPaths& p = Paths();
    if (!paths.persistentDataPath.empty()) {
        p.persistentDataPath = paths.persistentDataPath;
        State().persistentReady = false;
        EnsureFolder(p.persistentDataPath);
    }
    if (!paths.temporaryCachePath.empty()) {
        p.temporaryCachePath = paths.temporaryCachePath;
        State().cacheReady = false;
        EnsureFolder(p.temporaryCachePath);
    }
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

void Application::ConfigureDataRoot(const std::string& root) {
    ApplicationPaths p;
    p.persistentDataPath = Path::Combine(root, "persistent");
    p.temporaryCachePath = Path::Combine(root, "cache");
    Configure(p);
}

ApplicationPaths Application::DefaultPaths() {
    std::string base;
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
    p.dataPath = Path::Combine(program.empty() ? std::string(".") : program, "assets");
    p.streamingAssetsPath = Path::Combine(p.dataPath, "StreamingAssets");
    return p;
}

void Application::ResetForTests() {
    State() = AppState{};
}

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::set_platform(RuntimePlatform platform) {
    State().platform = platform;
}

bool Application::isEditor() {
    const RuntimePlatform p = State().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    const RuntimePlatform p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::version() {
    return State().version;
}
void Application::set_version(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::identifier() {
    return State().identifier;
}
void Application::set_identifier(std::string identifier) {
    State().identifier = std::move(identifier);
}
const std::string& Application::productName() {
    return State().productName;
}
void Application::set_productName(std::string name) {
    State().productName = std::move(name);
}
const std::string& Application::companyName() {
    return State().companyName;
}
void Application::set_companyName(std::string name) {
    State().companyName = std::move(name);
}

SystemLanguage Application::systemLanguage() {
    return State().language;
}
void Application::set_systemLanguage(SystemLanguage language) {
    State().language = language;
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::set_internetReachability(NetworkReachability r) {
    State().reachability = r;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::set_targetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
bool Application::runInBackground() {
    return State().runInBackground;
}
void Application::set_runInBackground(bool run) {
    State().runInBackground = run;
}
bool Application::isPlaying() {
    return State().isPlaying;
}
void Application::set_isPlaying(bool playing) {
    State().isPlaying = playing;
}
bool Application::isFocused() {
    return State().isFocused;
}
void Application::set_isFocused(bool focused) {
    State().isFocused = focused;
}

void Application::Quit(int exitCode) {
    AppState& s = State();
    if (!s.quitRequested) {
        Debug::Log("Application.Quit(" + std::to_string(exitCode) + ")");
    }
    s.quitRequested = true;
    s.quitExitCode = exitCode;
}

bool Application::quitRequested() {
    return State().quitRequested;
}
int Application::quitExitCode() {
    return State().quitExitCode;
}
void Application::ClearQuitRequest() {
    State().quitRequested = false;
    State().quitExitCode = 0;
}

void Application::OpenURL(const std::string& url) {
    // The query and the fragment may carry tokens; the log shows the address only.
    Debug::Log("Application.OpenURL: " + url.substr(0, url.find_first_of("?#")));
    State().openedURLs.push_back(url);
}

const std::vector<std::string>& Application::openedURLs() {
    return State().openedURLs;
}

} // namespace engine
