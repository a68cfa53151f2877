#pragma once
// BuiltInResources: the asset managers' access to the application's built-in resources for a type
// known at run time. The engine loads by type; a load of ResourceType::Any() tries the kinds a resource
// path usually holds, in this order: game-object template, texture, text asset, audio clip, and
// takes the first found. A static class; main thread only.
#include "framework/kernel/assets/ResourceType.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <memory>
#include <string>

namespace fw {

class BuiltInResources {
public:
    // The resource at the path when it is of the type; null when there is none (never throws).
    static engine::Object* Load(const std::string& path, const ResourceType& type);
    // A routine that waits one frame, as the engine's asynchronous loads do, then loads into *out.
    // out must outlive the routine (the loader task that runs it owns it).
    static engine::Routine LoadAsync(std::string path, ResourceType type,
                                     std::shared_ptr<engine::Ref<engine::Object>> out);
};

} // namespace fw
