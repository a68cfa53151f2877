/*
 * Keeps a group's modules in an owning list with a lookup map, and moves them to and from JSON.
 * Asset entries are appended without touching the map, so they must be read before the first
 * lookup, which builds it once. Override text instead updates modules in place and creates the
 * ones the group lacks. Text bound for a log line can be masked first. Bad entries are logged and
 * skipped, so one of them does not stop the rest.
 */
#include "studio/core/settings/SettingsGroup.h"

#include "framework/core/logging/SecretMasker.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"

#include <cctype>
#include <map>

namespace studio {

std::vector<SettingsModule*> SettingsModuleList::Modules() const {
    std::vector<SettingsModule*> out;
    out.reserve(modules_.size());
    for (const auto& m : modules_) {
        out.push_back(m.get());
    }
    return out;
}

// The flag, not an empty map, marks the map as built, so an empty list is scanned only once.
// emplace keeps the first entry of a name: with a::X listed before b::X, "X" finds a::X.
SettingsModule* SettingsModuleList::Find(const std::string& shortName) {
    if (!mapBuilt_) {
        mapBuilt_ = true;
        for (const auto& m : modules_) {
            if (m) {
                map_.emplace(m->ShortTypeName(), m.get());
            }
        }
    }
    auto it = map_.find(shortName);
    return it == map_.end() ? nullptr : it->second;
}

bool SettingsModuleList::Add(std::unique_ptr<SettingsModule> module) {
    if (!module) {
        return false;
    }
    const std::string key = module->ShortTypeName();
    // This lookup also builds the map if needed, so the new entry joins a complete one. The map's
    // raw pointers survive growth of the vector, because only the owning pointers move.
    if (Find(key) != nullptr) {
        return false;
    }
    map_.emplace(key, module.get());
    modules_.push_back(std::move(module));
    return true;
}

void SettingsModuleList::ReadAsset(const nlohmann::json& list, const std::string& assetName) {
    if (!list.is_array()) {
        engine::Debug::LogError("SettingsGroup->ReadAsset: [" + assetName + "] module list is not an array");
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string()) {
            engine::Debug::LogError("SettingsGroup->ReadAsset: [" + assetName +
                                    "] module entry without \"$type\"");
            continue;
        }
        const std::string type = entry["$type"].get<std::string>();
        auto module = SettingsModuleTypes::Create(type);
        if (!module) {
            engine::Debug::LogError("SettingsGroup->ReadAsset: [" + assetName + "] unknown module class [" +
                                    type + "], skipped");
            continue;
        }
        std::string error;
        // The entry goes through text to become a json::Tree, the type modules read. A module that
        // fails here is still owned by the local pointer and is destroyed by the continue.
        if (!module->OverwriteFromTree(json::Tree::parse(entry.dump()), error)) {
            engine::Debug::LogError("SettingsGroup->ReadAsset: [" + assetName + "] module [" + type +
                                    "] not read: " + error);
            continue;
        }
        module->set_name(module->ShortTypeName());
        Append(std::move(module));
    }
}

std::string SettingsUtil::ToJson(ISettingsGroup& group) {
    static const std::string key = "SettingsUtil->ToJson";
    json::Tree out = json::Tree::object();
    for (SettingsModule* m : group.ModuleDatas()) {
        if (m == nullptr) {
            continue;
        }
        const std::string text = json::Dump(m->ToTree());
        Log(engine::LogType::Log, key, "module: " + m->name() + ", json: " + text);
        // Each value is JSON text inside a string, not a nested object, because OverrideFromJson
        // accepts only non-empty strings as module data.
        out[m->FullTypeName()] = text;
    }
    return out.dump(2);
}

