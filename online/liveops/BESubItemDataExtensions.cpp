/*
 * Answers a tile's questions about a backend item, scanning its arts in order for an id and
 * turning a title id into display text through the game's localization.
 */
#include "online/liveops/BESubItemDataExtensions.h"

#include "studio/core/debug/BEDebugData.h"
#include "online/liveops/BESubItemData.h"
#include "studio/core/localization/GameLocalization.h"

namespace online {

std::optional<BEArtData> BESubItemDataExtensions::GetArtData(const BESubItemData& item, const std::string& artId) {
    if (artId.empty()) {
        return std::nullopt;
    }
    for (const auto& art : item.arts) {
        if (art.artId == artId) {
            return art;
        }
    }
    return std::nullopt;
}

std::string BESubItemDataExtensions::GetTitleText(const BESubItemData&, const std::string& title) {
    if (title.empty()) {
        return {};
    }
    const std::string text = studio::GameLocalization::Get(title);
    // A lookup that answers with the id itself counts as no translation, just like an empty one.
    if (!text.empty() && text != title) {
        return text;
    }
    return studio::BEDebugData::IsTextEditor() ? title : std::string();
}

} // namespace online
