// Game-object templates as resources: Resources::Load<GameObject>(path) gives the current engine's
// template of the path (built on first use by Templates), and LoadAll<GameObject>(folder) every
// template registered below the folder.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"

namespace engine {
namespace {

std::vector<std::string> TemplatesBelow(const std::string& folder) {
    std::vector<std::string> out;
    const std::string prefix = folder.empty() ? std::string() : folder + "/";
    for (std::string& path : Templates::Paths()) {
        if (path.compare(0, prefix.size(), prefix) == 0) {
            out.push_back(std::move(path));
        }
    }
    return out;
}

const bool registered = [] {
    Resources::RegisterLoader<GameObject>([](const std::string& path) { return Templates::Load(path); },
                                          TemplatesBelow);
    return true;
}();

} // namespace
} // namespace engine
