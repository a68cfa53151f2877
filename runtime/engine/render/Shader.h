#pragma once
// Shader: a named shader program. A headless build compiles nothing, so Find knows every name: it
// gives one Shader object per name and engine, owned by the engine's HeadlessRenderer. Each found
// shader declares "_Color" and "_MainTex", which nearly every built-in shader has; other
// properties exist on a material once it sets them. Property names map to process-wide ids
// (PropertyToID), stable for the run.

#include "runtime/engine/core/Object.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {

class Shader : public Object {
public:
    Shader() = default;
    explicit Shader(std::string name);

    // The shader of that name, or null for an empty name.
    static Shader* Find(std::string_view name);
    // The same id for the same name, never 0; ids of different names differ.
    static int PropertyToID(std::string_view name);
    // The name of an id from PropertyToID, or empty.
    static std::string PropertyName(int id);

    std::string GetTypeName() const override { return "engine::Shader"; }

    bool isSupported() const { return true; }
    int maximumLOD() const { return maximumLOD_; }
    void set_maximumLOD(int lod) { maximumLOD_ = lod; }
    // Render queue of materials that do not set their own (Geometry).
    int renderQueue() const { return 2000; }

    bool HasProperty(int id) const { return properties_.count(id) != 0; }
    // Declares a property (for shaders described in data).
    void AddProperty(std::string_view name) { properties_.insert(PropertyToID(name)); }

private:
    std::set<int> properties_;
    int maximumLOD_ = -1;
};

} // namespace engine
