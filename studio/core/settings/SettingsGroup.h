#pragma once
// SettingsGroup: a settings asset holding one module per service (SettingsModule.h). A group is a
// ScriptableSingleton: its provider loads the asset from the engine's resources, and where the
// asset is missing it creates an empty group and fills it from the JSON file of the same path among
// the streaming assets ("mw/game_settings.json"). The group owns its modules; lookups are by short
// class name. Main thread only.
//
// Asset file (resources, "<path>.json"): {"moduleDatas": [{"$type": "studio::LogDebugData",
// "settings": {...}}, ...]}; groups with more fields (DebugSettings) add members beside it.

#include "runtime/engine/app/Application.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/settings/SettingsModule.h"
#include "studio/core/singleton/ScriptableSingleton.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace studio {

class ISettingsGroup {
public:
    virtual ~ISettingsGroup() = default;
    // The modules in list order (owned by the group).
    virtual std::vector<SettingsModule*> ModuleDatas() const = 0;
    // The module filed under a short class name, or null.
    virtual SettingsModule* FindModule(const std::string& shortName) = 0;
    // Adds a module unless one of the same short class name is there (then false, nothing changes).
    virtual bool AddModule(std::unique_ptr<SettingsModule> module) = 0;

    // The module of class T, or null (also when the module of that short name is another class).
    template <class T> T* GetModule() {
        return dynamic_cast<T*>(FindModule(ShortName(T::kSettingsTypeName)));
    }

    static std::string ShortName(const std::string& fullName) {
        const auto pos = fullName.rfind("::");
        return pos == std::string::npos ? fullName : fullName.substr(pos + 2);
    }
};

// A list of modules with its lookup map, built on first use (first of a name wins).
class SettingsModuleList {
public:
    std::vector<SettingsModule*> Modules() const;
    SettingsModule* Find(const std::string& shortName);
    bool Add(std::unique_ptr<SettingsModule> module);
    // Appends without the map's check (used when an asset is read; the map is built later).
    void Append(std::unique_ptr<SettingsModule> module) { modules_.push_back(std::move(module)); }
    // Reads [{"$type": full name, ...module fields}]; unknown classes and bad entries are logged
    // (naming the asset) and skipped.
    void ReadAsset(const nlohmann::json& list, const std::string& assetName);

private:
    std::vector<std::unique_ptr<SettingsModule>> modules_;
    std::map<std::string, SettingsModule*> map_;
    bool mapBuilt_ = false;
};

template <class TSingleton, class TProvider>
class SettingsGroup : public ScriptableSingleton<TSingleton, TProvider>, public ISettingsGroup {
public:
    std::vector<SettingsModule*> ModuleDatas() const override { return moduleDatas_.Modules(); }
    SettingsModule* FindModule(const std::string& shortName) override { return moduleDatas_.Find(shortName); }
    bool AddModule(std::unique_ptr<SettingsModule> module) override {
        return moduleDatas_.Add(std::move(module));
    }

    // Fills the group from its asset file; the reader Resources calls.
    virtual bool ReadAsset(const nlohmann::json& json) {
        if (!json.is_object()) {
            return false;
        }
        if (auto it = json.find("moduleDatas"); it != json.end()) {
            moduleDatas_.ReadAsset(*it, this->GetTypeName());
        }
        return true;
    }

protected:
    SettingsGroup() = default;
    SettingsGroup(const SettingsGroup&) = delete;

private:
    SettingsModuleList moduleDatas_;
};

// Messages and JSON of settings groups.
class SettingsUtil {
public:
    static constexpr const char* LOG_TAG = "[MW Settings]";

    // The group in the override file format: {full class name: module JSON text}, two-space indent.
    static std::string ToJson(ISettingsGroup& group);
    // Applies an override file's text to the group (see the group provider).
    static void OverrideFromJson(ISettingsGroup& group, const std::string& json);
    // An override file's text for a log line: string values of members whose name holds "key",
    // "token", "secret" or "password" (any case) masked to their first and last 4 characters; a text
    // that is not JSON shows only its length. Deployment files carry server keys.
    static std::string RedactSecrets(const std::string& json);
    // The text of a file (or a file:// URL); empty when there is none.
    static std::string ReadAllText(const std::string& path);
    // "[MW Settings] " + key + ": " + message to the engine log.
    static void Log(engine::LogType type, const std::string& key, const std::string& message);
    static std::string AndroidStreamingAssetsDirectory();
};

// Loads a group asset from the resources, else an empty group filled from the streaming-assets
// file of the same path.
template <class TSettingsGroup>
class SettingsGroupProvider : public ScriptableSingletonProvider<TSettingsGroup> {
public:
    virtual std::string SingletonResourcePath() const = 0;

    TSettingsGroup* ProvideSingleton() override {
        static const std::string key = "SettingsGroupProvider->ProvideSingleton";
        RegisterAssetType();
        const std::string path = SingletonResourcePath();
        if (auto* loaded = engine::Resources::Load<TSettingsGroup>(path)) {
            return loaded;
        }
        SettingsUtil::Log(engine::LogType::Warning, key,
                          "can NOT load from resource path: " + path + ", provide default");
        TSettingsGroup* group = ScriptableSingletonProvider<TSettingsGroup>::ProvideSingleton();
        if (group == nullptr) {
            return nullptr;
        }
        try {
            const std::string streaming = StreamingJsonPath();
            SettingsUtil::Log(engine::LogType::Warning, key, "try to load from streaming path: " + streaming);
            const std::string text = SettingsUtil::ReadAllText(streaming);
            if (text.empty()) {
                return group;
            }
            SettingsUtil::Log(engine::LogType::Log, key,
                              "override by json: " + SettingsUtil::RedactSecrets(text));
            SettingsUtil::OverrideFromJson(*group, text);
        } catch (const std::exception& e) {
            SettingsUtil::Log(engine::LogType::Warning, key,
                              std::string("load failed from streaming path failed, exception: ") + e.what());
        }
        return group;
    }

private:
    std::string StreamingJsonPath() const {
        return engine::Path::Combine(engine::Application::streamingAssetsPath(),
                                     SingletonResourcePath() + ".json");
    }
    static void RegisterAssetType() {
        if (!engine::Resources::HasLoader(typeid(TSettingsGroup))) {
            engine::Resources::RegisterSettingsType<TSettingsGroup>(
                [](const nlohmann::json& json, TSettingsGroup& group) { return group.ReadAsset(json); });
        }
    }
};

// Finds its module in the group the module lives in.
template <class TModule> class SettingsModuleProvider : public ISingletonProvider<TModule> {
public:
    virtual ISettingsGroup* Group() = 0;
    TModule* ProvideSingleton() override {
        ISettingsGroup* group = Group();
        return group ? group->template GetModule<TModule>() : nullptr;
    }
};

} // namespace studio
