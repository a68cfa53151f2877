#pragma once
// The publisher framework's process-wide module logger. Code logs a finished text at one of seven
// severities for a log module (by name or by the index RegisterModule returned); a message passes
// when its module's threshold is at or below its severity, and Info and Debug also need Enabled.
// Passing messages go to the sinks of the current provider, read once when it is installed.
// Static state only; no locks (all logging of the framework happens on the main thread).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw {

class CoreLogger {
public:
    struct Severity {
        static constexpr int Trace = 100;
        static constexpr int Info = 200;
        static constexpr int Debug = 300;
        static constexpr int Notice = 400;
        static constexpr int Warning = 500;
        static constexpr int Error = 600;
        static constexpr int Critical = 700;
        // The value of the severity whose word matches exactly (case-sensitive); Trace otherwise.
        static int ParseSeverity(const std::string& severity);
    };

    struct Module {
        std::string Name;
        int Threshold = 0;
    };

    using Sink = std::function<void(const std::string& module, const std::string& msg)>;

    class ILoggerProvider {
    public:
        virtual ~ILoggerProvider() = default;
        virtual Sink LogTrace() = 0;
        virtual Sink LogInfo() = 0;
        virtual Sink LogDebug() = 0;
        virtual Sink LogNotice() = 0;
        virtual Sink LogWarning() = 0;
        virtual Sink LogError() = 0;
        virtual Sink LogCritical() = 0;
    };

    static constexpr int MaxModules = 100;
    static const std::string& DefaultModuleName();

    static bool Enabled();
    static void set_Enabled(bool enabled);

    static std::shared_ptr<ILoggerProvider> Provider();
    // Installs the provider unless it is already the current one.
    static void set_Provider(std::shared_ptr<ILoggerProvider> provider);
    static void SetProvider(std::shared_ptr<ILoggerProvider> provider);

    static int RegisterModule(const std::string& moduleName);
    // Registers with a threshold; an existing module keeps its own.
    static int RegisterModule(const std::string& moduleName, int defaultThreshold);
    // Names of the registered modules in index order, "Default" first.
    static std::vector<std::string> Modules();
    static int ModuleCount();

    static int GetThreshold(int module);
    static int GetThreshold(const std::string& module);
    static void SetThreshold(int moduleIndex, int threshold);
    // Registers the name first when it is new.
    static void SetThreshold(const std::string& moduleName, int threshold);
    // The Default module's threshold.
    static void SetThreshold(int threshold);

#define HF_CORELOGGER_SEVERITY(NAME)                                                                         \
    static void NAME(const std::string& module, const std::string& msg);                                     \
    static void NAME(int module, const std::string& msg);                                                    \
    static void NAME(const std::string& msg);
    HF_CORELOGGER_SEVERITY(LogTrace)
    HF_CORELOGGER_SEVERITY(LogInfo)
    HF_CORELOGGER_SEVERITY(LogDebug)
    HF_CORELOGGER_SEVERITY(LogNotice)
    HF_CORELOGGER_SEVERITY(LogWarning)
    HF_CORELOGGER_SEVERITY(LogError)
    HF_CORELOGGER_SEVERITY(LogCritical)
#undef HF_CORELOGGER_SEVERITY

    // >= 600 Error, 500..599 Warning, anything lower Debug (which needs Enabled).
    static void Log(int severity, const std::string& module, const std::string& msg);
    static void Log(int severity, int module, const std::string& msg);
    static void Log(const std::string& module, const std::exception& ex);

    // Restores the state of a fresh process (tests only).
    static void ResetForTests();
};

// The six standard modules of the framework, registered in this order on first use.
struct LoggerModules {
    static int SceneManager;
    static int SocialServices;
    static int AssetManager;
    static int GameApplication;
    static int Tasks;
    static int InputSystem;
    static void Register();
};

// The kernel's two log modules, registered on first use.
inline int SceneManagerLog() {
    LoggerModules::Register();
    return LoggerModules::SceneManager;
}
inline int GameApplicationLog() {
    LoggerModules::Register();
    return LoggerModules::GameApplication;
}

enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow
};

// Rich-text wrappers of the engine's console.
struct StringLoggingExtensions {
    static std::string Colored(const std::string& message, Colors color);
    static std::string Colored(const std::string& message, const std::string& colorCode);
    static std::string Sized(const std::string& message, int size);
    static std::string Bold(const std::string& message);
    static std::string Italics(const std::string& message);
};

class AssertionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Debugger {
    // A false condition logs the text at Error on the Default module and throws it.
    static void Assert(bool condition, const std::string& log);
};

} // namespace fw
