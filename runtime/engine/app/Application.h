#pragma once
// The running application as the engine reports it: its folders, the platform it runs on, its
// identity (version, identifier, names), the device's language and network reachability, frame
// pacing and the requests it made of the system (Quit, OpenURL). Process-wide static state, like the
// original's; the program sets it from its options (Configure) and tests reset it through
// ConfigureForTests. Everything here is settable so tests can pose as another platform or device.
// Main thread only.

#include <string>
#include <vector>

namespace engine {

// The platform the application runs on; values as the original engine numbers them.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
    WSAPlayerX86 = 18,
    WSAPlayerX64 = 19,
    WSAPlayerARM = 20,
    PS4 = 25,
    XboxOne = 27,
    tvOS = 31,
    Switch = 32,
};

// The enumeration's name ("LinuxPlayer", "IPhonePlayer"), or "Unknown".
const char* RuntimePlatformName(RuntimePlatform platform);

// The device's language; values as the original engine numbers them (its misspelt "Hugarian"
// included, with "Hungarian" as the same value).
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The enumeration's name ("English", "ChineseSimplified"; "Hugarian" for 18), or "Unknown".
const char* SystemLanguageName(SystemLanguage language);

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The application's folders. An empty field in Configure keeps the current value.
struct ApplicationPaths {
    std::string persistentDataPath;  // saves, prefs, downloads that must survive
    std::string temporaryCachePath;  // caches the system may clear
    std::string dataPath;            // the program's own content (the copied assets/ folder)
    std::string streamingAssetsPath; // read-only content shipped as files (dataPath/StreamingAssets)
};

class Application {
public:
    // Folders. The persistent and cache folders are created when configured or first asked for.
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static const std::string& dataPath();
    static const std::string& streamingAssetsPath();

    // Sets the folders the program's options give. Setting dataPath alone also moves
    // streamingAssetsPath below it.
    static void Configure(const ApplicationPaths& paths);
    // The persistent folder becomes root/persistent and the cache folder root/cache (the
    // program's --data option).
    static void ConfigureDataRoot(const std::string& root);
    // The folders used when nothing was configured: under $XDG_DATA_HOME (or ~/.local/share) in
    // "horsefarm", and the assets/ folder next to the program.
    static ApplicationPaths DefaultPaths();

    // For test fixtures: resets every static of Application, SystemInfo, Screen and GUIUtility,
    // points the persistent and cache folders below rootTempDir (created), gives the stored
    // preferences a fresh start in that folder and drops the assets Resources cached (the
    // resources root stays: the fixture sets it with Resources::set_root). Call it before
    // creating the test's engine and binding it (BindApplicationServices).
    static void ConfigureForTests(const std::string& rootTempDir);
    // Resets this class's own state to the defaults (folders included).
    static void ResetForTests();

    static RuntimePlatform platform();
    static void set_platform(RuntimePlatform platform);
    // True on the desktop editors.
    static bool isEditor();
    // True on phones and tablets (Android, iPhone).
    static bool isMobilePlatform();

    static const std::string& version();
    static void set_version(std::string version);
    static const std::string& identifier();
    static void set_identifier(std::string identifier);
    static const std::string& productName();
    static void set_productName(std::string name);
    static const std::string& companyName();
    static void set_companyName(std::string name);

    static SystemLanguage systemLanguage();
    static void set_systemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability reachability);

    // Frames per second the engine paces Run at; -1 (or any value of 0 or less) means the
    // platform's default. Stored as given.
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static bool runInBackground();
    static void set_runInBackground(bool run);
    // True while the engine runs the game (set by the engine).
    static bool isPlaying();
    static void set_isPlaying(bool playing);
    static bool isFocused();
    static void set_isFocused(bool focused);

    // Asks the application to end: recorded; the engine acts on it at the end of the frame
    // (OnApplicationQuit, then Run ends) and clears the record.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int quitExitCode();
    // Clears a recorded quit (the engine, once it has acted on it).
    static void ClearQuitRequest();

    // Records the URL; a headless build opens nothing.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
};

} // namespace engine