void SettingsUtil::OverrideFromJson(ISettingsGroup& group, const std::string& text) {
    static const std::string key = "SettingsUtil->OverrideFromJson";
    if (text.empty()) {
        Log(engine::LogType::Warning, key, "NO override because empty json");
        return;
    }
    auto parsed = json::ParseTree(text);
    if (!parsed.ok() || !parsed.value().is_object()) {
        Log(engine::LogType::Warning, key, "can NOT parse json: " + RedactSecrets(text));
        return;
    }
    // Keyed by full name, as the file is, while AddModule compares short names. If the group holds
    // a::X and the file names b::X, the search here misses, a b::X is created, and AddModule then
    // refuses it as existing.
    std::map<std::string, SettingsModule*> byName;
    for (SettingsModule* m : group.ModuleDatas()) {
        if (m != nullptr) {
            byName[m->FullTypeName()] = m;
        }
    }
    for (const auto& [name, value] : parsed.value().items()) {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            Log(engine::LogType::Warning, key, "can NOT get module data json: " + name);
            continue;
        }
        SettingsModule* module = nullptr;
        if (auto it = byName.find(name); it != byName.end()) {
            module = it->second;
        } else {
            // Only registered module classes are created; a file never names code to run.
            auto created = SettingsModuleTypes::Create(name);
            if (!created) {
                Log(engine::LogType::Warning, key, "unknown module class: " + name + ", skipped");
                continue;
            }
            Log(engine::LogType::Log, key, "create module instance: " + name);
            created->set_name(created->ShortTypeName());
            // Taken before the move empties the owning pointer. It may be used only when AddModule
            // returns true, since a refused module is destroyed.
            SettingsModule* raw = created.get();
            if (group.AddModule(std::move(created))) {
                Log(engine::LogType::Log, key, "module: " + name + ", added");
                module = raw;
                byName[name] = raw;
            } else {
                Log(engine::LogType::Warning, key, "module: " + name + ", exists");
                continue;
            }
        }
        // Parsed only after the module has joined the group, so a new module with unreadable data
        // stays there with its default settings.
        auto moduleTree = json::ParseTree(value.get_ref<const std::string&>());
        std::string error;
        if (!moduleTree.ok()) {
            Log(engine::LogType::Warning, key, "can NOT parse module data json: " + name);
        } else if (!module->OverwriteFromTree(moduleTree.value(), error)) {
            Log(engine::LogType::Warning, key, "can NOT apply module data json: " + name + ", " + error);
        }
    }
}

namespace {

// Masks the tree in place. A member with a secret name is handed whole to MaskTree, whatever its
// value is; other members are searched deeper.
void RedactTree(nlohmann::json& tree) {
    if (tree.is_object()) {
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            if (fw::SecretMasker::IsSecretName(it.key())) {
                fw::SecretMasker::MaskTree(it.value(), true);
            } else {
                RedactTree(it.value());
            }
        }
    } else if (tree.is_array()) {
        for (auto& item : tree) {
            RedactTree(item);
        }
    } else if (tree.is_string()) {
        // Override files hold modules as JSON texts inside strings.
        const std::string& text = tree.get_ref<const std::string&>();
        auto inner = json::ParseDocument(text);
        // Only text that parses to an object or array is rewritten; a plain string such as "12"
        // keeps its exact form. The parsed copy is separate from the tree, so assigning to the
        // tree, which ends the life of what text refers to, is harmless to it.
        if (!inner.is_discarded() && (inner.is_object() || inner.is_array())) {
            RedactTree(inner);
            tree = inner.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }
}

} // namespace

std::string SettingsUtil::RedactSecrets(const std::string& json) {
    // Depth-limited: a text it refuses is named by its size only, never walked.
    auto tree = json::ParseDocument(json);
    if (tree.is_discarded()) {
        return "(" + std::to_string(json.size()) + " characters, not JSON)";
    }
    RedactTree(tree);
    // The replace handler substitutes invalid UTF-8 bytes; the default one would throw, and a log
    // line must not break the loading of settings.
    return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A missing file and an empty one both give an empty string, so callers can't tell them apart.
std::string SettingsUtil::ReadAllText(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    std::string file = path;
    if (path.rfind("file://", 0) == 0) {
        file = path.substr(7);
    } else if (path.find("://") != std::string::npos) {
        Log(engine::LogType::Warning, "SettingsUtil->ReadAllText", "only files are read here: " + path);
        return {};
    }
    return engine::File::ReadAllText(file).value_or(std::string());
}

void SettingsUtil::Log(engine::LogType type, const std::string& key, const std::string& message) {
    engine::Debug::LogMessage(type, std::string(LOG_TAG) + " " + key + ": " + message);
}

std::string SettingsUtil::AndroidStreamingAssetsDirectory() {
    return engine::Path::Combine(engine::Application::dataPath(), "Plugins/Android/assets");
}

} // namespace studio
