#pragma once
// MWKeywordPropertyGroup: a shader feature with several variants, each switched by its own keyword.

#include "studio/ui/MWPropertyGroup.h"

#include <optional>
#include <utility>

namespace studio::MW::Shader {

class MWKeywordPropertyGroup : public MWPropertyGroup {
public:
    using KeywordNames = std::vector<std::pair<std::string, std::vector<std::string>>>;

    MWKeywordPropertyGroup(std::string mainName, std::optional<KeywordNames> subNames);

    // The names of the first keyword, in insertion order, that the material has on; null when none
    // is on or there is no map.
    const std::vector<std::string>* GetEnabledSubNames(const engine::Material* material) const override;

    // Keyword to names, in insertion order.
    std::optional<KeywordNames> SubNames;
};

} // namespace studio::MW::Shader
