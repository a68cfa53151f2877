#pragma once
// BESubItemDataExtensions: lookups on a backend item for its tile: an art it names, and a title
// text. Static.

#include <optional>
#include <string>

namespace online {

struct BEArtData;
struct BESubItemData;

class BESubItemDataExtensions {
public:
    // The item's art of that id; none when the id is empty or the item has no such art.
    static std::optional<BEArtData> GetArtData(const BESubItemData& item, const std::string& artId);
    // The localised text of the title id; without a translation, the id when the backend's text
    // editor switch is on, else empty.
    static std::string GetTitleText(const BESubItemData& item, const std::string& title);
};

} // namespace online
