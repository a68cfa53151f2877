/*
 * Routes log messages to the sinks of a replaceable provider after checking them against a
 * per-module threshold. A message enters by module name, by module index or for the default
 * module, passes Gate, and then reaches the sink for its severity. All of this works on one
 * heap-allocated state that is built on first use and holds the provider, its sinks and the
 * registered modules. Index 0 is always the default module, which also stands in for names that
 * were never registered. The code takes no locks.
 */
#include "framework/core/logging/CoreLogger.h"

#include "framework/core/collections/DefaultingDictionary.h"
#include "framework/core/logging/VexaLoggerProvider.h"

#include <fmt/format.h>

#include <array>

namespace fw {

namespace {

// Positions in the sink arrays, with the last entry giving their size. These are separate from the
// CoreLogger::Severity values, which are the ones compared with thresholds.
enum SeverityIndex { kTrace, kInfo, kDebug, kNotice, kWarning, kError, kCritical, kSeverityCount };

// The owned vector holds the modules, while the array, the map and defaultModule only point at
// them. Growth of the vector moves the unique_ptrs but not the modules, so those pointers stay
// valid until the state is deleted.
struct LoggerState {
    bool enabled = false;
    std::shared_ptr<CoreLogger::ILoggerProvider> provider;
    std::array<CoreLogger::Sink, kSeverityCount> nameSinks;
    std::array<std::function<void(int, const std::string&)>, kSeverityCount> indexSinks;
    int numModules = 0;
    std::array<CoreLogger::Module*, CoreLogger::MaxModules> modules{};
    std::vector<std::unique_ptr<CoreLogger::Module>> owned;
    // Looking up an unknown name yields the default value. It is null at first and becomes the
    // default module in Initialise, so callers can use the result of Get without a null check.
    DefaultingDictionary<std::string, CoreLogger::Module*> namesToModules{nullptr};
    CoreLogger::Module* defaultModule = nullptr;
};

LoggerState* g_state = nullptr;
bool g_modulesRegistered = false;

void Initialise(LoggerState& s);

// The pointer is assigned before Initialise runs, because Initialise calls SetProvider, which
// reaches for the state again. With the opposite order that call would find no state and start
// building another one.
LoggerState& State() {
    if (g_state == nullptr) {
        g_state = new LoggerState();
        Initialise(*g_state);
    }
    return *g_state;
}

// Sets up the default module with threshold 0 at index 0 and under its own name, then installs the
// standard provider. Enabled starts as false, so info and debug messages are dropped until someone
// turns it on.
void Initialise(LoggerState& s) {
    s.enabled = false;
    auto def = std::make_unique<CoreLogger::Module>(CoreLogger::Module{CoreLogger::DefaultModuleName(), 0});
    s.defaultModule = def.get();
    s.modules[0] = def.get();
    s.namesToModules.set_Default(def.get());
    s.namesToModules.Set(CoreLogger::DefaultModuleName(), def.get());
    // Ownership moves only here, after the raw pointer has been stored in the places above that
    // need it.
    s.owned.push_back(std::move(def));
    s.numModules = 1;
    // Index sinks look the name sink up at each call, so they follow later providers.
    for (int i = 0; i < kSeverityCount; ++i) {
        s.indexSinks[i] = [i](int index, const std::string& msg) {
            LoggerState& st = State();
            st.nameSinks[i](st.modules[index]->Name, msg);
        };
    }
    CoreLogger::SetProvider(std::make_shared<VexaLoggerProvider>());
}

// Turns an index into a module or throws std::out_of_range. Slots that are not yet filled are
// null, so with three modules index 3 throws just as -1 does.
CoreLogger::Module& ModuleAt(int index) {
    LoggerState& s = State();
    if (index < 0 || index >= CoreLogger::MaxModules || s.modules[index] == nullptr) {
        throw std::out_of_range(fmt::format("CoreLogger: no module at index {}", index));
    }
    return *s.modules[index];
}

// Decides whether a message goes out. Info and debug first need Enabled. After that trace always
// passes, whatever the threshold, and other severities pass when they are at or above it.
bool Gate(int severity, int threshold) {
    if ((severity == CoreLogger::Severity::Info || severity == CoreLogger::Severity::Debug) &&
        !State().enabled) {
        return false;
    }
    return severity == CoreLogger::Severity::Trace || threshold <= severity;
}

// An unregistered name is judged by the threshold of the default module, but the sink still
// receives the name the caller gave.
void ByName(SeverityIndex i, int severity, const std::string& module, const std::string& msg) {
    LoggerState& s = State();
    if (Gate(severity, s.namesToModules.Get(module)->Threshold)) {
        s.nameSinks[i](module, msg);
    }
}

// Unlike the lookup by name, a bad index throws, even for a message that Gate would have dropped,
// because the module is fetched first.
void ByIndex(SeverityIndex i, int severity, int module, const std::string& msg) {
    LoggerState& s = State();
    if (Gate(severity, ModuleAt(module).Threshold)) {
        s.indexSinks[i](module, msg);
    }
}

void ToDefault(SeverityIndex i, int severity, const std::string& msg) {
    LoggerState& s = State();
    if (Gate(severity, s.defaultModule->Threshold)) {
        s.nameSinks[i](s.defaultModule->Name, msg);
    }
}

} // namespace

const std::string& CoreLogger::DefaultModuleName() {
    static const std::string name = "Default";
    return name;
}

// Matches the exact spelling, so "warning" in lower case is not recognised. Anything unknown gives
// Trace.
int CoreLogger::Severity::ParseSeverity(const std::string& severity) {
    static const std::array<std::pair<const char*, int>, 7> words{{{"Trace", Trace},
                                                                   {"Info", Info},
                                                                   {"Debug", Debug},
                                                                   {"Notice", Notice},
                                                                   {"Warning", Warning},
                                                                   {"Error", Error},
                                                                   {"Critical", Critical}}};
    for (const auto& [word, value] : words) {
        if (severity == word) {
            return value;
        }
    }
    return Trace;
}

bool CoreLogger::Enabled() {
    return State().enabled;
}
void CoreLogger::set_Enabled(bool enabled) {
    State().enabled = enabled;
}

std::shared_ptr<CoreLogger::ILoggerProvider> CoreLogger::Provider() {
    return State().provider;
}

// Setting the provider already in use does nothing, so its sinks are not fetched again.
void CoreLogger::set_Provider(std::shared_ptr<ILoggerProvider> provider) {
    if (provider != State().provider) {
        SetProvider(std::move(provider));
    }
}

// Fetches one sink per severity and keeps them, so a provider is asked only when it is installed.
// The pointer must not be null, since it is used at once.
void CoreLogger::SetProvider(std::shared_ptr<ILoggerProvider> provider) {
    LoggerState& s = g_state ? *g_state : State();
    s.provider = std::move(provider);
    s.nameSinks[kTrace] = s.provider->LogTrace();
    s.nameSinks[kInfo] = s.provider->LogInfo();
    s.nameSinks[kDebug] = s.provider->LogDebug();
    s.nameSinks[kNotice] = s.provider->LogNotice();
    s.nameSinks[kWarning] = s.provider->LogWarning();
    s.nameSinks[kError] = s.provider->LogError();
    s.nameSinks[kCritical] = s.provider->LogCritical();
}

// Returns the index of the module and registers the name only if it is new, so repeated calls are
// harmless and give the same index. When the table is full it logs a warning and returns 0, which
// is the default module.
int CoreLogger::RegisterModule(const std::string& moduleName) {
    LoggerState& s = State();
    for (int i = 0; i < s.numModules; ++i) {
        if (s.modules[i]->Name == moduleName) {
            return i;
        }
    }
    if (s.numModules >= MaxModules) {
        LogWarning("Logger",
                   fmt::format("unable to register module {} - too many modules already!", moduleName));
        return 0;
    }
    // Logged before the count goes up, so the number shown is the index the module is about to
    // get. "Logger" is normally not registered itself and then falls under the default threshold.
    LogDebug("Logger", fmt::format("module {} registered as {}", moduleName, s.numModules));
    // The threshold is copied from the default module at this moment; later changes to the default
    // do not reach this module.
    auto module = std::make_unique<Module>(Module{moduleName, s.defaultModule->Threshold});
    const int index = s.numModules;
    s.modules[index] = module.get();
    s.namesToModules.Set(moduleName, module.get());
    s.owned.push_back(std::move(module));
    ++s.numModules;
    return index;
}

// Applies the threshold only if the count grew, that is, if the name was new. A module that
// already exists keeps its own threshold, and a full table changes nothing.
int CoreLogger::RegisterModule(const std::string& moduleName, int defaultThreshold) {
    const int before = State().numModules;
    const int index = RegisterModule(moduleName);
    if (State().numModules > before) {
        SetThreshold(moduleName, defaultThreshold);
    }
    return index;
}

std::vector<std::string> CoreLogger::Modules() {
    std::vector<std::string> names;
    for (int i = 0; i < State().numModules; ++i) {
        names.push_back(State().modules[i]->Name);
    }
    return names;
}

int CoreLogger::ModuleCount() {
    return State().numModules;
}

int CoreLogger::GetThreshold(int module) {
    return ModuleAt(module).Threshold;
}
// For an unregistered name this reports the threshold of the default module.
int CoreLogger::GetThreshold(const std::string& module) {
    return State().namesToModules.Get(module)->Threshold;
}
void CoreLogger::SetThreshold(int moduleIndex, int threshold) {
    ModuleAt(moduleIndex).Threshold = threshold;
}

// Registers the name if it is unknown. It uses find and not Get, because Get would return the
// default module for an unknown name and the change would land there.
void CoreLogger::SetThreshold(const std::string& moduleName, int threshold) {
    LoggerState& s = State();
    if (auto it = s.namesToModules.find(moduleName); it != s.namesToModules.end()) {
        it->second->Threshold = threshold;
        return;
    }
    ModuleAt(RegisterModule(moduleName)).Threshold = threshold;
}

// Changes the default module only. Names that were never registered follow it, while registered
// modules keep the value they copied.
void CoreLogger::SetThreshold(int threshold) {
    State().defaultModule->Threshold = threshold;
}

// Defines the three overloads for one severity: by name, by index and for the default module. IDX
// picks the sink and SEV is what Gate checks, so both must name the same severity.
#define HF_CORELOGGER_SEVERITY(NAME, IDX, SEV)                                                               \
    void CoreLogger::NAME(const std::string& module, const std::string& msg) {                               \
        ByName(IDX, SEV, module, msg);                                                                       \
    }                                                                                                        \
    void CoreLogger::NAME(int module, const std::string& msg) {                                              \
        ByIndex(IDX, SEV, module, msg);                                                                      \
    }                                                                                                        \
    void CoreLogger::NAME(const std::string& msg) {                                                          \
        ToDefault(IDX, SEV, msg);                                                                            \
    }
HF_CORELOGGER_SEVERITY(LogTrace, kTrace, Severity::Trace)
HF_CORELOGGER_SEVERITY(LogInfo, kInfo, Severity::Info)
HF_CORELOGGER_SEVERITY(LogDebug, kDebug, Severity::Debug)
HF_CORELOGGER_SEVERITY(LogNotice, kNotice, Severity::Notice)
HF_CORELOGGER_SEVERITY(LogWarning, kWarning, Severity::Warning)
HF_CORELOGGER_SEVERITY(LogError, kError, Severity::Error)
HF_CORELOGGER_SEVERITY(LogCritical, kCritical, Severity::Critical)
#undef HF_CORELOGGER_SEVERITY

void CoreLogger::Log(int severity, const std::string& module, const std::string& msg) {
    // Only three outlets are used here. Whatever is below Warning goes out as debug, so it needs
    // Enabled and is measured against the threshold as Debug, not as the severity passed in. The
    // overload by index works the same way.
    if (severity >= Severity::Error) {
        LogError(module, msg);
    } else if (severity >= Severity::Warning) {
        LogWarning(module, msg);
    } else {
        LogDebug(module, msg);
    }
}

void CoreLogger::Log(int severity, int module, const std::string& msg) {
    if (severity >= Severity::Error) {
        LogError(module, msg);
    } else if (severity >= Severity::Warning) {
        LogWarning(module, msg);
    } else {
        LogDebug(module, msg);
    }
}

void CoreLogger::Log(const std::string& module, const std::exception& ex) {
    LogError(module, ex.what());
}

// Deletes the state with its modules, so module indices and references obtained earlier no longer
// hold. The shared indices go back to 0, and clearing the flag lets Register run again on the new
// state.
void CoreLogger::ResetForTests() {
    delete g_state;
    g_state = nullptr;
    LoggerModules::SceneManager = LoggerModules::SocialServices = LoggerModules::AssetManager = 0;
    LoggerModules::GameApplication = LoggerModules::Tasks = LoggerModules::InputSystem = 0;
    g_modulesRegistered = false;
    State();
}

// Until Register has run these are 0, so messages logged with them go to the default module.
int LoggerModules::SceneManager = 0;
int LoggerModules::SocialServices = 0;
int LoggerModules::AssetManager = 0;
int LoggerModules::GameApplication = 0;
int LoggerModules::Tasks = 0;
int LoggerModules::InputSystem = 0;

// Runs once per state. In a fresh state with no other modules, SceneManager gets index 1 and
// InputSystem index 6.
void LoggerModules::Register() {
    if (g_modulesRegistered) {
        return;
    }
    g_modulesRegistered = true;
    SceneManager = CoreLogger::RegisterModule("SceneManager");
    SocialServices = CoreLogger::RegisterModule("SocialServices");
    AssetManager = CoreLogger::RegisterModule("AssetManager");
    GameApplication = CoreLogger::RegisterModule("GameApplication");
    Tasks = CoreLogger::RegisterModule("Tasks");
    InputSystem = CoreLogger::RegisterModule("InputSystem");
}

namespace {
// The names are found by position, so this table must follow the order of the Colors enumerators.
// There is no range check, so a new colour needs its name added at the same place.
const char* ColorName(Colors c) {
    static const char* names[] = {"aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
                                  "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
                                  "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
    return names[static_cast<int>(c)];
}
} // namespace

std::string StringLoggingExtensions::Colored(const std::string& message, Colors color) {
    // The explicit std::string selects the overload that takes a colour code, which writes the
    // text into the tag unchanged.
    return Colored(message, std::string(ColorName(color)));
}
std::string StringLoggingExtensions::Colored(const std::string& message, const std::string& colorCode) {
    return "<color=" + colorCode + ">" + message + "</color>";
}
std::string StringLoggingExtensions::Sized(const std::string& message, int size) {
    return "<size=" + std::to_string(size) + ">" + message + "</size>";
}
std::string StringLoggingExtensions::Bold(const std::string& message) {
    return "<b>" + message + "</b>";
}
std::string StringLoggingExtensions::Italics(const std::string& message) {
    return "<i>" + message + "</i>";
}

// Logs through the default module before throwing, so the text can reach the log even if the
// exception is caught and dropped. A threshold above Error hides the message but does not prevent
// the exception.
void Debugger::Assert(bool condition, const std::string& log) {
    if (condition) {
        return;
    }
    CoreLogger::LogError(log);
    throw AssertionException(log);
}

} // namespace fw
