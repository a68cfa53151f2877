/*
 * Appends notes under a category and gives them back, either as one text or for a single category.
 */
#include "studio/core/debug/BEDebugCategoryLog.h"

namespace studio {

void BEDebugCategoryLog::Add(const std::string& category, const std::string& line) {
    // The index creates the category on its first line.
    m_LogInfo[category].push_back(line);
}

std::string BEDebugCategoryLog::ToString() const {
    std::string text;
    for (const auto& [category, lines] : m_LogInfo) {
        text += category + ":\n";
        for (const auto& line : lines) {
            text += "    " + line + "\n";
        }
    }
    return text;
}

std::vector<std::string> BEDebugCategoryLog::Lines(const std::string& category) const {
    // Unlike the index, find adds no empty category for an unknown name.
    auto it = m_LogInfo.find(category);
    return it != m_LogInfo.end() ? it->second : std::vector<std::string>{};
}

} // namespace studio
