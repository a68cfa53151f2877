#pragma once
// SettingsModule: the settings of one service (the logger, the game-server client, a debug switch
// set), held in a settings group (SettingsGroup.h). A module class is registered by its full class
// name, which is how group assets and the streaming-assets override files name it; only registered
// classes can ever be created from a file. Code reads a module's payload through the static
// SettingsInstance of its class:
//
//     struct LogDebugSettings : studio::SettingsModule::SettingsBase {
//         int level = 2;
//         HF_JSON_FIELDS(LogDebugSettings, level)
//     };
//     class LogDebugData : public studio::ModuleDebugData<LogDebugData, LogDebugSettings> {
//         HF_SETTINGS_MODULE_TYPE("studio::LogDebugData")
//     };
//     HF_REGISTER_SETTINGS_MODULE(studio::LogDebugData)   // in the .cpp
//
// The group owns its modules; main thread only.

#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonUtil.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace studio {

class SettingsModule {
public:
    // Base of every module's payload.
    struct SettingsBase {};

    virtual ~SettingsModule() = default;

    // "studio::LogDebugData": the name files use for this module.
    virtual std::string FullTypeName() const = 0;
    // The class name without namespace: how a group looks modules up.
    std::string ShortTypeName() const;
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // The module's own JSON: one member per field, the payload under "settings".
    virtual json::Tree ToTree() const = 0;
    // Overwrites the fields present in the tree; on failure nothing changes and `error` says why.
    virtual bool OverwriteFromTree(const json::Tree& tree, std::string& error) = 0;

private:
    std::string name_;
};

// The registry of module classes by full name. Files name modules; nothing outside this registry
// is ever created from a file.
class SettingsModuleTypes {
public:
    using Factory = std::function<std::unique_ptr<SettingsModule>()>;
    static void Register(std::string fullName, Factory factory);
    // A new module of the class, or null when no class has the name. "a.b.C" also finds "a::b::C".
    static std::unique_ptr<SettingsModule> Create(std::string_view fullName);
    static bool Has(std::string_view fullName);
};

// The base of a concrete module class: TModule the class itself, TProvider the provider that finds
// it in its group, TSettings its payload.
template <class TModule, class TProvider, class TSettings> class SettingsModuleT : public SettingsModule {
public:
    TSettings settings{};

    // The payload of the module its provider finds; null while there is none (tried again next
    // time). Once found, the same payload is returned for the life of the engine's world.
    static TSettings* SettingsInstance() {
        State& s = detail::World<State>();
        if (s.payload == nullptr) {
            if (TModule* module = SingletonUtil::Create<TModule, TProvider>()) {
                s.payload = &module->settings;
            }
        }
        return s.payload;
    }

    std::string FullTypeName() const override { return TModule::kSettingsTypeName; }

    json::Tree ToTree() const override {
        json::Tree tree = json::Tree::object();
        tree["settings"] = json::ToTree(settings, Style());
        return tree;
    }
    bool OverwriteFromTree(const json::Tree& tree, std::string& error) override {
        if (!tree.is_object()) {
            error = "module json is not an object";
            return false;
        }
        auto it = tree.find("settings");
        if (it == tree.end() || it->is_null()) {
            return true;
        }
        auto read = json::FromTreeOverwrite(*it, settings, Style());
        if (!read.ok()) {
            error = read.error().ToString();
            return false;
        }
        return true;
    }

private:
    static json::Settings Style() {
        json::Settings s;
        s.style = json::Style::EngineUtility;
        return s;
    }
    struct State {
        TSettings* payload = nullptr;
    };
};

namespace detail {
template <class T> struct SettingsModuleRegistrar {
    explicit SettingsModuleRegistrar(const char* name) {
        SettingsModuleTypes::Register(name,
                                      [] { return std::unique_ptr<SettingsModule>(std::make_unique<T>()); });
    }
};
} // namespace detail

} // namespace studio

// Inside a module class: its full class name.
#define HF_SETTINGS_MODULE_TYPE(FullName)                                                                    \
public:                                                                                                      \
    static constexpr const char* kSettingsTypeName = FullName;                                               \
                                                                                                             \
private:

// In the module's .cpp: enters the class in the registry of module classes.
#define HF_REGISTER_SETTINGS_MODULE(QualifiedClass)                                                          \
    HF_DETAIL_REGISTER_SETTINGS_AT(QualifiedClass, __COUNTER__)
#define HF_DETAIL_REGISTER_SETTINGS_AT(QualifiedClass, N) HF_DETAIL_REGISTER_SETTINGS_CAT(QualifiedClass, N)
#define HF_DETAIL_REGISTER_SETTINGS_CAT(QualifiedClass, N)                                                   \
    namespace {                                                                                              \
    const ::studio::detail::SettingsModuleRegistrar<QualifiedClass> hf_settings_registrar_##N{               \
        QualifiedClass::kSettingsTypeName};                                                                  \
    }
