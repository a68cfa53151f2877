#include "framework/kernel/assets/VexaAssetManager.h"

#include "runtime/engine/resources/Resources.h"

namespace fw {

engine::Object* VexaAssetManager::LoadResource(const std::string& path, const std::type_info& type) {
    return engine::Resources::Load(path, type);
}

} // namespace fw
