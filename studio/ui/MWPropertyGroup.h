#pragma once
// MWPropertyGroup: one feature of the studio's lit shader family: its main property, and the
// properties that only matter while the feature's keyword is on. The groups are static tables of
// MWShaderUtil.

#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace studio::MW::Shader {

class MWPropertyGroup {
public:
    explicit MWPropertyGroup(std::string mainName = {}) : MainName(std::move(mainName)) {}
    virtual ~MWPropertyGroup() = default;

    // The sub-properties the material has switched on, or null.
    virtual const std::vector<std::string>* GetEnabledSubNames(const engine::Material* material) const = 0;

    std::string MainName;
};

} // namespace studio::MW::Shader
