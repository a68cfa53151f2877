/*
 * Turns asset kinds and asset references into text, the second using the first for its type part.
 */
#include "framework/data/AssetData.h"

namespace fw {

std::string AssetTypeName(AssetType type) {
    switch (type) {
    case AssetType::Image:
        return "Image";
    case AssetType::Template:
        return "Template";
    case AssetType::String:
        return "String";
    case AssetType::ServerImage:
        return "ServerImage";
    }
    // Reached by values without a named kind: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

std::string AssetData::ToString() const {
    return "[AssetData: Id=" + id + ", Type=" + AssetTypeName(assetType) + ", Value=" + value + "]";
}

} // namespace fw
