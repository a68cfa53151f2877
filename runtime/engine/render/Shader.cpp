/*
 * Hands out one shader per name through the headless renderer's named assets, and numbers property
 * names in a table shared by the whole process. Constructing a named shader already goes through
 * that table, because it declares its two properties by id.
 */
#include "runtime/engine/render/Shader.h"

#include "runtime/engine/render/HeadlessRenderer.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct PropertyIds {
    std::unordered_map<std::string, int> ids;
    // One entry exists from the start, so the first id handed out is 1.
    std::vector<std::string> names{""};
};
PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
} // namespace

Shader::Shader(std::string name) {
    set_name(std::move(name));
    AddProperty("_Color");
    AddProperty("_MainTex");
}

Shader* Shader::Find(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    HeadlessRenderer& renderer = HeadlessRenderer::Get();
    Ref<Object>& slot = renderer.NamedAsset("shader:" + std::string(name));
    // The cast gives null for an empty slot or another type of object; both lead to a new shader.
    if (auto* existing = dynamic_cast<Shader*>(slot.get())) {
        return existing;
    }
    Shader* shader = renderer.Own(std::make_unique<Shader>(std::string(name)));
    slot = shader;
    return shader;
}

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& s = Ids();
    const std::string key(name);
    if (auto it = s.ids.find(key); it != s.ids.end()) {
        return it->second;
    }
    // The id is the name's index in names, so both containers must grow together.
    const int id = static_cast<int>(s.names.size());
    s.ids.emplace(key, id);
    s.names.push_back(key);
    return id;
}

std::string Shader::PropertyName(int id) {
    const PropertyIds& s = Ids();
    return id > 0 && static_cast<std::size_t>(id) < s.names.size() ? s.names[id] : std::string();
}

} // namespace engine
