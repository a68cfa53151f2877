/*
 * Looks colours up by key in the backend document and falls back to the caller's default when
 * there is no document, no such key or no readable colour. The hex overload parses its default,
 * then uses the same lookup.
 */
#include "online/liveops/GameBEColorConfig.h"

#include "online/liveops/BEEventControl.h"
#include "runtime/engine/math/ColorUtility.h"

namespace online {

engine::Color GameBEColorConfig::GetColor(const std::string& key, engine::Color defaultColor) {
    const auto& data = BEEventControl::Instance()->m_RawData;
    if (!data) {
        return defaultColor;
    }
    auto it = data->colors.find(key);
    engine::Color color;
    // The table holds its colours without the leading sign, so "FF0000" is parsed as "#FF0000".
    if (it != data->colors.end() && engine::ColorUtility::TryParseHtmlString("#" + it->second, color)) {
        return color;
    }
    return defaultColor;
}

engine::Color GameBEColorConfig::GetColor(const std::string& key, const std::string& defaultHex) {
    engine::Color fallback{0.0f, 0.0f, 0.0f, 1.0f};
    engine::ColorUtility::TryParseHtmlString("#" + defaultHex, fallback);
    return GetColor(key, fallback);
}

} // namespace online
