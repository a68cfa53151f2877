/*
 * Looks up which sub-properties a material's keywords make relevant, for features with one keyword
 * or with several. The pointers returned lead into the group's own SubNames, so they hold only
 * while the group lives and that list is unchanged.
 */
#include "studio/ui/MWKeywordPropertyGroup.h"
#include "studio/ui/MWTogglePropertyGroup.h"

#include "runtime/engine/render/Material.h"

namespace studio::MW::Shader {

MWTogglePropertyGroup::MWTogglePropertyGroup(std::string mainName, std::string mainKeyword,
                                             std::optional<std::vector<std::string>> subNames)
    : MWPropertyGroup(std::move(mainName)), MainKeyword(std::move(mainKeyword)), SubNames(std::move(subNames)) {}

const std::vector<std::string>* MWTogglePropertyGroup::GetEnabledSubNames(const engine::Material* material) const {
    if (material == nullptr || !SubNames || !material->IsKeywordEnabled(MainKeyword)) {
        return nullptr;
    }
    return &*SubNames;
}

MWKeywordPropertyGroup::MWKeywordPropertyGroup(std::string mainName, std::optional<KeywordNames> subNames)
    : MWPropertyGroup(std::move(mainName)), SubNames(std::move(subNames)) {}

const std::vector<std::string>* MWKeywordPropertyGroup::GetEnabledSubNames(const engine::Material* material) const {
    if (material == nullptr || !SubNames) {
        return nullptr;
    }
    // List order is priority: with the keywords of the first and third entries both on, the first
    // entry's names come back and the third is never asked.
    for (const auto& [keyword, names] : *SubNames) {
        if (material->IsKeywordEnabled(keyword)) {
            return &names;
        }
    }
    return nullptr;
}

} // namespace studio::MW::Shader
