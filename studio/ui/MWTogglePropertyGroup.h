#pragma once
// MWTogglePropertyGroup: a shader feature switched by one keyword.

#include "studio/ui/MWPropertyGroup.h"

#include <optional>

namespace studio::MW::Shader {

class MWTogglePropertyGroup : public MWPropertyGroup {
public:
    // No sub-names (nullopt) makes the group answer null even while its keyword is on.
    MWTogglePropertyGroup(std::string mainName, std::string mainKeyword,
                          std::optional<std::vector<std::string>> subNames);

    // SubNames while the material has MainKeyword on, else null.
    const std::vector<std::string>* GetEnabledSubNames(const engine::Material* material) const override;

    std::string MainKeyword;
    std::optional<std::vector<std::string>> SubNames;
};

} // namespace studio::MW::Shader
